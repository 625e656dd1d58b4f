#include "cli/Inputs.h"

#include "cli/CoordinateInput.h"
#include "cli/DateInput.h"
#include "cli/Phrases.h"
#include "cli/TextColumns.h"
#include "cli/UsageError.h"
#include "core/NumberServices.h"
#include "places/PlaceIndex.h"

#include <QRegularExpression>

#include <cmath>

namespace horizontab::cli {

namespace {

QString optionName(const char* name)
{
    return QStringLiteral("--") + QString::fromLatin1(name);
}

double numberOption(const Options& options, const char* name, Language language)
{
    const QString text = options.required(name);
    const std::optional<double> number = parseNumber(text.toStdString());
    if (!number || !std::isfinite(*number)) {
        throw UsageError{say(language, phrases::kNotANumber).arg(optionName(name), text), false};
    }
    return *number;
}

// --lon or --lat: a number as the main window reads it, given to the window as typed, or
// degrees with a hemisphere letter or minutes and seconds, given to it as a decimal.
double coordinateOption(const Options& options, const char* name, Axis axis, std::string& windowText, Language language)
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
        throw UsageError{say(language, phrase).arg(text), false};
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

// The candidates, a line each with the name --place takes and the code it takes too.
QString candidateLines(const std::vector<const places::Place*>& candidates, const QString& query, Language language)
{
    QList<QStringList> rows;
    for (std::size_t i = 0; i < candidates.size() && i < kCandidatesShown; ++i) {
        rows << QStringList{QStringLiteral("  ") + QString::fromStdString(places::qualifiedName(*candidates[i])),
            QString::fromStdString(candidates[i]->lgcode)};
    }
    QString lines = alignedColumns(rows, {Align::Left, Align::Left});
    if (candidates.size() > kCandidatesShown) {
        lines += QStringLiteral("  ") + say(language, phrases::kMoreCandidates).arg(candidates.size() - kCandidatesShown).arg(query);
    }
    if (lines.endsWith(QLatin1Char('\n'))) {
        lines.chop(1);
    }
    return lines;
}

// A place by its local government code (the one `places` lists), or by a name that names one
// place; a name that several places share is refused with them listed.
Location placeLocation(const QString& name, Language language)
{
    static const QRegularExpression kCode(QStringLiteral("^[0-9]{6}$"));
    const places::Place* byCode = kCode.match(name).hasMatch() ? places::placeByCode(name.toStdString()) : nullptr;
    const std::vector<const places::Place*> best = byCode ? std::vector{byCode} : places::bestMatches(name.toStdString());
    if (best.empty()) {
        throw UsageError{say(language, phrases::kNoPlace).arg(name), false};
    }
    if (best.size() > 1) {
        throw UsageError{say(language, phrases::kAmbiguousPlace).arg(name) + QLatin1Char('\n') + candidateLines(best, name, language), false};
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

}  // namespace

Location locationFrom(const Options& options, Language language)
{
    const bool byName = options.isSet("place");
    const bool byCoordinates = options.isSet("lon") || options.isSet("lat");
    if (byName == byCoordinates) {
        throw UsageError{say(language, phrases::kPlaceOrCoordinates)};
    }
    if (byName) {
        return placeLocation(options.value("place"), language);
    }
    Location location;
    location.longitude = coordinateOption(options, "lon", Axis::Longitude, location.longitudeText, language);
    location.latitude = coordinateOption(options, "lat", Axis::Latitude, location.latitudeText, language);
    return location;
}

double elevationFrom(const Options& options, Language language)
{
    return options.isSet("elevation") ? numberOption(options, "elevation", language) : 0.0;
}

almanac::CivilDate dateFrom(const Options& options, Language language)
{
    if (!options.isSet("date")) {
        return todayInJapan();
    }
    const QString text = options.value("date");
    const std::optional<almanac::CivilDate> date = parseDate(text);
    if (!date) {
        throw UsageError{say(language, phrases::kBadDate).arg(text), false};
    }
    return *date;
}

int yearFrom(const Options& options, Language language)
{
    const QString text = options.required("year");
    const std::optional<int> year = wholeNumber(text, almanac::kFirstYear, almanac::kLastYear);
    if (!year) {
        throw UsageError{say(language, phrases::kBadYear).arg(text), false};
    }
    return *year;
}

std::optional<int> monthFrom(const Options& options, Language language)
{
    if (!options.isSet("month")) {
        return std::nullopt;
    }
    const QString text = options.value("month");
    const std::optional<int> month = wholeNumber(text, 1, 12);
    if (!month) {
        throw UsageError{say(language, phrases::kBadMonth).arg(text), false};
    }
    return month;
}

QString almanacMessage(const almanac::AlmanacInputError& error, Language language)
{
    for (const Phrase& phrase : phrases::kAlmanacMessages) {
        if (error.message == phrase.japanese) {
            return say(language, phrase);
        }
    }
    return QString::fromStdString(error.message);
}

}  // namespace horizontab::cli
