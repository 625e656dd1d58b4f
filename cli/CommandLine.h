#pragma once

namespace horizontab::cli {

// True when the arguments ask for the command line rather than the window: a subcommand
// (any first argument not starting with '-'), --help, -h or --version. Qt's own options for
// the window (-platform, -style …) all start with '-', so they still reach the window.
bool isCommandLine(int argc, char** argv);

// Runs `horizontab day|table|places|--help|--version …` on QtCore alone: the result on stdout,
// every error on stderr. Returns the exit status: 0 done, 2 bad usage or input, 1 anything else.
int runCommandLine(int argc, char** argv);

}  // namespace horizontab::cli
