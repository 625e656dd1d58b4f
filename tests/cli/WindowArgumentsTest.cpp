// Which arguments open the window: none, or only Qt's documented GUI options.

#include "cli/NearMiss.h"
#include "cli/WindowArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

bool opens(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "horizontab");
    return horizontab::cli::opensWindow(static_cast<int>(arguments.size()), arguments.data());
}

TEST(WindowArguments, OnlyNoneOrQtsGuiOptionsOpenTheWindow)
{
    const std::pair<std::vector<const char*>, bool> cases[] = {
        {{}, true},
        {{"-platform", "xcb"}, true},
        {{"--platform", "offscreen", "-reverse"}, true},
        {{"-style", "Fusion", "-qwindowgeometry", "800x600+0+0"}, true},
        {{"-style=Fusion", "-stylesheet=a.qss", "-widgetcount"}, true},
        {{"-qmljsdebugger=port:1234"}, true},
        {{"-display", ":1", "-geometry", "+0+0", "-session", "s", "-qwindowtitle", "t"}, true},
        {{"-platform"}, false},                // its value is missing
        {{"-qmljsdebugger", "port:1234"}, false},
        {{"-platform=xcb"}, false},
        {{"-reverse=1"}, false},
        {{"-platform", "xcb", "day"}, false},
        {{"day"}, false},
        {{"--version"}, false},
        {{"--verison"}, false},
        {{"-v"}, false},
        {{"--"}, false},
        {{""}, false},
        {{"-"}, false},
    };
    for (const auto& [arguments, window] : cases) {
        std::string line;
        for (const char* argument : arguments)
            line += std::string(argument) + " ";
        EXPECT_EQ(opens(arguments), window) << line;
    }
}

TEST(NearMiss, SuggestsOnlyAClosePeer)
{
    const QStringList candidates = {"--help", "--version", "day", "table", "places"};
    const std::pair<const char*, const char*> cases[] = {
        {"--verison", "--version"},
        {"--VERSION", "--version"},
        {"-versio", "--version"},
        {"-V", "--version"},
        {"-help", "--help"},
        {"--hlep", "--help"},
        {"dya", "day"},
        {"tabel", "table"},
        {"place", "places"},
        {"-d", "day"},
        {"--bogus", ""},
        {"--", ""},
        {"x", ""},
        {"dx", ""},                 // two slips in a word of three
        {"-p", "places"},
        {"t", "table"},
    };
    for (const auto& [typed, meant] : cases)
        EXPECT_EQ(horizontab::cli::nearMiss(typed, candidates), meant) << typed;
}

}  // namespace
