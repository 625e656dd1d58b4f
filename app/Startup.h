#pragma once

#include <functional>

class QWidget;

namespace horizontab {

// Called with the main window once it is built, just before it is shown.
using MainWindowHook = std::function<void(QWidget& mainWindow)>;

// The whole program: the application object, Japanese translations and fonts, the main
// window and the event loop. main() and the start-up benchmark both start through here, so
// the benchmark measures exactly what a user starts; only the benchmark passes a hook.
int runHorizontab(int argc, char** argv, const MainWindowHook& beforeShow = {});

}  // namespace horizontab
