#include "cli/DayReport.h"

#include "almanac/Angles.h"
#include "cli/TextColumns.h"
#include "core/NumberServices.h"
#include "text/Formats.h"
#include "text/SunWords.h"
#include "text/ZoneClock.h"

#include <array>
#include <cmath>
#include <string>

namespace horizontab::cli {

namespace {

using almanac::CivilDate;

// Angles: four decimals, so that a reader can check the thousandth of a degree the almanac
// holds; rounded half away from zero (formatNumber never writes "-0.0000").
Json angle(double degrees)
{
    return Json::number(formatNumber(degrees, "0.0000"));
}

Json azimuth(double degrees)
{
    const std::string text = formatNumber(almanac::wrapTo360(degrees), "0.0000");
    return Json::number(text == "360.0000" ? "0.0000" : text);
}

// The crossings' altitudes as the almanac defines them, to four decimals: -18.0, -7.3611.
Json crossingAltitude(double degrees)
{
    std::string text = formatNumber(degrees, "0.0000");
    while (text.back() == '0' && text[text.size() - 2] != '.') {
        text.pop_back();
    }
    return Json::number(text);
}

// Why a moment is null although the day has it: its JST date is outside the years 1 to 9999,
// which an RFC 3339 date-time cannot write.
constexpr const char* kOutsideYears = "outside_supported_years";

// Adds `key` as an ISO 8601 date-time in JST, on the JST date the moment falls on, seconds
// cut as the main window cuts them; null for none, and null with "<key>_reason" for a moment
// outside the supported years.
void addMoment(Json& json, const std::string& key, const CivilDate& date, const std::optional<double>& hours,
    const text::ZoneClock& clock)
{
    if (!hours) {
        json.add(key, Json::null());
    } else if (!clock.isWithinYears(date, *hours)) {
        json.add(key, Json::null()).add(key + "_reason", Json::string(kOutsideYears));
    } else {
        json.add(key, Json::string(clock.isoDateTime(date, *hours).toStdString()));
    }
}

Json riseSetJson(const CivilDate& date, const std::optional<almanac::RiseSet>& event, const text::ZoneClock& clock)
{
    if (!event) {
        return Json::null();
    }
    Json json = Json::object();
    addMoment(json, "time", date, event->hours, clock);
    json.add("azimuth", azimuth(event->azimuth));
    return json;
}

// The inputs as numbers; the texts the main window is given are in the `window` object.
Json inputJson(const Location& location, const almanac::SunDay& day)
{
    Json json = Json::object();
    json.add("lon", Json::number(numberText(location.longitude)))
        .add("lat", Json::number(numberText(location.latitude)))
        .add("year", Json::number(std::to_string(day.date.year)))
        .add("month", Json::number(std::to_string(day.date.month)))
        .add("day", Json::number(std::to_string(day.date.day)))
        .add("elevation_m", Json::number(numberText(day.observer.elevationM)));
    return json;
}

}  // namespace

Json placeJson(const Location& location)
{
    Json json = Json::object();
    json.add("name", location.placeName ? Json::string(*location.placeName) : Json::null())
        .add("lon", Json::number(numberText(location.longitude)))
        .add("lat", Json::number(numberText(location.latitude)));
    return json;
}

namespace {

Json windowJson(const WindowTexts& window)
{
    Json json = Json::object();
    for (const auto& [control, text] : window.fields) {
        json.add(control, Json::string(text));
    }
    Json list = Json::array();
    for (const std::string& line : window.list) {
        list.push(Json::string(line));
    }
    Json messages = Json::array();
    for (const std::string& text : window.messages) {
        messages.push(Json::string(text));
    }
    json.add("list", std::move(list)).add("messages", std::move(messages));
    return json;
}

Json transitJson(const almanac::SunDay& day, const text::ZoneClock& clock)
{
    if (!day.transit) {
        return Json::null();
    }
    Json json = Json::object();
    addMoment(json, "time", day.date, day.transit->hours, clock);
    json.add("altitude", angle(day.transit->altitude))
        .add("direction", Json::string(day.transit->northOfZenith ? "north" : "south"));
    return json;
}

// Why a value is missing, where the reason is not already in the value: the transit at a pole.
Json notesJson(const almanac::SunDay& day)
{
    Json notes = Json::object();
    if (day.noTransit == almanac::NoTransit::AtPole) {
        notes.add("transit", Json::string(text::noTransitReason().toStdString()));
    }
    return notes;
}

Json warningsJson(const almanac::SunDay& day)
{
    Json warnings = Json::array();
    const QString deltaT = text::deltaTWarning(day.date.year);
    if (!deltaT.isEmpty()) {
        warnings.push(Json::string(deltaT.toStdString()));
    }
    return warnings;
}

Json polarJson(const almanac::SunDay& day)
{
    if (day.polar == almanac::PolarState::None) {
        return Json::null();
    }
    Json json = Json::object();
    json.add("state", Json::string(day.polar == almanac::PolarState::MidnightSun ? "midnight_sun" : "polar_night"))
        .add("next_change", day.nextChange ? Json::string(text::isoDate(*day.nextChange).toStdString()) : Json::null());
    return json;
}

// A script's name for each crossing of the sun, in the order of almanac::kCrossingAltitudes: the
// morning's and the evening's. The blue hour lies between the civil twilight's crossing and the
// blue hour's, the golden hour between that and the golden hour's.
struct CrossingKeys {
    const char* rising;
    const char* setting;
};
constexpr std::array<CrossingKeys, almanac::kCrossingAltitudes.size()> kCrossingKeys = {{
    {"astronomical_dawn", "astronomical_dusk"},
    {"nautical_dawn", "nautical_dusk"},
    {"akemutsu", "kuremutsu"},
    {"civil_dawn", "civil_dusk"},
    {"morning_blue_hour_end", "evening_blue_hour_start"},
    {"morning_golden_hour_end", "evening_golden_hour_start"},
}};

Json eventsJson(const almanac::SunDay& day, const text::ZoneClock& clock)
{
    Json events = Json::array();
    for (std::size_t i = 0; i < day.crossings.size(); ++i) {
        const almanac::Crossing& c = day.crossings[i];
        Json event = Json::object();
        event.add("altitude", crossingAltitude(c.altitude))
            .add("name", Json::string(text::crossingName(i).toStdString()))
            .add("rising_key", Json::string(kCrossingKeys[i].rising))
            .add("setting_key", Json::string(kCrossingKeys[i].setting));
        addMoment(event, "rising", day.date, c.rising, clock);
        addMoment(event, "setting", day.date, c.setting, clock);
        events.push(std::move(event));
    }
    return events;
}

// Whole seconds, cut as day_length's text cuts them.
long lengthInSeconds(double hours)
{
    const text::DurationParts d = text::durationParts(hours);
    return d.hours * 3600 + d.minutes * 60 + d.seconds;
}

// Terminals draw East Asian ambiguous-width characters (° ′ ″ ― ※) one column wide or two,
// as their user set them, so none of them stands where later columns line up behind it: the
// aligned rows write angles in 度分秒 and a missing time as a clock without digits.
const QString kNoTime = QStringLiteral("--:--:--");

QString withKanjiAngleUnits(QString text)
{
    return text.replace(QChar(0x00B0), QStringLiteral("度"))
        .replace(QChar(0x2032), QStringLiteral("分"))
        .replace(QChar(0x2033), QStringLiteral("秒"));
}

QString timeText(const CivilDate& date, const std::optional<double>& hours, const text::ZoneClock& clock)
{
    return hours ? clock.clockHms(date, *hours) : kNoTime;
}

QStringList riseSetRow(const char* name, const CivilDate& date, const std::optional<almanac::RiseSet>& event,
    const text::ZoneClock& clock)
{
    if (!event) {
        return {QString::fromUtf8(name), kNoTime};
    }
    return {QString::fromUtf8(name), clock.clockHms(date, event->hours),
        QStringLiteral("方位 %1度").arg(text::azimuthOneDecimal(event->azimuth))};
}

}  // namespace

Json angleJson(double degrees)
{
    return angle(degrees);
}

const char* crossingKey(std::size_t index, bool rising)
{
    return rising ? kCrossingKeys.at(index).rising : kCrossingKeys.at(index).setting;
}

Json azimuthJson(double degrees)
{
    return azimuth(degrees);
}

WindowInputs windowInputs(const Location& location, const CivilDate& date)
{
    return {location.longitudeText, location.latitudeText, std::to_string(date.year), std::to_string(date.month),
        std::to_string(date.day)};
}

Json dayJson(const Location& location, const almanac::SunDay& day, const WindowTexts* window,
    const text::ZoneClock& clock)
{
    Json json = Json::object();
    json.add("input", inputJson(location, day))
        .add("place", placeJson(location))
        .add("date", Json::string(text::isoDate(day.date).toStdString()));
    if (window) {
        json.add("window", windowJson(*window));
    }
    json.add("sunrise", riseSetJson(day.date, day.sunrise, clock))
        .add("sunset", riseSetJson(day.date, day.sunset, clock))
        .add("transit", transitJson(day, clock))
        .add("notes", notesJson(day))
        .add("day_length", day.dayLengthHours ? Json::string(text::durationHms(*day.dayLengthHours).toStdString())
                                              : Json::null())
        .add("day_length_seconds", day.dayLengthHours ? Json::number(std::to_string(lengthInSeconds(*day.dayLengthHours)))
                                                      : Json::null())
        .add("polar", polarJson(day))
        .add("events", eventsJson(day, clock))
        .add("warnings", warningsJson(day));
    return json;
}

QString dayText(const Location& location, const almanac::SunDay& day, const text::ZoneClock& clock)
{
    QString out = text::placeLine(QString::fromStdString(location.placeName.value_or("")), day.observer) + '\n';
    out += QStringLiteral("%1（%2）\n").arg(text::isoDate(day.date), text::weekdayKanji(day.date));
    if (!clock.isJapan()) {
        out += QStringLiteral("時刻は %1 の時刻\n").arg(clock.zoneName());
    }
    const QString deltaT = text::deltaTWarning(day.date.year);
    if (!deltaT.isEmpty()) {
        out += deltaT + '\n';
    }
    if (day.polar != almanac::PolarState::None) {
        out += text::polarSentence(day) + '\n';
    }

    QList<QStringList> rows;
    rows << riseSetRow("日の出", day.date, day.sunrise, clock);
    if (day.transit) {
        rows << QStringList{text::transitName(day.transit), clock.clockHms(day.date, day.transit->hours),
            QStringLiteral("高度 %1度").arg(text::degreesOneDecimal(day.transit->altitude))};
    } else {
        rows << QStringList{text::transitName(day.transit), kNoTime};
    }
    rows << riseSetRow("日の入り", day.date, day.sunset, clock);
    rows << QStringList{QStringLiteral("昼の長さ"), day.dayLengthHours ? text::durationHms(*day.dayLengthHours) : kNoTime};
    out += alignedColumns(rows, {Align::Left, Align::Right, Align::Left, Align::Left});

    QList<QStringList> crossings{{QString(), QStringLiteral("朝"), QStringLiteral("夕")}};
    for (std::size_t i = 0; i < day.crossings.size(); ++i) {
        crossings << QStringList{withKanjiAngleUnits(text::crossingChoice(i)), timeText(day.date, day.crossings[i].rising, clock),
            timeText(day.date, day.crossings[i].setting, clock)};
    }
    out += '\n' + alignedColumns(crossings, {Align::Left, Align::Right, Align::Right});
    if (!day.transit) {
        out += '\n' + text::noTransitReason() + '\n';
    }
    if (almanac::hasMomentOutsideYears(day)) {
        out += '\n' + text::outsideYearsFootnote() + '\n';
    }
    return out;
}

}  // namespace horizontab::cli
