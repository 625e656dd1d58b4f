/*
 * Turns one PeriodRow and one PeriodColumn into three texts: the window's cell (displayText), the
 * CSV fields (csvFields) and the tool tip (cellToolTip). Each public function switches on
 * column.kind, and the helpers pick the right time out of the row: crossingTime and moonEvent
 * choose the morning or evening value by kind. The window writes every absent value as
 * text::kNoValue, while the CSV leaves the field empty. In the CSV, sun times go through sunClock
 * (cut to the second, dropped outside the writable years) and moon times through moonClock
 * (rounded to the minute), then csvClock adds each time's day offset. The number of fields
 * csvFields returns for each kind equals the number of csvHeaders for it, so the header and
 * records stay aligned.
 */
#include "period/PeriodCells.h"

#include "text/Formats.h"
#include "text/MoonWords.h"
#include "text/SunWords.h"

namespace horizontab::period {

namespace {

using almanac::NoCrossing;
using almanac::PeriodRow;
using almanac::PolarState;
using almanac::RiseSet;
using text::kNoValue;

// An absent event shows as kNoValue. Otherwise the row's date travels with the hours so that
// text::clockHms can place the time against that date.
QString riseSetText(const almanac::CivilDate& date, const std::optional<RiseSet>& event)
{
    if (!event) {
        return kNoValue;
    }
    return text::clockHms(date, event->hours);
}

// A time's clock and the JST date it shows.
struct DatedClock {
    // The JST date of the clock itself, which can be the day before or after the row's date.
    almanac::CivilDate date;
    QString clock;
};

// The clock of a time and beside it the days from the row's date to the clock's JST date
// (-1, 0, 1): a spreadsheet reads each column as one type. Both empty without a time.
QStringList csvClock(const almanac::CivilDate& row, const std::optional<DatedClock>& time)
{
    // Two empty fields rather than none, so the record keeps the two columns its header names.
    if (!time) {
        return {QString(), QString()};
    }
    // The offset is the difference of day numbers. A row of 2024-03-20 whose clock falls on
    // 2024-03-21 JST gives "1", and one falling on 2024-03-19 gives "-1".
    return {time->clock, QString::number(almanac::daysSinceUnixEpoch(time->date) - almanac::daysSinceUnixEpoch(row))};
}

// The sun's times: HH:MM:SS, the seconds cut as everywhere; none outside the years the program
// writes, which the notes then name.
std::optional<DatedClock> sunClock(const almanac::CivilDate& date, const std::optional<double>& hours)
{
    // An absent time and one outside the writable years both end as two empty CSV fields.
    // csvNoteParts then adds the outside-years mark for the latter.
    if (!hours || !almanac::isWithinYears(date, *hours)) {
        return std::nullopt;
    }
    // toClockTime yields the date together with the cut clock, so a time past midnight JST carries
    // its own date into csvClock.
    const almanac::ClockTime t = almanac::toClockTime(date, *hours);
    return DatedClock{t.date, text::clockHms(t)};
}

// The moon's: HH:MM, rounded to the minute as the almanac publishes the moon.
std::optional<DatedClock> moonClock(const almanac::CivilDate& date, const std::optional<almanac::MoonHorizonEvent>& event)
{
    if (!event) {
        return std::nullopt;
    }
    // The offset uses the date that jstMinuteOf returns with the rounded minute, not the row's
    // date.
    const almanac::JstMinute minute = almanac::jstMinuteOf(date, event->hours);
    return DatedClock{minute.date, text::minuteText(minute)};
}

// Drops the azimuth so that sunrise and sunset share sunClock with the transit and the crossings,
// which are bare hours.
std::optional<double> eventHours(const std::optional<RiseSet>& event)
{
    return event ? std::optional<double>(event->hours) : std::nullopt;
}

std::optional<double> crossingTime(const PeriodRow& row, const PeriodColumn& column)
{
    // column.crossing must index day.crossings. The default -1 cast to size_t is out of range, and
    // at() then throws, so only the crossing columns built by periodColumns may come here.
    const almanac::Crossing& c = row.day.crossings.at(static_cast<std::size_t>(column.crossing));
    // Any kind other than CrossingRising reads the evening crossing. Callers pass only the two
    // crossing kinds.
    return column.kind == ColumnKind::CrossingRising ? c.rising : c.setting;
}

const std::optional<almanac::MoonHorizonEvent>& moonEvent(const PeriodRow& row, const PeriodColumn& column)
{
    // Any kind other than MoonRise reads the set, so only the two moon event kinds may be passed.
    return column.kind == ColumnKind::MoonRise ? row.moon.day.rise : row.moon.day.set;
}

// Why the moon has no rise or set on the date; or where it rises or sets.
QString moonEventToolTip(const PeriodRow& row, const PeriodColumn& column)
{
    // A present event gives its azimuth. An absent one falls through to the recorded reason for
    // that direction.
    if (const auto& event = moonEvent(row, column)) {
        return QStringLiteral("方位 %1°").arg(text::azimuthOneDecimal(event->azimuth));
    }
    return text::moonAbsenceText(column.kind == ColumnKind::MoonRise ? row.moon.day.riseAbsence : row.moon.day.setAbsence);
}

// 白夜, 極夜 and 北中, in this order: what the notes column says in the window.
QStringList noteParts(const PeriodRow& row)
{
    // An empty list joins to an empty cell. For example, an ordinary day with a transit south of
    // the zenith has no parts.
    QStringList parts;
    if (row.day.polar != PolarState::None) {
        parts << text::polarName(row.day.polar);
    }
    // Only a transit north of the zenith is named. A normal southern transit adds nothing.
    if (row.day.transit && row.day.transit->northOfZenith) {
        parts << text::transitName(row.day.transit);
    }
    // An absent transit always adds "南中なし", after any polar name.
    if (!row.day.transit) {
        parts << QStringLiteral("南中なし");
    }
    return parts;
}

// The CSV has no marks inside its times, so the notes say that a time left empty fell outside
// the years the program writes.
QStringList csvNoteParts(const PeriodRow& row)
{
    // The CSV notes are the window's notes plus one mark when any moment of the day lies outside
    // the writable years.
    QStringList parts = noteParts(row);
    if (almanac::hasMomentOutsideYears(row.day)) {
        parts << text::outsideYearsMark();
    }
    return parts;
}

// A polar day's length is the whole day or none of it, as the day window says too.
std::optional<double> dayLengthHours(const almanac::SunDay& day)
{
    // For MidnightSun and PolarNight the computed dayLengthHours is ignored. Only PolarState::None
    // uses it, and it may itself be absent.
    switch (day.polar) {
    case PolarState::MidnightSun: return 24.0;
    case PolarState::PolarNight: return 0.0;
    case PolarState::None: break;
    }
    return day.dayLengthHours;
}

// The polar sentence built from the whole day, used wherever an empty sun cell or the notes need
// an explanation.
QString polarToolTip(const PeriodRow& row)
{
    return text::polarSentence(row.day);
}

// The footnote for a time that reads as the mark, or nothing.
QString outsideYearsToolTip(const PeriodRow& row, const std::optional<double>& hours)
{
    // Empty when the time is absent or within the years, so only a time that lies outside gets the
    // footnote.
    return hours && !almanac::isWithinYears(row.day.date, *hours) ? text::outsideYearsFootnote() : QString();
}

}  // namespace

QString displayText(const PeriodRow& row, const PeriodColumn& column)
{
    const almanac::SunDay& day = row.day;
    switch (column.kind) {
    case ColumnKind::Date:
        // For example, "3/20 (水)": month/day from monthDaySlash and the weekday kanji in
        // parentheses.
        return text::monthDaySlash(day.date) + QStringLiteral(" (") + text::weekdayKanji(day.date) + QLatin1Char(')');
    case ColumnKind::Sunrise:
        return riseSetText(day.date, day.sunrise);
    case ColumnKind::SunriseAzimuth:
        return day.sunrise ? text::azimuthOneDecimal(day.sunrise->azimuth) : kNoValue;
    case ColumnKind::Transit:
        return day.transit ? text::clockHms(day.date, day.transit->hours) : kNoValue;
    case ColumnKind::TransitAltitude:
        return day.transit ? text::degreesOneDecimal(day.transit->altitude) : kNoValue;
    case ColumnKind::Sunset:
        return riseSetText(day.date, day.sunset);
    case ColumnKind::SunsetAzimuth:
        return day.sunset ? text::azimuthOneDecimal(day.sunset->azimuth) : kNoValue;
    case ColumnKind::DayLength:
        // For a polar day this shows 24 or 0 hours from dayLengthHours, not the computed length.
        return dayLengthHours(day) ? text::durationHms(*dayLengthHours(day)) : kNoValue;
    case ColumnKind::CrossingRising:
    case ColumnKind::CrossingSetting: {
        const std::optional<double> t = crossingTime(row, column);
        return t ? text::clockHms(day.date, *t) : kNoValue;
    }
    case ColumnKind::MoonRise:
    case ColumnKind::MoonSet: {
        const auto& event = moonEvent(row, column);
        return event ? text::minuteText(day.date, event->hours) : kNoValue;
    }
    case ColumnKind::MoonAge:
        return text::moonAgeText(row.moon.noonAgeDays);
    case ColumnKind::MoonPhase:
        // A day without a phase or a solar term is left empty rather than kNoValue: nothing
        // happened on it, so no value is lacking.
        return row.moon.phase ? text::phaseCellText(*row.moon.phase) : QString();
    case ColumnKind::SolarTerm:
        return row.term ? text::termName(*row.term) + QLatin1Char(' ') + text::termTime(*row.term) : QString();
    case ColumnKind::Notes:
        return noteParts(row).join(QStringLiteral("・"));
    }
    // Reached only for a value outside the enumerators, since every case above returns.
    return {};
}

QStringList csvFields(const PeriodRow& row, const PeriodColumn& column)
{
    const almanac::SunDay& day = row.day;
    switch (column.kind) {
    case ColumnKind::Date:
        return {text::isoDate(day.date), text::weekdayKanji(day.date)};
    case ColumnKind::Sunrise:
        // The same pipeline for each sun time: take the bare hours, cut them to a dated clock,
        // then split into clock and day offset.
        return csvClock(day.date, sunClock(day.date, eventHours(day.sunrise)));
    case ColumnKind::Sunset:
        return csvClock(day.date, sunClock(day.date, eventHours(day.sunset)));
    case ColumnKind::Transit:
        return csvClock(day.date, sunClock(day.date, day.transit ? std::optional(day.transit->hours) : std::nullopt));
    case ColumnKind::CrossingRising:
    case ColumnKind::CrossingSetting:
        return csvClock(day.date, sunClock(day.date, crossingTime(row, column)));
    case ColumnKind::MoonRise:
    case ColumnKind::MoonSet:
        // The moon's clock is rounded to the minute, HH:MM, unlike the sun's seconds.
        return csvClock(day.date, moonClock(day.date, moonEvent(row, column)));
    case ColumnKind::MoonAge:
        return {text::moonAgeText(row.moon.noonAgeDays)};
    case ColumnKind::MoonPhase:
        // Two empty fields keep the phase's name and time columns aligned with csvHeaders.
        if (!row.moon.phase) {
            return {QString(), QString()};
        }
        return {text::principalPhaseText(*row.moon.phase), text::phaseMinuteText(*row.moon.phase)};
    case ColumnKind::SolarTerm:
        if (!row.term) {
            return {QString(), QString()};
        }
        return {text::termName(*row.term), text::termTime(*row.term)};
    case ColumnKind::Notes:
        return {csvNoteParts(row).join(QStringLiteral("・"))};
    case ColumnKind::SunriseAzimuth:
        // Single fields are empty rather than kNoValue, following the CSV's rule for absent
        // values.
        return {day.sunrise ? text::azimuthOneDecimal(day.sunrise->azimuth) : QString()};
    case ColumnKind::TransitAltitude:
        return {day.transit ? text::degreesOneDecimal(day.transit->altitude) : QString()};
    case ColumnKind::SunsetAzimuth:
        return {day.sunset ? text::azimuthOneDecimal(day.sunset->azimuth) : QString()};
    case ColumnKind::DayLength:
        return {dayLengthHours(day) ? text::durationHms(*dayLengthHours(day)) : QString()};
    }
    return {};
}

QString cellToolTip(const PeriodRow& row, const PeriodColumn& column)
{
    const almanac::SunDay& day = row.day;
    switch (column.kind) {
    case ColumnKind::Sunrise:
    case ColumnKind::Sunset: {
        // An absent rise or set is explained by the polar sentence. A present one gets only the
        // outside-years footnote, if any.
        const std::optional<RiseSet>& event = column.kind == ColumnKind::Sunrise ? day.sunrise : day.sunset;
        if (!event) {
            return polarToolTip(row);
        }
        return outsideYearsToolTip(row, event->hours);
    }
    case ColumnKind::DayLength:
    case ColumnKind::Notes:
        return polarToolTip(row);
    case ColumnKind::Transit:
    case ColumnKind::TransitAltitude:
        // Both transit columns explain an absent transit the same way.
        if (!day.transit) {
            return text::noTransitReason();
        }
        if (column.kind == ColumnKind::Transit) {
            return outsideYearsToolTip(row, day.transit->hours);
        }
        // The altitude column notes a transit north of the zenith, while the time column notes
        // only the outside-years case.
        return day.transit->northOfZenith ? QStringLiteral("北中: 太陽は天頂の北を通る") : QString();
    case ColumnKind::CrossingRising:
    case ColumnKind::CrossingSetting: {
        const std::optional<double> t = crossingTime(row, column);
        if (t) {
            // A present crossing can only need the outside-years footnote. An absent one gives the
            // reason recorded for its direction.
            return outsideYearsToolTip(row, t);
        }
        const almanac::Crossing& c = day.crossings.at(static_cast<std::size_t>(column.crossing));
        return text::noCrossingText(column.kind == ColumnKind::CrossingRising ? c.risingReason : c.settingReason);
    }
    case ColumnKind::MoonRise:
    case ColumnKind::MoonSet:
        return moonEventToolTip(row, column);
    case ColumnKind::SolarTerm:
        // The solar term's apparent longitude, as stored in the term, fills the degrees.
        return row.term ? QStringLiteral("太陽の視黄経 %1°").arg(row.term->longitude) : QString();
    case ColumnKind::MoonAge:
    case ColumnKind::MoonPhase:
    case ColumnKind::Date:
    case ColumnKind::SunriseAzimuth:
    case ColumnKind::SunsetAzimuth:
        // These columns have no tool tip and return an empty string.
        break;
    }
    return {};
}

}  // namespace horizontab::period
