#pragma once

#include "cli/Language.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace horizontab::cli {

// True when the arguments ask for the command line rather than the window: any argument but
// Qt's documented options for the window (-platform, -style …). The command line runs a
// subcommand, --help or --version, and refuses anything else with exit status 2.
bool isCommandLine(int argc, char** argv);

// Runs `horizontab day|table|places|--help|--version …` on QtCore alone: the result on stdout,
// every error on stderr. Returns the exit status: 0 done, 2 bad usage or input, 1 anything else.
int runCommandLine(int argc, char** argv);

// What one run gives, before anything is written: the exit status, the bytes for stdout
// (empty after an error) and the lines for stderr, each ending in a line feed; and the moment
// `next --wait` sleeps until once they are written.
struct CommandResult {
    int status = 0;
    QByteArray output;
    QString errors;
    std::optional<QDateTime> waitUntil = std::nullopt;
};

// The run itself, for the arguments after the program's name; needs no QCoreApplication.
CommandResult runCommand(const QStringList& arguments, Language language);

}  // namespace horizontab::cli
