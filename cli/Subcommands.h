#pragma once

#include "cli/Options.h"
#include "cli/UsageError.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace horizontab::cli {

// What a subcommand gives back: the bytes for stdout and, rarely, a note for stderr; or the
// wish for the help of a command ("" for the top level's), which the top level writes in the
// user's language. `now` answers with its exit status too, and `next --wait` with the moment
// to wait for once the result is written.
struct CommandOutput {
    QByteArray result;
    std::optional<Message> note = std::nullopt;
    std::optional<QString> helpFor = std::nullopt;
    int status = 0;
    std::optional<QDateTime> waitUntil = std::nullopt;
};

// A subcommand, run with its arguments after its name. It throws UsageError for bad usage or
// input and almanac::AlmanacError for values the almanac refuses.
struct Subcommand {
    const char* name;
    CommandOutput (*run)(const QStringList& arguments);
    std::span<const OptionDefinition> options;  // besides -h and --help
};

// day, table, next, now, phases and places.
std::span<const Subcommand> subcommands();
const Subcommand* subcommandNamed(const QString& name);

}  // namespace horizontab::cli
