#include "ui/day/DayTexts.h"

#include "calc/TimeTexts.h"
#include "period/PeriodCells.h"

#include <cmath>

namespace horizontab::day {

namespace {

using period::twoDigits;

// A moment's text, followed by its JST date when that is not the date shown.
QString withOtherDate(QString text, const almanac::CivilDate& clockDate, const almanac::CivilDate& date)
{
    if (!(clockDate == date)) {
        text += QStringLiteral("（%1）").arg(monthDayText(clockDate));
    }
    return text;
}

}  // namespace

QString clockTimeText(const almanac::CivilDate& date, double hours)
{
    const almanac::ClockTime clock = almanac::toClockTime(date, hours);
    return withOtherDate(
        QStringLiteral("%1時%2分%3秒").arg(clock.hour).arg(twoDigits(clock.minute), twoDigits(clock.second)), clock.date, date);
}

QString minuteTimeText(const almanac::CivilDate& date, double hours)
{
    const HourAndMinute rounded = roundToMinute(hours);
    // The whole hour alone goes through the clock, so no fraction of a minute can fall short.
    const almanac::ClockTime clock = almanac::toClockTime(date, rounded.hour);
    return withOtherDate(
        QStringLiteral("%1時%2分").arg(clock.hour).arg(twoDigits(static_cast<int>(rounded.minute))), clock.date, date);
}

QString shortClockText(const almanac::CivilDate& date, double hours)
{
    const almanac::ClockTime clock = almanac::toClockTime(date, hours);
    QString text = QStringLiteral("%1:%2").arg(clock.hour).arg(twoDigits(clock.minute));
    if (!(clock.date == date)) {
        text += QStringLiteral("（%1/%2）").arg(clock.date.month).arg(clock.date.day);
    }
    return text;
}

int clockHour(double wholeHours)
{
    const int hour = static_cast<int>(std::fmod(wholeHours, 24.0));
    return hour < 0 ? hour + 24 : hour;
}

QString angleText(double degrees)
{
    return period::angleText(degrees) + QStringLiteral("°");
}

QString azimuthText(double degrees)
{
    // The 年間表 writes the same moment's azimuth: one rounding and folding for both.
    return period::azimuthText(degrees) + QStringLiteral("°");
}

QString durationText(double hours)
{
    const period::DurationParts d = period::durationParts(hours);
    return QStringLiteral("%1時間%2分%3秒").arg(d.hours).arg(twoDigits(d.minutes), twoDigits(d.seconds));
}

QString dateText(const almanac::CivilDate& date)
{
    QString text = QStringLiteral("%1年%2月%3日").arg(date.year).arg(date.month).arg(date.day);
    const QString weekday = period::weekdayName(date);
    if (!weekday.isEmpty()) {
        text += QStringLiteral("（%1）").arg(weekday);
    }
    return text;
}

QString monthDayText(const almanac::CivilDate& date)
{
    return QStringLiteral("%1月%2日").arg(date.month).arg(date.day);
}

}  // namespace horizontab::day
