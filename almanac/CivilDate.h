#pragma once

// A calendar date of the proleptic Gregorian calendar, and the years the almanac takes.

namespace horizontab::almanac {

struct CivilDate {
    int year = 2000;
    int month = 1;
    int day = 1;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// The years the almanac takes.
inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;

// Steps a date by whole days (negative for earlier), across month and year ends.
CivilDate addDays(CivilDate date, int days);
// False for 2024-13-40, 2023-02-29 and the like, and for years outside kFirstYear to kLastYear.
bool isValidDate(const CivilDate& date);
// Days from 1970-01-01 (negative before it).
long long daysSinceUnixEpoch(const CivilDate& date);

}  // namespace horizontab::almanac
