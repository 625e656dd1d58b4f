#include "app/WindowProgram.h"
#include "cli/CommandLine.h"

#include <QtGlobal>

// The command the user runs: QtCore alone, so that a subcommand, --help or --version starts as
// fast as any small tool and never touches a display. No arguments (or only Qt's own) open the
// window, which is a separate program with the GUI libraries.
int main(int argc, char* argv[])
{
    if (horizontab::cli::isCommandLine(argc, argv)) {
        // The command line's patterns each match a few characters once: compiling them to
        // machine code would cost more time, and a quarter of a megabyte more memory, than
        // matching them as they are. A user's own setting wins.
        if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT")) {
            qputenv("QT_ENABLE_REGEXP_JIT", "0");
        }
        return horizontab::cli::runCommandLine(argc, argv);
    }
    return horizontab::execWindowProgram(argv);
}
