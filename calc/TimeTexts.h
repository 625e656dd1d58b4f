#pragma once

#include <string>

namespace horizontab {

// "6時09分00秒": hours JST with minutes and seconds cut, never rounded, so a moment a few
// seconds before 6 h reads 5時59分.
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
