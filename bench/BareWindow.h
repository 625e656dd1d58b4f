#pragma once

#include <functional>

class QWidget;

namespace horizontab::bench {

// The floor of the toolkit: an application with one window of the main window's size and
// nothing else, quitting after its first paint. `furnish`, if given, puts what a reference
// window shows into it before it is shown.
int runBareWindow(int argc, char** argv, const std::function<void(QWidget& window)>& furnish = {});

}  // namespace horizontab::bench
