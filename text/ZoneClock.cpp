#include "text/ZoneClock.h"

#include "text/Formats.h"
#include "text/SunWords.h"

#include <cmath>

namespace horizontab::text {

namespace {

constexpr qint64 kJstOffsetSeconds = 9 * 3600;

// 0 h JST of `date`, in seconds from the Unix epoch.
qint64 jstMidnight(const CivilDate& date)
{
    return almanac::daysSinceUnixEpoch(date) * 86400 - kJstOffsetSeconds;
}

CivilDate civilDate(const QDate& date)
{
    return {date.year(), date.month(), date.day()};
}

// ±HH:MM, and :SS where the offset has seconds.
QString offsetText(int seconds)
{
    const int magnitude = std::abs(seconds);
    QString text = (seconds < 0 ? QLatin1Char('-') : QLatin1Char('+')) + twoDigits(magnitude / 3600) + QLatin1Char(':')
        + twoDigits(magnitude / 60 % 60);
    if (magnitude % 60 != 0) {
        text += QLatin1Char(':') + twoDigits(magnitude % 60);
    }
    return text;
}

// The nearest whole minute, half a minute away from zero (Africa/Monrovia's -00:44:30 is -00:45).
int wholeMinutes(int offsetSeconds)
{
    return static_cast<int>(std::lround(offsetSeconds / 60.0)) * 60;
}

QString hms(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

// The moment on the clock of `offsetSeconds`, with that offset.
QString dateTimeAt(const QDateTime& moment, int offsetSeconds)
{
    const QDateTime shown = moment.toOffsetFromUtc(offsetSeconds);
    return isoDate(civilDate(shown.date())) + QLatin1Char('T') + hms(shown.time()) + offsetText(offsetSeconds);
}

}  // namespace

ZoneClock::ZoneClock(const QTimeZone& zone) : zone_(zone)
{
}

QString ZoneClock::zoneName() const
{
    return zone_ ? QString::fromUtf8(zone_->id()) : QStringLiteral("Asia/Tokyo");
}

QDateTime ZoneClock::cutMoment(const CivilDate& date, double hours) const
{
    const almanac::ClockTime t = almanac::toClockTime(date, hours);
    const qint64 seconds = jstMidnight(t.date) + t.hour * 3600 + t.minute * 60 + t.second;
    return QDateTime::fromSecsSinceEpoch(seconds, *zone_);
}

bool ZoneClock::isWithinYears(const CivilDate& date, double hours) const
{
    if (!almanac::isWithinYears(date, hours)) {
        return false;
    }
    if (!zone_) {
        return true;
    }
    const int year = cutMoment(date, hours).date().year();
    return year >= almanac::kFirstYear && year <= almanac::kLastYear;
}

QString ZoneClock::isoDateTime(const CivilDate& date, double hours) const
{
    return dateTime(date, hours, wholeMinutes);
}

QString ZoneClock::dateTimeText(const CivilDate& date, double hours) const
{
    return dateTime(date, hours, [](int offsetSeconds) { return offsetSeconds; });
}

QString ZoneClock::dateTime(const CivilDate& date, double hours, int (*writtenOffset)(int)) const
{
    if (!zone_) {
        return text::isoDateTime(date, hours);
    }
    if (!isWithinYears(date, hours)) {
        return outsideYearsMark();
    }
    const QDateTime moment = cutMoment(date, hours);
    return dateTimeAt(moment, writtenOffset(moment.offsetFromUtc()));
}

QString ZoneClock::clockHms(const CivilDate& date, double hours) const
{
    if (!zone_) {
        return text::clockHms(date, hours);
    }
    if (!isWithinYears(date, hours)) {
        return outsideYearsMark();
    }
    const QDateTime moment = cutMoment(date, hours);
    const CivilDate day = civilDate(moment.date());
    return day == date ? hms(moment.time()) : monthDaySlash(day) + QLatin1Char(' ') + hms(moment.time());
}

std::pair<double, double> ZoneClock::dayBounds(const CivilDate& date) const
{
    if (!zone_) {
        return {0.0, 24.0};
    }
    // Where a zone skips its midnight, its day starts at the first moment it has.
    const auto start = [&](const CivilDate& d) {
        return hoursSince(date, at(QDate(d.year, d.month, d.day), QTime(0, 0)));
    };
    return {start(date), start(almanac::addDays(date, 1))};
}

QDateTime ZoneClock::at(const QDate& date, const QTime& time) const
{
    return zone_ ? QDateTime(date, time, *zone_) : QDateTime(date, time, QTimeZone(static_cast<int>(kJstOffsetSeconds)));
}

CivilDate ZoneClock::dateOf(const QDateTime& moment) const
{
    return civilDate(zone_ ? moment.toTimeZone(*zone_).date() : moment.toOffsetFromUtc(kJstOffsetSeconds).date());
}

double ZoneClock::hoursSince(const CivilDate& date, const QDateTime& moment)
{
    return static_cast<double>(moment.toMSecsSinceEpoch() - jstMidnight(date) * 1000) / 3'600'000.0;
}

QDateTime ZoneClock::momentOf(const CivilDate& date, double hours)
{
    return QDateTime::fromMSecsSinceEpoch(jstMidnight(date) * 1000 + std::llround(hours * 3'600'000.0), QTimeZone::utc());
}

CivilDate todayInJapan()
{
    return ZoneClock().dateOf(QDateTime::currentDateTimeUtc());
}

}  // namespace horizontab::text
