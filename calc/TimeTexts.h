#pragma once

#include <string>

namespace horizontab {

// Whole hours (any number of them), minutes and seconds of a time in hours, each cut, never
// rounded: a moment a few seconds before 6 h is 5 h 59 min.
struct HoursMinutesSeconds {
    double hour;
    double minute;
    double second;
};
HoursMinutesSeconds cutToSeconds(double hours);

// "6時09分00秒": cutToSeconds written out, so a moment a few seconds before 6 h reads 5時59分.
std::string hoursToTimeText(double hours);

// A time of day taken to the nearest whole minute; minutes that round to 60 carry.
struct HourAndMinute {
    double hour;
    double minute;
};
HourAndMinute roundToMinute(double hours);

// "11時49分": hours JST with the minutes rounded to the nearest minute, carrying into the
// hour (18 seconds before 12 h reads 12時00分).
std::string hoursToMinuteText(double hours);

// Whole minutes as two digits: "00", "09", "45".
std::string twoDigitMinutes(double wholeNumber);

}  // namespace horizontab
