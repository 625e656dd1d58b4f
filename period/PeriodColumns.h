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
    MoonRise,
    MoonSet,
    MoonAge,          // 月齢 at 12:00 JST
    MoonPhase,        // 朔・上弦・望・下弦 with its minute
    SolarTerm,
    Notes,
};

struct PeriodColumn {
    ColumnKind kind = ColumnKind::Date;
    int crossing = -1;  // index into almanac::kCrossingAltitudes for the crossing columns
    friend bool operator==(const PeriodColumn&, const PeriodColumn&) = default;
};

// The optional columns: one bit per altitude of almanac::kCrossingAltitudes for its pair of
// crossings, then one for the moon's four columns.
using OptionalColumns = std::bitset<7>;
constexpr std::size_t kMoonColumnsBit = 6;
inline const OptionalColumns kAllOptionalColumns = OptionalColumns().set();

// How the remembered choice names the optional columns of `bit`: "civil", "moon".
const char* optionalColumnsId(std::size_t bit);

// How the remembered choice names each optional pair; the checkbox says text::crossingChoice,
// the two columns are headed text::crossingMomentName in the window and the CSV file alike.
struct CrossingColumnNames {
    const char* id;
};
extern const std::array<CrossingColumnNames, 6> kCrossingColumnNames;

// The columns shown with the given optional columns: the fixed ones, the chosen crossings in
// the order of their altitudes, the moon's, then the solar term and the notes.
std::vector<PeriodColumn> periodColumns(OptionalColumns optional);

// The header in the window; the two 方位 columns share theirs, as almanacs head them.
QString columnHeader(const PeriodColumn& column);
// What the header means, for its tool tip.
QString columnDefinition(const PeriodColumn& column);
// The CSV headers, each unique; the date, the solar term, the moon's phase and each time of
// the sun and the moon (its clock and its date's distance from the row's, 日差) are two CSV
// fields each.
QStringList csvHeaders(const PeriodColumn& column);

}  // namespace horizontab::period
