#pragma once

namespace horizontab::cli {

// True when the arguments ask for the window: none at all, or only the options Qt documents
// for every GUI program (-platform xcb, -style=Fusion, -qwindowgeometry 800x600+0+0, -reverse
// …). Anything else is for the command line, which runs it or explains what is wrong, so that
// a typo in a script never opens a window or needs a display.
bool opensWindow(int argc, const char* const* argv);

}  // namespace horizontab::cli
