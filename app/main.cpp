#include "app/WindowProgram.h"
#include "cli/CommandLine.h"

// The command the user runs: QtCore alone, so that a subcommand, --help or --version starts as
// fast as any small tool and never touches a display. No arguments (or only Qt's own) open the
// window, which is a separate program with the GUI libraries.
int main(int argc, char* argv[])
{
    if (horizontab::cli::isCommandLine(argc, argv)) {
        return horizontab::cli::runCommandLine(argc, argv);
    }
    return horizontab::execWindowProgram(argv);
}
