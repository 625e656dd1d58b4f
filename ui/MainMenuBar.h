#pragma once

#include <functional>

class QMenuBar;
class QWidget;

namespace horizontab {

namespace places {
struct Place;
}

// What the main window's menus do; each entry is the window's own slot.
struct MainMenuCommands {
    std::function<void()> print;
    std::function<void()> quit;
    std::function<void()> searchPlace;
    std::function<void(const places::Place&)> pickPlace;
    std::function<void()> defaultPlace;
    std::function<void()> dayWindow;
    std::function<void()> periodTable;
    std::function<void(int formNumber)> explain;
    std::function<void()> usage;
    std::function<void()> about;
};

// The menu bar ファイル, 地点, 表示, ヘルプ. The prefectural capitals and the recent places
// are filled each time their menu opens: nothing of them is built before the user asks.
// The 表示 menu holds the windows that show more of the sun than the main window does.
QMenuBar* createMainMenuBar(QWidget* window, const MainMenuCommands& commands);

}  // namespace horizontab
