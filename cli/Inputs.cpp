#include "cli/Inputs.h"

#include "cli/CoordinateInput.h"
#include "cli/DateInput.h"
#include "cli/Phrases.h"
#include "cli/UsageError.h"
#include "core/NumberServices.h"
#include "places/PlaceIndex.h"
#include "text/Formats.h"

#include <cmath>

namespace horizontab::cli {

namespace {

QString optionName(const char* name)
{
    return QStringLiteral("--") + QString::fromLatin1(name);
}

double numberOption(const Options& options, const char* name)
{
    const QString text = options.required(name);
    const std::optional<double> number = parseNumber(text.toStdString());
    if (!number || !std::isfinite(*number)) {
        throw UsageError{{phrases::kNotANumber, {optionName(name), text}}, std::nullopt, std::nullopt, false};
    }
    return *number;
}

// --lon or --lat: a number as the main window reads it, given to the window as typed, or
// degrees with a hemisphere letter or minutes and seconds, given to it as a decimal.
double coordinateOption(const Options& options, const char* name, Axis axis, std::string& windowText)
{
    const QString text = options.required(name);
    const std::optional<double> number = parseNumber(text.toStdString());
    if (number && std::isfinite(*number)) {
        windowText = text.toStdString();
        return *number;
    }
    const std::optional<double> degrees = parseSexagesimal(text, axis);
    if (!degrees) {
        const Phrase& phrase = axis == Axis::Longitude ? phrases::kNotALongitude : phrases::kNotALatitude;
        throw UsageError{{phrase, {text}}, std::nullopt, std::nullopt, false};
    }
    windowText = numberText(*degrees);
    return *degrees;
}

// A whole number from `first` to `last`, or none.
std::optional<int> wholeNumber(const QString& text, int first, int last)
{
    const std::optional<double> number = parseNumber(text.toStdString());
    if (!number || *number != std::floor(*number) || *number < first || *number > last) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

// Enough to pick from in a terminal; `horizontab places` lists them all (its words need no
// quotes: it joins them).
constexpr std::size_t kCandidatesShown = 10;

// The candidates on one line, each with the name --place takes and the code it takes too.
Message candidatesHint(const std::vector<const places::Place*>& candidates, const QString& query)
{
    QStringList names;
    for (std::size_t i = 0; i < candidates.size() && i < kCandidatesShown; ++i) {
        names << QString::fromStdString(places::qualifiedName(*candidates[i]) + " " + candidates[i]->lgcode);
    }
    QString list = names.join(QStringLiteral("、"));
    if (candidates.size() > kCandidatesShown) {
        return {phrases::kNameOnePlaceOfMore, {list, QString::number(candidates.size() - kCandidatesShown), query}};
    }
    return {phrases::kNameOnePlace, {list}};
}

// A place by its local government code (the one `places` lists), or by a name that names one
// place; a name that several places share is refused with them listed.
Location placeLocation(const QString& name)
{
    // Every code is six digits, and no name is.
    const places::Place* byCode = places::placeByCode(name.toStdString());
    const std::vector<const places::Place*> best = byCode ? std::vector{byCode} : places::bestMatches(name.toStdString());
    if (best.empty()) {
        throw UsageError{{phrases::kNoPlace, {name}}, std::nullopt, std::nullopt, false};
    }
    if (best.size() > 1) {
        throw UsageError{{phrases::kAmbiguousPlace, {name}}, std::nullopt, candidatesHint(best, name)};
    }
    const places::Place& place = *best.front();
    Location location;
    // What the main window writes into its fields when this place is picked from its menu.
    location.longitudeText = formatNumber(place.lon, "0.0000");
    location.latitudeText = formatNumber(place.lat, "0.0000");
    location.placeName = places::qualifiedName(place);
    location.longitude = textToNumber(location.longitudeText);
    location.latitude = textToNumber(location.latitudeText);
    return location;
}

// A date option in any form parseDate takes.
almanac::CivilDate dateOption(const Options& options, const char* name)
{
    const QString text = options.value(name);
    const std::optional<almanac::CivilDate> date = parseDate(text);
    if (!date) {
        throw UsageError{{phrases::kBadDate, {text}}, std::nullopt, std::nullopt, false};
    }
    return *date;
}

}  // namespace

Location locationFrom(const Options& options)
{
    const bool byName = options.isSet("place");
    const bool byCoordinates = options.isSet("lon") || options.isSet("lat");
    if (byName == byCoordinates) {
        throw UsageError{{phrases::kPlaceOrCoordinates, {}}};
    }
    if (byName) {
        return placeLocation(options.value("place"));
    }
    Location location;
    location.longitude = coordinateOption(options, "lon", Axis::Longitude, location.longitudeText);
    location.latitude = coordinateOption(options, "lat", Axis::Latitude, location.latitudeText);
    return location;
}

double elevationFrom(const Options& options)
{
    return options.isSet("elevation") ? numberOption(options, "elevation") : 0.0;
}

almanac::CivilDate dateFrom(const Options& options)
{
    return options.isSet("date") ? dateOption(options, "date") : todayInJapan();
}

DaySpan daysFrom(const Options& options)
{
    const bool from = options.isSet("from");
    const bool to = options.isSet("to");
    const bool days = options.isSet("days");
    if (!from && !to && !days) {
        return {{dateFrom(options)}, false};
    }
    if (from && options.isSet("date")) {
        throw UsageError{{phrases::kDateAndFrom, {}}};
    }
    if (to && !from) {
        throw UsageError{{phrases::kToWithoutFrom, {}}};
    }
    if (to && days) {
        throw UsageError{{phrases::kToAndDays, {}}};
    }
    if (from && !to && !days) {
        throw UsageError{{phrases::kFromWithoutEnd, {}}};
    }
    const almanac::CivilDate first = from ? dateOption(options, "from") : dateFrom(options);
    long long count = 0;
    if (days) {
        const QString text = options.value("days");
        const std::optional<int> n = wholeNumber(text, 1, kMaxDays);
        if (!n) {
            throw UsageError{{phrases::kBadDays, {text, QString::number(kMaxDays)}}, std::nullopt, std::nullopt, false};
        }
        count = *n;
    } else {
        const almanac::CivilDate last = dateOption(options, "to");
        count = almanac::daysSinceUnixEpoch(last) - almanac::daysSinceUnixEpoch(first) + 1;
        if (count < 1) {
            throw UsageError{{phrases::kRangeBackwards, {text::isoDate(last), text::isoDate(first)}},
                std::nullopt, std::nullopt, false};
        }
        if (count > kMaxDays) {
            throw UsageError{{phrases::kRangeTooLong, {QString::number(count), QString::number(kMaxDays)}},
                std::nullopt, std::nullopt, false};
        }
    }
    if (!almanac::isValidDate(almanac::addDays(first, static_cast<int>(count - 1)))) {
        throw UsageError{{phrases::kRangePastYears, {}}, std::nullopt, std::nullopt, false};
    }
    DaySpan span{{}, true};
    span.dates.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        span.dates.push_back(almanac::addDays(first, i));
    }
    return span;
}

int yearFrom(const Options& options)
{
    const QString text = options.required("year");
    const std::optional<int> year = wholeNumber(text, almanac::kFirstYear, almanac::kLastYear);
    if (!year) {
        throw UsageError{{phrases::kBadYear, {text}}, std::nullopt, std::nullopt, false};
    }
    return *year;
}

std::optional<int> monthFrom(const Options& options)
{
    if (!options.isSet("month")) {
        return std::nullopt;
    }
    const QString text = options.value("month");
    const std::optional<int> month = wholeNumber(text, 1, 12);
    if (!month) {
        throw UsageError{{phrases::kBadMonth, {text}}, std::nullopt, std::nullopt, false};
    }
    return month;
}

}  // namespace horizontab::cli
