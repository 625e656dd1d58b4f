#include "period/PeriodCells.h"

#include "almanac/sky/DeltaT.h"
#include "core/NumberServices.h"

#include <QDate>

#include <cmath>

namespace horizontab::period {

namespace {

using almanac::CivilDate;
using almanac::ClockTime;
using almanac::NoCrossing;
using almanac::PeriodRow;
using almanac::PolarState;
using almanac::RiseSet;

QString hhmmss(const ClockTime& t)
{
    return twoDigits(t.hour) + QLatin1Char(':') + twoDigits(t.minute) + QLatin1Char(':') + twoDigits(t.second);
}

QString csvClock(const CivilDate& date, double hours)
{
    const ClockTime t = almanac::toClockTime(date, hours);
    return t.date == date ? hhmmss(t) : isoDate(t.date) + QLatin1Char(' ') + hhmmss(t);
}

QString riseSetText(const CivilDate& date, const std::optional<RiseSet>& event)
{
    return event ? clockText(date, event->hours) : QString();
}

std::optional<double> crossingTime(const PeriodRow& row, const PeriodColumn& column)
{
    const almanac::Crossing& c = row.day.crossings.at(static_cast<std::size_t>(column.crossing));
    return column.kind == ColumnKind::CrossingRising ? c.rising : c.setting;
}

// 白夜, 極夜 and 北中, in this order: what the notes column says in the window.
QStringList noteParts(const PeriodRow& row)
{
    QStringList parts;
    if (row.day.polar == PolarState::MidnightSun) {
        parts << QStringLiteral("白夜");
    } else if (row.day.polar == PolarState::PolarNight) {
        parts << QStringLiteral("極夜");
    }
    if (row.day.transit && row.day.transit->northOfZenith) {
        parts << QStringLiteral("北中");
    }
    if (!row.day.transit) {
        parts << QStringLiteral("南中なし");
    }
    return parts;
}

QString noCrossingText(NoCrossing reason)
{
    switch (reason) {
    case NoCrossing::AlwaysAbove:
        return QStringLiteral("一日中この高度より上");
    case NoCrossing::AlwaysBelow:
        return QStringLiteral("一日中この高度より下");
    case NoCrossing::NotWithinThisDay:
        return QStringLiteral("この日のうちには起こらない");
    case NoCrossing::None:
        break;
    }
    return {};
}

QString polarToolTip(const PeriodRow& row)
{
    if (row.day.polar == PolarState::None) {
        return {};
    }
    const bool midnightSun = row.day.polar == PolarState::MidnightSun;
    QString text = midnightSun ? QStringLiteral("白夜: 太陽は一日中沈まない") : QStringLiteral("極夜: 太陽は一日中昇らない");
    if (row.day.nextChange) {
        text += (midnightSun ? QStringLiteral("（次に沈むのは%1）") : QStringLiteral("（次に昇るのは%1）"))
                    .arg(monthDayText(*row.day.nextChange));
    }
    return text;
}

}  // namespace

QString weekdayName(const CivilDate& date)
{
    static const QString kNames[] = {QStringLiteral("月"), QStringLiteral("火"), QStringLiteral("水"),
        QStringLiteral("木"), QStringLiteral("金"), QStringLiteral("土"), QStringLiteral("日")};
    const int day = QDate(date.year, date.month, date.day).dayOfWeek();
    return day >= 1 && day <= 7 ? kNames[day - 1] : QString();
}

QString isoDate(const CivilDate& date)
{
    return QStringLiteral("%1-%2-%3").arg(date.year, 4, 10, QLatin1Char('0')).arg(twoDigits(date.month), twoDigits(date.day));
}

QString monthDayText(const CivilDate& date)
{
    return QStringLiteral("%1/%2").arg(date.month).arg(date.day);
}

QString clockText(const CivilDate& date, double hours)
{
    const ClockTime t = almanac::toClockTime(date, hours);
    return t.date == date ? hhmmss(t) : monthDayText(t.date) + QLatin1Char(' ') + hhmmss(t);
}

QString angleText(double degrees)
{
    QString text = QString::number(degrees, 'f', 1);
    if (text == QStringLiteral("-0.0")) {
        text = QStringLiteral("0.0");
    }
    return text;
}

QString azimuthText(double degrees)
{
    double d = std::fmod(degrees, 360.0);
    if (d < 0) {
        d += 360;
    }
    const QString text = angleText(d);
    return text == QStringLiteral("360.0") ? QStringLiteral("0.0") : text;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

DurationParts durationParts(double hours)
{
    const long seconds = static_cast<long>(std::floor(hours * 3600));
    return {seconds / 3600, static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
}

QString durationText(double hours)
{
    const DurationParts d = durationParts(hours);
    return twoDigits(static_cast<int>(d.hours)) + QLatin1Char(':') + twoDigits(d.minutes) + QLatin1Char(':')
        + twoDigits(d.seconds);
}

QString termName(const almanac::SolarTerm& term)
{
    return QString::fromUtf8(term.name.data(), static_cast<qsizetype>(term.name.size()));
}

QString termTime(const almanac::SolarTerm& term)
{
    return twoDigits(term.hour) + QLatin1Char(':') + twoDigits(term.minute);
}

QString transitName(const std::optional<almanac::Transit>& transit)
{
    return transit && transit->northOfZenith ? QStringLiteral("北中") : QStringLiteral("南中");
}

QString noTransitReason()
{
    return QStringLiteral("極点ではどの時角も同じ子午線の上にあるため、南中はありません");
}

QString deltaTWarning(int year)
{
    const std::optional<int> minutes = almanac::timesUncertainMinutes(year);
    return minutes ? QStringLiteral("この年の時刻は ΔT の不確かさのため±%1分程度の誤差があります").arg(*minutes) : QString();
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
    const QString coordinates = QStringLiteral("%1　標高 %2 m")
                                    .arg(coordinatesText(observer.longitude, observer.latitude),
                                        QString::fromStdString(numberText(observer.elevationM)));
    return placeName.trimmed().isEmpty() ? coordinates : placeName.trimmed() + QStringLiteral("　") + coordinates;
}

QString displayText(const PeriodRow& row, const PeriodColumn& column)
{
    const almanac::SunDay& day = row.day;
    switch (column.kind) {
    case ColumnKind::Date:
        return monthDayText(day.date) + QStringLiteral(" (") + weekdayName(day.date) + QLatin1Char(')');
    case ColumnKind::Sunrise:
        return riseSetText(day.date, day.sunrise);
    case ColumnKind::SunriseAzimuth:
        return day.sunrise ? azimuthText(day.sunrise->azimuth) : QString();
    case ColumnKind::Transit:
        return day.transit ? clockText(day.date, day.transit->hours) : QString();
    case ColumnKind::TransitAltitude:
        return day.transit ? angleText(day.transit->altitude) : QString();
    case ColumnKind::Sunset:
        return riseSetText(day.date, day.sunset);
    case ColumnKind::SunsetAzimuth:
        return day.sunset ? azimuthText(day.sunset->azimuth) : QString();
    case ColumnKind::DayLength:
        return day.dayLengthHours ? durationText(*day.dayLengthHours) : QString();
    case ColumnKind::CrossingRising:
    case ColumnKind::CrossingSetting: {
        const std::optional<double> t = crossingTime(row, column);
        return t ? clockText(day.date, *t) : QString();
    }
    case ColumnKind::SolarTerm:
        return row.term ? termName(*row.term) + QLatin1Char(' ') + termTime(*row.term) : QString();
    case ColumnKind::Notes:
        return noteParts(row).join(QStringLiteral("・"));
    }
    return {};
}

QStringList csvFields(const PeriodRow& row, const PeriodColumn& column)
{
    const almanac::SunDay& day = row.day;
    switch (column.kind) {
    case ColumnKind::Date:
        return {isoDate(day.date), weekdayName(day.date)};
    case ColumnKind::Sunrise:
        return {day.sunrise ? csvClock(day.date, day.sunrise->hours) : QString()};
    case ColumnKind::Sunset:
        return {day.sunset ? csvClock(day.date, day.sunset->hours) : QString()};
    case ColumnKind::Transit:
        return {day.transit ? csvClock(day.date, day.transit->hours) : QString()};
    case ColumnKind::CrossingRising:
    case ColumnKind::CrossingSetting: {
        const std::optional<double> t = crossingTime(row, column);
        return {t ? csvClock(day.date, *t) : QString()};
    }
    case ColumnKind::SolarTerm:
        if (!row.term) {
            return {QString(), QString()};
        }
        return {termName(*row.term), termTime(*row.term)};
    case ColumnKind::Notes:
        return {noteParts(row).join(QStringLiteral("・"))};
    case ColumnKind::SunriseAzimuth:
    case ColumnKind::TransitAltitude:
    case ColumnKind::SunsetAzimuth:
    case ColumnKind::DayLength:
        break;
    }
    // Angles and the day length read the same in both.
    return {displayText(row, column)};
}

QString cellToolTip(const PeriodRow& row, const PeriodColumn& column)
{
    const almanac::SunDay& day = row.day;
    switch (column.kind) {
    case ColumnKind::Sunrise:
    case ColumnKind::Sunset: {
        const std::optional<RiseSet>& event = column.kind == ColumnKind::Sunrise ? day.sunrise : day.sunset;
        return event ? QString() : polarToolTip(row);
    }
    case ColumnKind::DayLength:
    case ColumnKind::Notes:
        return polarToolTip(row);
    case ColumnKind::Transit:
    case ColumnKind::TransitAltitude:
        if (!day.transit) {
            return noTransitReason();
        }
        return column.kind == ColumnKind::TransitAltitude && day.transit->northOfZenith
            ? QStringLiteral("北中: 太陽は天頂の北を通る")
            : QString();
    case ColumnKind::CrossingRising:
    case ColumnKind::CrossingSetting: {
        const almanac::Crossing& c = day.crossings.at(static_cast<std::size_t>(column.crossing));
        return noCrossingText(column.kind == ColumnKind::CrossingRising ? c.risingReason : c.settingReason);
    }
    case ColumnKind::SolarTerm:
        return row.term ? QStringLiteral("太陽の視黄経 %1°").arg(row.term->longitude) : QString();
    case ColumnKind::Date:
    case ColumnKind::SunriseAzimuth:
    case ColumnKind::SunsetAzimuth:
        break;
    }
    return {};
}

}  // namespace horizontab::period
