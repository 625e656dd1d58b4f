#include "cli/Subcommands.h"

#include "almanac/PeriodTable.h"
#include "cli/DayReport.h"
#include "cli/Inputs.h"
#include "cli/MoonReport.h"
#include "cli/MomentInput.h"
#include "cli/NearMiss.h"
#include "cli/NextAndNow.h"
#include "cli/Options.h"
#include "cli/Phrases.h"
#include "cli/PlacesReport.h"
#include "cli/TableReport.h"
#include "cli/UsageError.h"
#include "cli/WindowTexts.h"
#include "period/PeriodIcs.h"
#include "almanac/ZoneDay.h"
#include "core/NumberServices.h"

#include <cmath>


namespace horizontab::cli {

namespace {

const OptionDefinition kPlace{"place", "NAME"};
const OptionDefinition kLongitude{"lon", "X"};
const OptionDefinition kLatitude{"lat", "Y"};
const OptionDefinition kElevation{"elevation", "M"};
const OptionDefinition kFormat{"format", "FORMAT"};
const OptionDefinition kZone{"tz", "ZONE"};
const OptionDefinition kEvents{"events", "LIST"};

const OptionDefinition kDayOptions[] = {kPlace, kLongitude, kLatitude, {"date", "DATE"}, {"from", "DATE"}, {"to", "DATE"},
    {"days", "N"}, kElevation, kZone, kFormat, kEvents};
const OptionDefinition kTableOptions[] = {kPlace, kLongitude, kLatitude, {"year", "YYYY"}, {"month", "M"}, kElevation, kZone, kFormat, kEvents};
const OptionDefinition kNextOptions[] = {kPlace, kLongitude, kLatitude, kElevation, {"offset", "MIN"}, {"after", "TIME"},
    kZone, {"wait"}, kFormat};
const OptionDefinition kNowOptions[] = {kPlace, kLongitude, kLatitude, kElevation, {"at", "TIME"}, kZone, kFormat};
const OptionDefinition kPhasesOptions[] = {{"year", "YYYY"}, kFormat};
const OptionDefinition kPlacesOptions[] = {kFormat};

CommandOutput help(const char* command)
{
    return {{}, std::nullopt, QString::fromLatin1(command)};
}

// The places of the sun and the moon that `day` looks at, each worked out once: the sun's day
// and the moon's phases both look at the sun around the date, and a range's dates at the
// places of the dates beside them.
struct DaySky {
    std::shared_ptr<almanac::SunEphemeris> sun = std::make_shared<almanac::SunEphemeris>();
    almanac::MoonAndSun moonAndSun{std::make_shared<almanac::MoonEphemeris>(), sun};
};

// The sun's day: the place's own day in JST, or the events of the zone's calendar day.
almanac::SunDay sunDayOn(const almanac::Observer& observer, const almanac::CivilDate& date, const text::ZoneClock& clock,
    const DaySky& sky)
{
    if (clock.isJapan()) {
        return almanac::computeSunDay(observer, date, sky.sun);
    }
    const auto [start, end] = clock.dayBounds(date);
    return almanac::computeSunDayWithin(observer, date, start, end);
}

// One date's object: the sun, the main window's texts and the moon.
Json dayRecord(const Location& location, const almanac::Observer& observer, const almanac::CivilDate& date,
    const text::ZoneClock& clock, const DaySky& sky)
{
    const WindowTexts window = mainWindowTexts(windowInputs(location, date));
    Json json = dayJson(location, sunDayOn(observer, date, clock, sky), &window, clock);
    json.add("moon", moonJson(almanac::computeMoonDayAndPhases(observer, date, sky.moonAndSun)));
    return json;
}

QString dayBlock(const Location& location, const almanac::Observer& observer, const almanac::CivilDate& date,
    const text::ZoneClock& clock, const DaySky& sky)
{
    return dayText(location, sunDayOn(observer, date, clock, sky), clock) + QLatin1Char('\n')
        + moonText(almanac::computeMoonDayAndPhases(observer, date, sky.moonAndSun), !clock.isJapan());
}

// --events for the calendar: the default kinds when absent; refused with any other format.
period::IcsEventKinds icsKindsFrom(const Options& options, const QString& format)
{
    if (!options.isSet("events")) {
        return period::defaultIcsEventKinds();
    }
    if (format != QLatin1String("ics")) {
        throw UsageError{{phrases::kEventsOnlyForIcs, {}}};
    }
    const QString list = options.value("events");
    const std::optional<period::IcsEventKinds> kinds = period::parseIcsEventKinds(list);
    if (!kinds) {
        throw UsageError{{phrases::kBadEvents, {list, period::icsEventKeys().join(QStringLiteral(", "))}}, std::nullopt,
            std::nullopt, false};
    }
    return *kinds;
}

// The calendar of the table's days, stamped now.
QByteArray calendar(const Location& location, const almanac::PeriodTable& table, period::IcsEventKinds kinds)
{
    period::IcsInput input;
    input.table = &table;
    input.placeName = QString::fromStdString(location.placeName.value_or(""));
    if (kinds.test(static_cast<std::size_t>(period::IcsEventKind::MoonPhase))) {
        input.phases = period::phasesOfTable(table);
    }
    input.kinds = kinds;
    input.stamp = QDateTime::currentDateTimeUtc();
    return period::periodIcs(input);
}

// table and the CSV are the 年間表's, in Japan Standard Time.
void refuseZone(const Options& options)
{
    if (options.isSet("tz")) {
        throw UsageError{{phrases::kZoneOnlyForDay, {}}};
    }
}

CommandOutput runDay(const QStringList& arguments)
{
    const Options options(arguments, kDayOptions);
    if (options.helpWanted()) {
        return help("day");
    }
    options.expectNoPositionalArguments();
    const QString format = options.format(
        {QStringLiteral("text"), QStringLiteral("json"), QStringLiteral("csv"), QStringLiteral("ics")});
    const period::IcsEventKinds kinds = icsKindsFrom(options, format);
    const Location location = locationFrom(options);
    const text::ZoneClock clock = clockFrom(options);
    const DaySpan span = daysFrom(options, clock);
    const double elevation = elevationFrom(options);

    const almanac::Observer observer{location.longitude, location.latitude, elevation};
    if (format == QLatin1String("csv")) {
        refuseZone(options);
        return {tableCsv(almanac::computeDatesTable(observer, span.dates))};
    }
    if (format == QLatin1String("ics")) {
        return {calendar(location, almanac::computeDatesTable(observer, span.dates), kinds)};
    }
    const DaySky sky;
    if (format == QLatin1String("json")) {
        if (!span.isRange) {
            return {dayRecord(location, observer, span.dates.front(), clock, sky).text()};
        }
        Json days = Json::array();
        for (const almanac::CivilDate& date : span.dates) {
            days.push(dayRecord(location, observer, date, clock, sky));
        }
        return {days.text()};
    }
    // A range's days one under another, an empty line between them.
    QStringList blocks;
    for (const almanac::CivilDate& date : span.dates) {
        blocks << dayBlock(location, observer, date, clock, sky);
    }
    return {blocks.join(QLatin1Char('\n')).toUtf8()};
}

CommandOutput runTable(const QStringList& arguments)
{
    const Options options(arguments, kTableOptions);
    if (options.helpWanted()) {
        return help("table");
    }
    options.expectNoPositionalArguments();
    const QString format = options.format(
        {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json"), QStringLiteral("ics")});
    const period::IcsEventKinds kinds = icsKindsFrom(options, format);
    refuseZone(options);
    const Location location = locationFrom(options);
    const almanac::Period period{yearFrom(options), monthFrom(options)};
    const double elevation = elevationFrom(options);

    const almanac::Observer observer{location.longitude, location.latitude, elevation};
    almanac::PeriodTable table = almanac::computePeriodTable(observer, period);
    if (format == QLatin1String("ics")) {
        return {calendar(location, table, kinds)};
    }
    if (format == QLatin1String("csv")) {
        return {tableCsv(std::move(table))};
    }
    if (format == QLatin1String("json")) {
        return {tableJson(location, table).text()};
    }
    return {tableText(location, std::move(table)).toUtf8()};
}

// The event named by the one positional argument, sunrise when there is none.
QString eventFrom(const Options& options)
{
    const QStringList words = options.positionalArguments();
    if (words.size() > 1) {
        throw UsageError{{phrases::kUnexpectedArgument, {words[1]}}};
    }
    if (words.isEmpty()) {
        return QStringLiteral("sunrise");
    }
    const QStringList keys = nextEventKeys();
    if (!keys.contains(words.first())) {
        const QString suggestion = nearMiss(words.first(), keys);
        throw UsageError{{phrases::kUnknownEvent, {words.first()}},
            suggestion.isEmpty() ? std::nullopt : std::optional(Message{phrases::kDidYouMean, {suggestion}}),
            Message{phrases::kEventKeys, {keys.join(QStringLiteral(", "))}}};
    }
    return words.first();
}

// --offset MIN: minutes before (negative) or after the event, within a day.
double offsetFrom(const Options& options)
{
    if (!options.isSet("offset")) {
        return 0;
    }
    const QString text = options.value("offset");
    const std::optional<double> minutes = parseNumber(text.toStdString());
    if (!minutes || !std::isfinite(*minutes) || std::fabs(*minutes) > 1440) {
        throw UsageError{{phrases::kBadOffset, {text}}, std::nullopt, std::nullopt, false};
    }
    return *minutes;
}

CommandOutput runNext(const QStringList& arguments)
{
    const Options options(arguments, kNextOptions);
    if (options.helpWanted()) {
        return help("next");
    }
    const QString format = options.format({QStringLiteral("text"), QStringLiteral("json")});
    const QString key = eventFrom(options);
    const Location location = locationFrom(options);
    const double elevation = elevationFrom(options);
    const double offset = offsetFrom(options);
    const text::ZoneClock clock = clockFrom(options);
    const QDateTime after = momentFrom(options, "after", clock);

    const almanac::Observer observer{location.longitude, location.latitude, elevation};
    const std::optional<NextEvent> next = findNextEvent(observer, key, offset, after);
    if (!next) {
        return {{}, Message{phrases::kNoNextEvent, {key, QString::number(kNextSearchDays)}}, std::nullopt, 1};
    }
    CommandOutput output{format == QLatin1String("json") ? nextJson(location, *next, clock).text()
                                                         : nextText(location, observer, *next, clock).toUtf8()};
    if (options.isSet("wait")) {
        output.waitUntil = text::ZoneClock::momentOf(next->date, next->hours);
    }
    return output;
}

CommandOutput runNow(const QStringList& arguments)
{
    const Options options(arguments, kNowOptions);
    if (options.helpWanted()) {
        return help("now");
    }
    options.expectNoPositionalArguments();
    const QString format = options.format({QStringLiteral("text"), QStringLiteral("json")});
    const Location location = locationFrom(options);
    const double elevation = elevationFrom(options);
    const text::ZoneClock clock = clockFrom(options);
    const QDateTime at = momentFrom(options, "at", clock);

    const almanac::Observer observer{location.longitude, location.latitude, elevation};
    const SunNow now = sunAt(observer, at);
    return {format == QLatin1String("json") ? nowJson(location, now, clock).text()
                                            : nowText(location, observer, now, clock).toUtf8(),
        std::nullopt, std::nullopt, now.exitStatus};
}

CommandOutput runPhases(const QStringList& arguments)
{
    const Options options(arguments, kPhasesOptions);
    if (options.helpWanted()) {
        return help("phases");
    }
    options.expectNoPositionalArguments();
    const QString format = options.format({QStringLiteral("text"), QStringLiteral("json"), QStringLiteral("csv")});
    const int year = yearFrom(options);

    const std::vector<almanac::PhaseMoment> phases = almanac::moonPhasesOfYear(year);
    if (format == QLatin1String("csv")) {
        return {phasesCsv(phases)};
    }
    if (format == QLatin1String("json")) {
        return {phasesJson(phases).text()};
    }
    return {phasesText(year, phases).toUtf8()};
}

CommandOutput runPlaces(const QStringList& arguments)
{
    const Options options(arguments, kPlacesOptions);
    if (options.helpWanted()) {
        return help("places");
    }
    const QString format = options.format({QStringLiteral("text"), QStringLiteral("json")});
    // Unquoted words are the blank-separated terms of one query: places 北海道 中央区.
    const QString query = options.positionalArguments().join(QLatin1Char(' ')).trimmed();
    if (query.isEmpty()) {
        throw UsageError{{phrases::kMissingQuery, {}}};
    }

    const std::vector<places::Match> matches = places::searchPlaces(query.toStdString());
    if (format == QLatin1String("json")) {
        return {placesJson(matches).text()};
    }
    // Nothing found is an answer, not an error; only a person reading the text needs telling.
    if (matches.empty()) {
        return {placesText(matches).toUtf8(), Message{phrases::kNoPlace, {query}}};
    }
    return {placesText(matches).toUtf8()};
}

const Subcommand kSubcommands[] = {
    {"day", runDay, kDayOptions},
    {"table", runTable, kTableOptions},
    {"next", runNext, kNextOptions},
    {"now", runNow, kNowOptions},
    {"phases", runPhases, kPhasesOptions},
    {"places", runPlaces, kPlacesOptions},
};

}  // namespace

std::span<const Subcommand> subcommands()
{
    return kSubcommands;
}

const Subcommand* subcommandNamed(const QString& name)
{
    for (const Subcommand& command : kSubcommands) {
        if (name == QLatin1String(command.name)) {
            return &command;
        }
    }
    return nullptr;
}

}  // namespace horizontab::cli
