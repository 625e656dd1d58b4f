#include "almanac/SunDay.h"

#include "calc/TimeTexts.h"

#include <cmath>

namespace horizontab::almanac {

// Days from 1970-01-01 of a proleptic Gregorian date, and back: the era arithmetic that
// needs no table of month lengths and holds for every year.
long long daysSinceUnixEpoch(const CivilDate& date)
{
    const long long y = static_cast<long long>(date.year) - (date.month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    const long long m = date.month;
    const long long dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

namespace {

CivilDate civilFromDays(long long days)
{
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

int daysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

CivilDate addDays(CivilDate date, int days)
{
    return civilFromDays(daysSinceUnixEpoch(date) + days);
}

bool isValidDate(const CivilDate& date)
{
    return date.year >= kFirstYear && date.year <= kLastYear && date.month >= 1 && date.month <= 12
        && date.day >= 1 && date.day <= daysInMonth(date.year, date.month);
}

ClockTime toClockTime(const CivilDate& date, double hours)
{
    if (!std::isfinite(hours)) {
        return {date, 0, 0, 0};
    }
    // Cut exactly as the main window's time fields are, then carry whole days into the date,
    // so that "27時05分09秒" there is 03:05:09 of the next day here to the same second.
    const HoursMinutesSeconds cut = cutToSeconds(hours);
    const double dayOffset = std::floor(cut.hour / 24);
    return {addDays(date, static_cast<int>(dayOffset)), static_cast<int>(cut.hour - 24 * dayOffset),
        static_cast<int>(cut.minute), static_cast<int>(cut.second)};
}

bool isWithinYears(const CivilDate& date, double hours)
{
    const int year = toClockTime(date, hours).date.year;
    return year >= kFirstYear && year <= kLastYear;
}

bool hasMomentOutsideYears(const SunDay& day)
{
    const auto outside = [&](const std::optional<double>& hours) { return hours && !isWithinYears(day.date, *hours); };
    const auto eventHours = [](const std::optional<RiseSet>& event) {
        return event ? std::optional<double>(event->hours) : std::nullopt;
    };
    if (outside(eventHours(day.sunrise)) || outside(eventHours(day.sunset)) || outside(day.transit ? std::optional(day.transit->hours) : std::nullopt)) {
        return true;
    }
    for (const Crossing& c : day.crossings) {
        if (outside(c.rising) || outside(c.setting)) {
            return true;
        }
    }
    return false;
}

}  // namespace horizontab::almanac
