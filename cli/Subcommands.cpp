#include "cli/Subcommands.h"

#include "almanac/PeriodTable.h"
#include "cli/DayReport.h"
#include "cli/Inputs.h"
#include "cli/MoonReport.h"
#include "cli/Options.h"
#include "cli/Phrases.h"
#include "cli/PlacesReport.h"
#include "cli/TableReport.h"
#include "cli/UsageError.h"
#include "cli/WindowTexts.h"


namespace horizontab::cli {

namespace {

const OptionDefinition kPlace{"place", "NAME"};
const OptionDefinition kLongitude{"lon", "X"};
const OptionDefinition kLatitude{"lat", "Y"};
const OptionDefinition kElevation{"elevation", "M"};
const OptionDefinition kFormat{"format", "FORMAT"};

const OptionDefinition kDayOptions[] = {kPlace, kLongitude, kLatitude, {"date", "DATE"}, {"from", "DATE"}, {"to", "DATE"},
    {"days", "N"}, kElevation, kFormat};
const OptionDefinition kTableOptions[] = {kPlace, kLongitude, kLatitude, {"year", "YYYY"}, {"month", "M"}, kElevation, kFormat};
const OptionDefinition kPhasesOptions[] = {{"year", "YYYY"}, kFormat};
const OptionDefinition kPlacesOptions[] = {kFormat};

CommandOutput help(const char* command)
{
    return {{}, std::nullopt, QString::fromLatin1(command)};
}

QByteArray bytes(const Json& json)
{
    return QByteArray::fromStdString(json.text());
}

// One date's object: the sun, the main window's texts and the moon.
Json dayRecord(const Location& location, const almanac::Observer& observer, const almanac::CivilDate& date)
{
    const almanac::SunDay day = almanac::computeSunDay(observer, date);
    const WindowTexts window = mainWindowTexts(windowInputs(location, date));
    Json json = dayJson(location, day, &window);
    json.add("moon", moonJson(almanac::computeMoonOfDay(observer, date)));
    return json;
}

QString dayBlock(const Location& location, const almanac::Observer& observer, const almanac::CivilDate& date)
{
    return dayText(location, almanac::computeSunDay(observer, date)) + QLatin1Char('\n')
        + moonText(almanac::computeMoonOfDay(observer, date));
}

CommandOutput runDay(const QStringList& arguments)
{
    const Options options(arguments, kDayOptions);
    if (options.helpWanted()) {
        return help("day");
    }
    options.expectNoPositionalArguments();
    const QString format = options.format({QStringLiteral("text"), QStringLiteral("json"), QStringLiteral("csv")});
    const Location location = locationFrom(options);
    const DaySpan span = daysFrom(options);
    const double elevation = elevationFrom(options);

    const almanac::Observer observer{location.longitude, location.latitude, elevation};
    if (format == QLatin1String("csv")) {
        return {tableCsv(almanac::computeDatesTable(observer, span.dates))};
    }
    if (format == QLatin1String("json")) {
        if (!span.isRange) {
            return {bytes(dayRecord(location, observer, span.dates.front()))};
        }
        Json days = Json::array();
        for (const almanac::CivilDate& date : span.dates) {
            days.push(dayRecord(location, observer, date));
        }
        return {bytes(days)};
    }
    // A range's days one under another, an empty line between them.
    QStringList blocks;
    for (const almanac::CivilDate& date : span.dates) {
        blocks << dayBlock(location, observer, date);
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
    const QString format = options.format({QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")});
    const Location location = locationFrom(options);
    const almanac::Period period{yearFrom(options), monthFrom(options)};
    const double elevation = elevationFrom(options);

    const almanac::Observer observer{location.longitude, location.latitude, elevation};
    almanac::PeriodTable table = almanac::computePeriodTable(observer, period);
    if (format == QLatin1String("csv")) {
        return {tableCsv(std::move(table))};
    }
    if (format == QLatin1String("json")) {
        return {bytes(tableJson(location, table))};
    }
    return {tableText(location, std::move(table)).toUtf8()};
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
        return {bytes(phasesJson(phases))};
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
        return {bytes(placesJson(matches))};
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
