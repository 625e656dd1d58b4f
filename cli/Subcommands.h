#pragma once

#include "cli/Language.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace horizontab::cli {

// What a subcommand gives back: the bytes for stdout and, rarely, a note for stderr.
struct CommandOutput {
    QByteArray result;
    QString note;
};

// The subcommands, each given its arguments after its name. They throw UsageError for bad
// usage or input and almanac::AlmanacInputError for values the almanac refuses.
CommandOutput runDay(const QStringList& arguments, Language language);
CommandOutput runTable(const QStringList& arguments, Language language);
CommandOutput runPhases(const QStringList& arguments, Language language);
CommandOutput runPlaces(const QStringList& arguments, Language language);

}  // namespace horizontab::cli
