#include "app/Startup.h"
#include "cli/CommandLine.h"

// No arguments (or only Qt's own) open the window; a subcommand, --help or --version print
// and exit without touching a display.
int main(int argc, char* argv[])
{
    if (horizontab::cli::isCommandLine(argc, argv)) {
        return horizontab::cli::runCommandLine(argc, argv);
    }
    return horizontab::runHorizontab(argc, argv);
}
