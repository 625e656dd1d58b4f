/*
 * Splits a time in hours into hours, minutes and seconds and writes it as Japanese 時分秒 text.
 * cutToSeconds floors each part, so hoursToTimeText never rounds up. roundToMinute takes the
 * nearest minute instead and carries 60 into the hour, for hoursToMinuteText. Both texts pad their
 * minutes, and seconds where shown, with twoDigitMinutes.
 */
#include "calc/TimeTexts.h"

#include "core/NumberServices.h"

namespace horizontab {

std::string twoDigitMinutes(double wholeNumber)
{
    if (wholeNumber == 0) {
        return "00";
    }
    // Only 1 to 9 get a leading zero: 0 has returned above, and 10 or more already has two digits.
    if (wholeNumber >= 1 && wholeNumber <= 9) {
        std::string text(1, '0');
        text += numberText(wholeNumber);
        return text;
    }
    return numberText(wholeNumber);
}

HoursMinutesSeconds cutToSeconds(double hours)
{
    const double whole = intFloor(hours);
    const double minutes = intFloor((hours - whole) * 60);
    // Seconds come from the fraction of the unfloored minutes: 5.999 h is 59.94 min, so 59 min,
    // and 0.94 × 60 = 56.4 gives 56 s.
    const double f = (hours - whole) * 60;
    const double seconds = intFloor((f - intFloor(f)) * 60);
    return {whole, minutes, seconds};
}

std::string hoursToTimeText(double hours)
{
    const HoursMinutesSeconds t = cutToSeconds(hours);
    return numberText(t.hour) + "時" + twoDigitMinutes(t.minute) + "分" + twoDigitMinutes(t.second) + "秒";
}

HourAndMinute roundToMinute(double hours)
{
    const double whole = intFloor(hours);
    // Adding half a minute before flooring rounds to the nearest minute: 11.83 h is 49.8 min, and
    // 50.3 floors to 50.
    const double minutes = intFloor((hours - whole) * 60 + 0.5);
    // 59.5 min or more rounds to 60: 11.997 h is 59.82 min, +0.5 floors to 60, returned as 12 h 0
    // min.
    if (minutes >= 60) {
        return {whole + 1, 0};
    }
    return {whole, minutes};
}

std::string hoursToMinuteText(double hours)
{
    const HourAndMinute rounded = roundToMinute(hours);
    return numberText(rounded.hour) + "時" + twoDigitMinutes(rounded.minute) + "分";
}

}  // namespace horizontab
