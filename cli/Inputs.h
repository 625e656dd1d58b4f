#pragma once

// The subcommands' inputs read from their options. Each throws UsageError for what it cannot
// take.

#include "almanac/SunDay.h"
#include "cli/Options.h"

#include <optional>
#include <string>
#include <vector>

namespace horizontab::cli {

struct Location {
    // The texts the main window's 経度 and 緯度 fields would hold: a number as given to --lon
    // and --lat, degrees with minutes or a hemisphere letter as a decimal, or as the window
    // writes a place it picks.
    std::string longitudeText;
    std::string latitudeText;
    std::optional<std::string> placeName;  // "東京都 新宿区役所" for --place
    double longitude = 0;  // the texts as numbers, as the calculation reads them
    double latitude = 0;
};

// --place NAME, or --lon X and --lat Y. A name must name one place (places::bestMatches), or
// be a local government code; the candidates of a name several places share are listed in
// the error's hint, so the user can pick one.
Location locationFrom(const Options& options);

// --elevation M as a number; 0 when absent. Its range is the almanac's to check.
double elevationFrom(const Options& options);

// --date in any form parseDate takes, a real date of the almanac's years; today in Japan when
// it is absent.
almanac::CivilDate dateFrom(const Options& options);
// The most dates one `day` writes: ten years and their leap days, with room to spare.
inline constexpr int kMaxDays = 3660;

// The dates of `day`: --date D alone (today in Japan when absent), or a range: --from D1 with
// --to D2 (both included) or --days N, or --date D with --days N.
struct DaySpan {
    std::vector<almanac::CivilDate> dates;  // in order, one day apart, at most kMaxDays
    bool isRange = false;                   // a range was asked for, even of one day
};
DaySpan daysFrom(const Options& options);

// --year YYYY and the optional --month M.
int yearFrom(const Options& options);
std::optional<int> monthFrom(const Options& options);

}  // namespace horizontab::cli
