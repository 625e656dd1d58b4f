#include "text/Formats.h"

#include "calc/TimeTexts.h"
#include "core/NumberServices.h"
#include "text/SunWords.h"

#include <QDate>

#include <cmath>

namespace horizontab::text {

namespace {

using almanac::ClockTime;

// The clock time of a moment, or none when its date is outside the years the program writes.
std::optional<ClockTime> clockOf(const CivilDate& date, double hours)
{
    if (!almanac::isWithinYears(date, hours)) {
        return std::nullopt;
    }
    return almanac::toClockTime(date, hours);
}

// A date's or a clock's few characters written in place and made a QString once: QString::arg
// and concatenation write the same, at many times the cost, and a year's table writes tens of
// thousands of them. Negative numbers are left to QString::arg.
class ShortText {
public:
    // `n` as `width` digits or more, zero-padded; false when it is negative.
    bool digits(int n, int width)
    {
        if (n < 0) {
            return false;
        }
        char16_t reversed[12];
        int count = 0;
        do {
            reversed[count++] = static_cast<char16_t>(u'0' + n % 10);
            n /= 10;
        } while (n > 0);
        while (count < width) {
            reversed[count++] = u'0';
        }
        while (count > 0) {
            add(reversed[--count]);
        }
        return true;
    }
    ShortText& add(char16_t c)
    {
        chars_[size_++] = c;
        return *this;
    }
    QString text() const { return QString(reinterpret_cast<const QChar*>(chars_), size_); }

private:
    // Room for the longest, an ISO date and time: six numbers of up to ten digits, five
    // separators and "+09:00".
    char16_t chars_[96];
    int size_ = 0;
};

bool isoDateInto(ShortText& text, const CivilDate& date)
{
    return text.digits(date.year, 4) && text.add(u'-').digits(date.month, 2) && text.add(u'-').digits(date.day, 2);
}

bool clockInto(ShortText& text, const ClockTime& t)
{
    return text.digits(t.hour, 2) && text.add(u':').digits(t.minute, 2) && text.add(u':').digits(t.second, 2);
}

}  // namespace

QString twoDigits(int n)
{
    ShortText text;
    return text.digits(n, 2) ? text.text() : QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString weekdayKanji(const CivilDate& date)
{
    static const QString kNames[] = {QStringLiteral("月"), QStringLiteral("火"), QStringLiteral("水"),
        QStringLiteral("木"), QStringLiteral("金"), QStringLiteral("土"), QStringLiteral("日")};
    const int day = QDate(date.year, date.month, date.day).dayOfWeek();
    return day >= 1 && day <= 7 ? kNames[day - 1] : QString();
}

QString isoDate(const CivilDate& date)
{
    ShortText text;
    if (isoDateInto(text, date)) {
        return text.text();
    }
    return QStringLiteral("%1-%2-%3").arg(date.year, 4, 10, QLatin1Char('0')).arg(twoDigits(date.month), twoDigits(date.day));
}

QString monthDaySlash(const CivilDate& date)
{
    return QStringLiteral("%1/%2").arg(date.month).arg(date.day);
}

QString monthDayKanji(const CivilDate& date)
{
    return QStringLiteral("%1月%2日").arg(date.month).arg(date.day);
}

QString yearMonthDayKanji(const CivilDate& date)
{
    return QStringLiteral("%1年%2月%3日").arg(date.year).arg(date.month).arg(date.day);
}

QString dateKanji(const CivilDate& date)
{
    QString text = yearMonthDayKanji(date);
    const QString weekday = weekdayKanji(date);
    if (!weekday.isEmpty()) {
        text += QStringLiteral("（%1）").arg(weekday);
    }
    return text;
}

QString clockHms(const ClockTime& t)
{
    ShortText text;
    if (clockInto(text, t)) {
        return text.text();
    }
    return twoDigits(t.hour) + QLatin1Char(':') + twoDigits(t.minute) + QLatin1Char(':') + twoDigits(t.second);
}

QString clockHms(const CivilDate& date, double hours)
{
    const std::optional<ClockTime> t = clockOf(date, hours);
    if (!t) {
        return outsideYearsMark();
    }
    return t->date == date ? clockHms(*t) : monthDaySlash(t->date) + QLatin1Char(' ') + clockHms(*t);
}

QString clockHmsIsoDate(const CivilDate& date, double hours)
{
    const std::optional<ClockTime> t = clockOf(date, hours);
    if (!t) {
        return outsideYearsMark();
    }
    return t->date == date ? clockHms(*t) : isoDate(t->date) + QLatin1Char(' ') + clockHms(*t);
}

QString isoDateTime(const CivilDate& date, double hours)
{
    const std::optional<ClockTime> t = clockOf(date, hours);
    if (!t) {
        return outsideYearsMark();
    }
    ShortText text;
    if (isoDateInto(text, t->date) && clockInto(text.add(u'T'), *t)) {
        text.add(u'+').add(u'0').add(u'9').add(u':').add(u'0').add(u'0');
        return text.text();
    }
    return isoDate(t->date) + QLatin1Char('T') + clockHms(*t) + QStringLiteral("+09:00");
}

QString clockKanjiHms(const CivilDate& date, double hours)
{
    const std::optional<ClockTime> t = clockOf(date, hours);
    if (!t) {
        return outsideYearsMark();
    }
    QString text = QStringLiteral("%1時%2分%3秒").arg(t->hour).arg(twoDigits(t->minute), twoDigits(t->second));
    return t->date == date ? text : text + QStringLiteral("（%1）").arg(monthDayKanji(t->date));
}

QString clockKanjiHm(const CivilDate& date, double hours)
{
    const HourAndMinute rounded = roundToMinute(hours);
    // The whole hour alone goes through the clock, so no fraction of a minute can fall short.
    const std::optional<ClockTime> t = clockOf(date, rounded.hour);
    if (!t) {
        return outsideYearsMark();
    }
    QString text = QStringLiteral("%1時%2分").arg(t->hour).arg(twoDigits(static_cast<int>(rounded.minute)));
    return t->date == date ? text : text + QStringLiteral("（%1）").arg(monthDayKanji(t->date));
}

QString clockShortHm(const CivilDate& date, double hours)
{
    const std::optional<ClockTime> t = clockOf(date, hours);
    if (!t) {
        return outsideYearsMark();
    }
    QString text = QStringLiteral("%1:%2").arg(t->hour).arg(twoDigits(t->minute));
    return t->date == date ? text : text + QStringLiteral("（%1）").arg(monthDaySlash(t->date));
}

int clockHour(double wholeHours)
{
    const int hour = static_cast<int>(std::fmod(wholeHours, 24.0));
    return hour < 0 ? hour + 24 : hour;
}

QString degreesOneDecimal(double degrees)
{
    QString text = QString::number(degrees, 'f', 1);
    if (text == QStringLiteral("-0.0")) {
        text = QStringLiteral("0.0");
    }
    return text;
}

QString degreesSign(double degrees)
{
    return degreesOneDecimal(degrees) + QStringLiteral("°");
}

QString azimuthOneDecimal(double degrees)
{
    double d = std::fmod(degrees, 360.0);
    if (d < 0) {
        d += 360;
    }
    const QString text = degreesOneDecimal(d);
    return text == QStringLiteral("360.0") ? QStringLiteral("0.0") : text;
}

QString azimuthSign(double degrees)
{
    return azimuthOneDecimal(degrees) + QStringLiteral("°");
}

DurationParts durationParts(double hours)
{
    const long seconds = static_cast<long>(std::floor(hours * 3600));
    return {seconds / 3600, static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
}

QString durationHms(double hours)
{
    const DurationParts d = durationParts(hours);
    return twoDigits(static_cast<int>(d.hours)) + QLatin1Char(':') + twoDigits(d.minutes) + QLatin1Char(':')
        + twoDigits(d.seconds);
}

QString durationKanji(double hours)
{
    const DurationParts d = durationParts(hours);
    return QStringLiteral("%1時間%2分%3秒").arg(d.hours).arg(twoDigits(d.minutes), twoDigits(d.seconds));
}

QString coordinatesText(double longitude, double latitude)
{
    const auto degrees = [](double v) { return QString::fromStdString(numberText(std::fabs(v))); };
    return QStringLiteral("%1 %2°　%3 %4°")
        .arg(longitude < 0 ? QStringLiteral("西経") : QStringLiteral("東経"), degrees(longitude),
            latitude < 0 ? QStringLiteral("南緯") : QStringLiteral("北緯"), degrees(latitude));
}

QString placeLine(const QString& placeName, const almanac::Observer& observer)
{
    return QStringLiteral("%1　標高 %2 m")
        .arg(placeWithCoordinates(placeName, observer.longitude, observer.latitude),
            QString::fromStdString(numberText(observer.elevationM)));
}

QString placeWithCoordinates(const QString& placeName, double longitude, double latitude)
{
    const QString coordinates = coordinatesText(longitude, latitude);
    return placeName.trimmed().isEmpty() ? coordinates : placeName.trimmed() + QStringLiteral("　") + coordinates;
}

}  // namespace horizontab::text
