#pragma once

// The columns of the period table: which there are, in which order, and their headers in the
// window and in the CSV file. The same list serves the window, the CSV file and the printout.

#include <QString>
#include <QStringList>

#include <array>
#include <bitset>
#include <vector>

namespace horizontab::period {

enum class ColumnKind {
    Date,
    Sunrise,
    SunriseAzimuth,
    Transit,
    TransitAltitude,
    Sunset,
    SunsetAzimuth,
    DayLength,
    CrossingRising,   // morning crossing of one of the six altitudes
    CrossingSetting,  // evening crossing
    SolarTerm,
    Notes,
};

struct PeriodColumn {
    ColumnKind kind = ColumnKind::Date;
    int crossing = -1;  // index into almanac::kCrossingAltitudes for the crossing columns
    friend bool operator==(const PeriodColumn&, const PeriodColumn&) = default;
};

// The optional pairs of columns, one bit per altitude of almanac::kCrossingAltitudes.
using OptionalColumns = std::bitset<6>;
inline const OptionalColumns kAllOptionalColumns = OptionalColumns().set();

// How the remembered choice names each optional pair; the checkbox says text::crossingChoice,
// the two columns are headed text::crossingMomentName in the window and the CSV file alike.
struct CrossingColumnNames {
    const char* id;
};
extern const std::array<CrossingColumnNames, 6> kCrossingColumnNames;

// The columns shown with the given optional pairs: the fixed ones, the chosen crossings in
// the order of their altitudes, then the solar term and the notes.
std::vector<PeriodColumn> periodColumns(OptionalColumns optional);

// The header in the window; the two 方位 columns share theirs, as almanacs head them.
QString columnHeader(const PeriodColumn& column);
// What the header means, for its tool tip.
QString columnDefinition(const PeriodColumn& column);
// The CSV headers, each unique; the date and the solar term are two CSV fields each.
QStringList csvHeaders(const PeriodColumn& column);

}  // namespace horizontab::period
