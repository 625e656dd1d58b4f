#pragma once

#include "cli/Language.h"
#include "cli/Options.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <span>

namespace horizontab::cli {

// What a subcommand gives back: the bytes for stdout and, rarely, a note for stderr.
struct CommandOutput {
    QByteArray result;
    QString note;
};

// A subcommand, run with its arguments after its name. It throws UsageError for bad usage or
// input and almanac::AlmanacInputError for values the almanac refuses.
struct Subcommand {
    const char* name;
    CommandOutput (*run)(const QStringList& arguments, Language language);
    std::span<const OptionDefinition> options;  // besides -h and --help
};

// day, table and places.
std::span<const Subcommand> subcommands();
const Subcommand* subcommandNamed(const QString& name);

}  // namespace horizontab::cli
