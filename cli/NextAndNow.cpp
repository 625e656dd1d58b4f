#include "cli/NextAndNow.h"

#include "cli/DayReport.h"
#include "core/NumberServices.h"
#include "text/Formats.h"
#include "text/SunWords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace horizontab::cli {

namespace {

using almanac::CivilDate;
using almanac::SunDay;

std::optional<double> riseSetHours(const std::optional<almanac::RiseSet>& event)
{
    return event ? std::optional<double>(event->hours) : std::nullopt;
}

// The event's moment of a place's day, in hours from 0 h JST of its date.
std::optional<double> eventHours(const SunDay& day, const QString& key)
{
    if (key == QLatin1String("sunrise")) {
        return riseSetHours(day.sunrise);
    }
    if (key == QLatin1String("sunset")) {
        return riseSetHours(day.sunset);
    }
    if (key == QLatin1String("transit")) {
        return day.transit ? std::optional<double>(day.transit->hours) : std::nullopt;
    }
    for (std::size_t i = 0; i < day.crossings.size(); ++i) {
        if (key == QLatin1String(crossingKey(i, true))) {
            return day.crossings[i].rising;
        }
        if (key == QLatin1String(crossingKey(i, false))) {
            return day.crossings[i].setting;
        }
    }
    return std::nullopt;
}

QString eventName(const QString& key)
{
    if (key == QLatin1String("sunrise")) {
        return QStringLiteral("日の出");
    }
    if (key == QLatin1String("sunset")) {
        return QStringLiteral("日の入り");
    }
    if (key == QLatin1String("transit")) {
        return QStringLiteral("南中");
    }
    for (std::size_t i = 0; i < almanac::kCrossingAltitudes.size(); ++i) {
        for (const bool rising : {true, false}) {
            if (key == QLatin1String(crossingKey(i, rising))) {
                return text::crossingName(i) + (rising ? QStringLiteral("（朝）") : QStringLiteral("（夕）"));
            }
        }
    }
    return key;
}

struct SkyState {
    const char* key;
    const char* name;
    int exitStatus;
};
// Brightest first; the twilights by the centre's altitude below the horizon.
constexpr std::array<SkyState, 5> kStates = {{
    {"day", "昼", 0},
    {"civil_twilight", "常用薄明", 3},
    {"nautical_twilight", "航海薄明", 4},
    {"astronomical_twilight", "天文薄明", 5},
    {"night", "夜", 6},
}};

QString signedMinutes(double minutes)
{
    const QString number = QString::fromStdString(numberText(minutes));
    return minutes > 0 ? QLatin1Char('+') + number : number;
}

QString nameWithOffset(const NextEvent& event)
{
    const QString name = eventName(event.key);
    return event.offsetMinutes == 0 ? name : QStringLiteral("%1（%2分）").arg(name, signedMinutes(event.offsetMinutes));
}

// A moment given as a QDateTime, on the clock: as the JSON writes it (ZoneClock::isoDateTime)
// or as the text does (ZoneClock::dateTimeText).
using ClockFormat = QString (text::ZoneClock::*)(const CivilDate&, double) const;
QString writtenAt(const QDateTime& moment, const text::ZoneClock& clock, ClockFormat format)
{
    const CivilDate date = text::ZoneClock().dateOf(moment);
    return (clock.*format)(date, text::ZoneClock::hoursSince(date, moment));
}

}  // namespace

QStringList nextEventKeys()
{
    QStringList keys{QStringLiteral("sunrise"), QStringLiteral("sunset"), QStringLiteral("transit")};
    for (std::size_t i = 0; i < almanac::kCrossingAltitudes.size(); ++i) {
        keys << QString::fromLatin1(crossingKey(i, true)) << QString::fromLatin1(crossingKey(i, false));
    }
    return keys;
}

