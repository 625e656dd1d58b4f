#pragma once

#include "cli/UsageError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace horizontab::cli {

// What a subcommand gives back: the bytes for stdout and, rarely, a note for stderr; or the
// wish for the help of a command ("" for the top level's), which the top level writes in the
// user's language.
struct CommandOutput {
    QByteArray result;
    std::optional<Message> note = std::nullopt;
    std::optional<QString> helpFor = std::nullopt;
};

// The subcommands, each given its arguments after its name. They throw UsageError for bad
// usage or input and almanac::AlmanacError for values the almanac refuses.
CommandOutput runDay(const QStringList& arguments);
CommandOutput runTable(const QStringList& arguments);
CommandOutput runPlaces(const QStringList& arguments);

}  // namespace horizontab::cli
