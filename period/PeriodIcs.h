#pragma once

// A calendar of the sun's days for calendar programs: an iCalendar file (RFC 5545) with one
// event per sunrise, sunset, solar term and principal phase of the moon. The command line and
// the 年間表 window write the same bytes.

#include "almanac/MoonPhases.h"
#include "almanac/PeriodTable.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <bitset>
#include <optional>
#include <vector>

namespace horizontab::period {

// Which events the calendar holds, by the names --events takes.
enum class IcsEventKind { Sunrise, Sunset, SolarTerm, MoonPhase };
using IcsEventKinds = std::bitset<4>;
// sunrise, sunset, solar_terms, moon_phases, in the order of IcsEventKind.
QStringList icsEventKeys();
// sunrise, sunset and the solar terms.
IcsEventKinds defaultIcsEventKinds();
// The kinds named by a comma-separated list of icsEventKeys(); none for an unknown name or
// an empty list.
std::optional<IcsEventKinds> parseIcsEventKinds(const QString& list);

struct IcsInput {
    const almanac::PeriodTable* table = nullptr;
    QString placeName;                           // the place's name, or empty for coordinates
    std::vector<almanac::PhaseMoment> phases;    // those to write; those of the table's dates
    IcsEventKinds kinds = defaultIcsEventKinds();
    QDateTime stamp;                             // DTSTAMP, the time the file is made
};

// The calendar: UTF-8, CRLF line ends, lines folded at 75 octets between characters. Each
// event's UID is the same whenever the same event of the same place is written again, so
// that a calendar program replaces it rather than adding it twice.
QByteArray periodIcs(const IcsInput& input);

// The phases of the moon whose published minute falls on one of the table's dates.
std::vector<almanac::PhaseMoment> phasesOfTable(const almanac::PeriodTable& table);

// Writes `bytes` to `path` as a whole or not at all: an existing file stays as it was when
// writing fails. On failure `error` says why, in Japanese.
bool saveIcs(const QByteArray& bytes, const QString& path, QString* error);

}  // namespace horizontab::period
