/*
 * Decides between the window and the command line by checking every argument after the program
 * name against a table of Qt's GUI options. Any argument that is not one of them, or that gives
 * its value in a way the table does not allow, sends the run to the command line. Options that
 * take the next argument consume it, so their values are never checked themselves. With no
 * arguments the loop does not run and the window opens.
 */
#include "cli/WindowArguments.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace horizontab::cli {

namespace {

// How an option takes its value: none, the next argument, the next argument or after "=",
// only after "=".
enum class Value { None, Next, NextOrEquals, Equals };

struct GuiOption {
    std::string_view name;
    Value value;
};

// QGuiApplication's and QApplication's documented command-line options (X11's -display and
// -geometry included). Qt reads them with one dash or two.
constexpr GuiOption kGuiOptions[] = {
    {"platform", Value::Next},
    {"platformpluginpath", Value::Next},
    {"platformtheme", Value::Next},
    {"plugin", Value::Next},
    {"qwindowgeometry", Value::Next},
    {"qwindowicon", Value::Next},
    {"qwindowtitle", Value::Next},
    {"session", Value::Next},
    {"display", Value::Next},
    {"geometry", Value::Next},
    {"style", Value::NextOrEquals},
    {"stylesheet", Value::NextOrEquals},
    {"qmljsdebugger", Value::Equals},
    {"reverse", Value::None},
    {"widgetcount", Value::None},
};

// Exact, case-sensitive match on the name without dashes; nullptr for an unknown name.
const GuiOption* guiOption(std::string_view name)
{
    const auto found = std::find_if(std::begin(kGuiOptions), std::end(kGuiOptions),
        [&](const GuiOption& option) { return option.name == name; });
    return found == std::end(kGuiOptions) ? nullptr : found;
}

}  // namespace

bool opensWindow(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) {
            argument.remove_prefix(2);
        } else if (argument.starts_with('-')) {
            // A lone "-" or "--" leaves an empty name, which matches no option.
            argument.remove_prefix(1);
        } else {
            return false;
        }
        // The name is cut at the first "="; without one, substr(0, npos) keeps the whole argument.
        const std::size_t equals = argument.find('=');
        const GuiOption* option = guiOption(argument.substr(0, equals));
        if (!option) {
            return false;
        }
        // "-style=Fusion" passes, while "-platform=xcb" does not, because platform takes its value
        // only as the next argument.
        if (equals != std::string_view::npos) {
            if (option->value != Value::NextOrEquals && option->value != Value::Equals) {
                return false;
            }
        } else if (option->value == Value::Equals) {
            return false;
        } else if (option->value != Value::None && ++i >= argc) {
            return false;
        }
    }
    return true;
}

}  // namespace horizontab::cli