std::optional<NextEvent> findNextEvent(const almanac::Observer& observer, const QString& key, double offsetMinutes,
    const QDateTime& after)
{
    // The places' days tile the time in date order, so the first of their moments after `after`
    // is the next; the day before the JST date may still hold it far east of Japan.
    const auto ephemeris = std::make_shared<almanac::SunEphemeris>();
    const CivilDate first = almanac::addDays(text::ZoneClock().dateOf(after), -1);
    for (int i = 0; i <= kNextSearchDays; ++i) {
        const CivilDate date = almanac::addDays(first, i);
        if (!almanac::isValidDate(date)) {
            continue;
        }
        const std::optional<double> hours = eventHours(almanac::computeSunDay(observer, date, ephemeris), key);
        if (!hours) {
            continue;
        }
        const double moment = *hours + offsetMinutes / 60;
        const double afterHours = text::ZoneClock::hoursSince(date, after);
        if (moment > afterHours) {
            const auto wait = static_cast<qint64>(std::ceil((moment - afterHours) * 3600 - 1e-6));
            return NextEvent{key, offsetMinutes, date, moment, after, std::max<qint64>(wait, 0)};
        }
    }
    return std::nullopt;
}

QString nextText(const Location& location, const almanac::Observer& observer, const NextEvent& event,
    const text::ZoneClock& clock)
{
    const text::DurationParts wait = text::durationParts(static_cast<double>(event.waitSeconds) / 3600);
    return text::placeLine(QString::fromStdString(location.placeName.value_or("")), observer) + QLatin1Char('\n')
        + QStringLiteral("%1  %2\n").arg(nameWithOffset(event), clock.dateTimeText(event.date, event.hours))
        + QStringLiteral("あと %1 秒（%2:%3:%4）\n")
              .arg(event.waitSeconds)
              .arg(wait.hours)
              .arg(text::twoDigits(wait.minutes), text::twoDigits(wait.seconds));
}

Json nextJson(const Location& location, const NextEvent& event, const text::ZoneClock& clock)
{
    Json json = Json::object();
    json.add("place", placeJson(location))
        .add("event", Json::string(event.key.toStdString()))
        .add("name", Json::string(eventName(event.key).toStdString()))
        .add("offset_minutes", Json::number(numberText(event.offsetMinutes)))
        .add("after", Json::string(writtenAt(event.after, clock, &text::ZoneClock::isoDateTime).toStdString()))
        .add("time", Json::string(clock.isoDateTime(event.date, event.hours).toStdString()))
        .add("seconds", Json::number(std::to_string(event.waitSeconds)));
    return json;
}

SunNow sunAt(const almanac::Observer& observer, const QDateTime& at)
{
    const CivilDate date = text::ZoneClock().dateOf(at);
    const double hours = text::ZoneClock::hoursSince(date, at);
    const almanac::SunPoint sun = almanac::SunTrack(observer, date).at(hours);
    const double horizon = almanac::computeSunDay(observer, date).riseSetAltitude;
    const std::array<double, 4> lowestOf = {horizon, -6.0, -12.0, -18.0};
    int state = 0;
    while (state < static_cast<int>(lowestOf.size()) && sun.altitude < lowestOf[static_cast<std::size_t>(state)]) {
        ++state;
    }
    return {at, sun.altitude, sun.azimuth, state, kStates[static_cast<std::size_t>(state)].exitStatus};
}

QString nowText(const Location& location, const almanac::Observer& observer, const SunNow& now,
    const text::ZoneClock& clock)
{
    return text::placeLine(QString::fromStdString(location.placeName.value_or("")), observer) + QLatin1Char('\n')
        + writtenAt(now.at, clock, &text::ZoneClock::dateTimeText) + QLatin1Char('\n')
        + QStringLiteral("%1　高度 %2度　方位 %3度\n")
              .arg(QString::fromUtf8(kStates[static_cast<std::size_t>(now.state)].name),
                  text::degreesOneDecimal(now.altitude), text::azimuthOneDecimal(now.azimuth));
}

Json nowJson(const Location& location, const SunNow& now, const text::ZoneClock& clock)
{
    const SkyState& state = kStates[static_cast<std::size_t>(now.state)];
    Json json = Json::object();
    json.add("place", placeJson(location))
        .add("time", Json::string(writtenAt(now.at, clock, &text::ZoneClock::isoDateTime).toStdString()))
        .add("state", Json::string(state.key))
        .add("name", Json::string(state.name))
        .add("altitude", angleJson(now.altitude))
        .add("azimuth", azimuthJson(now.azimuth))
        .add("exit_status", Json::number(std::to_string(state.exitStatus)));
    return json;
}

}  // namespace horizontab::cli
