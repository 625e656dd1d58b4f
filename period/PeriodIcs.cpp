/*
 * Builds an iCalendar file from a period table. Sunrise, sunset and solar-term events come from
 * the table's rows, and moon phases from input.phases. Each is kept only if its bit in input.kinds
 * is set, and the bit index equals the position of its key in kKeys. The events are stable-sorted
 * by start, then written after a VCALENDAR header, one VEVENT each. Every content line passes
 * through folded, which adds the CRLF. UIDs are built from the kind, the date and, for sun events,
 * the place, so the same event gets the same UID in every export.
 */
#include "period/PeriodIcs.h"

#include "core/NumberServices.h"
#include "text/Formats.h"
#include "text/ZoneClock.h"

#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cmath>

namespace horizontab::period {

namespace {

// The position of each key is its bit in IcsEventKinds. addSunEvents indexes this array by
// IcsEventKind, and parseIcsEventKinds maps words to bits by it, so its order must match that
// enum.
constexpr std::array<const char*, 4> kKeys = {"sunrise", "sunset", "solar_terms", "moon_phases"};

// The longest line before folding, in octets, without its CRLF.
constexpr qsizetype kLineOctets = 75;

// A TEXT value: backslash, semicolon, comma and line feed escaped.
QString escaped(QString value)
{
    // The backslash is escaped first. Otherwise the backslashes added for ; , and line feeds would
    // be doubled again.
    return value.replace(QLatin1String("\\"), QLatin1String("\\\\"))
        .replace(QLatin1String(";"), QLatin1String("\\;"))
        .replace(QLatin1String(","), QLatin1String("\\,"))
        .replace(QLatin1String("\n"), QLatin1String("\\n"));
}

// One content line, folded: a break goes before a character that would pass the 75th octet,
// never inside a UTF-8 sequence, and the next line starts with a space.
QByteArray folded(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    QByteArray out;
    qsizetype lineOctets = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        qsizetype length = 1;
        // UTF-8 continuation bytes (10xxxxxx) join the lead byte, so a character such as 日 counts
        // as one unit of 3 octets and is never split.
        while (i + length < bytes.size() && (static_cast<unsigned char>(bytes[i + length]) & 0xC0) == 0x80) {
            ++length;
        }
        if (lineOctets + length > kLineOctets) {
            out += "\r\n ";
            // The continuation line's leading space counts as one octet, leaving at most 74 octets
            // of content on each folded line.
            lineOctets = 1;
        }
        out += bytes.mid(i, length);
        lineOctets += length;
        i += length;
    }
    return out + "\r\n";
}

QString utcText(const QDateTime& moment)
{
    // DTSTART and DTSTAMP are written in UTC with the Z suffix, so no time zone component is
    // needed.
    return moment.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

QString compactDate(const almanac::CivilDate& date)
{
    // For example, 2024-03-20 becomes 20240320, for use inside UIDs.
    return text::isoDate(date).remove(QLatin1Char('-'));
}

// Where the events are: 35.6600N139.7400E, the same text for the same place.
QString placeId(const almanac::Observer& observer)
{
    const auto part = [](double value, char positive, char negative) {
        // The absolute value with four decimals plus a hemisphere letter. For example, latitude
        // -33.86 gives 33.8600S.
        return QString::fromStdString(formatNumber(std::fabs(value), "0.0000")) + QLatin1Char(value < 0 ? negative : positive);
    };
    return part(observer.latitude, 'N', 'S') + part(observer.longitude, 'E', 'W');
}

struct Event {
    QDateTime start;
    QString uid;
    QString summary;
    // Solar terms and moon phases set this false, so they get no LOCATION or GEO line.
    bool atPlace = true;
};

QDateTime minuteMoment(const almanac::CivilDate& date, int hour, int minute)
{
    // momentOf takes fractional hours. For example, hour 12 and minute 6 pass as 12.1.
    return text::ZoneClock::momentOf(date, hour + minute / 60.0);
}

void addSunEvents(std::vector<Event>& events, const IcsInput& input, const QString& where)
{
    const almanac::Observer& observer = input.table->observer;
    for (const almanac::PeriodRow& row : input.table->rows) {
        const almanac::SunDay& day = row.day;
        const auto add = [&](IcsEventKind kind, const std::optional<almanac::RiseSet>& event, const char* name) {
            // Skipped when the kind is not chosen, the event is absent, or the time lies outside
            // the writable years.
            if (!input.kinds.test(static_cast<std::size_t>(kind)) || !event || !almanac::isWithinYears(day.date, event->hours)) {
                return;
            }
            // Cut to the second, as every table and text of the program writes it.
            const almanac::ClockTime t = almanac::toClockTime(day.date, event->hours);
            // For example, the UID is sunrise-20240320-35.6600N139.7400E@horizontab, with the
            // row's date and the place id.
            events.push_back({text::ZoneClock::momentOf(t.date, t.hour + t.minute / 60.0 + t.second / 3600.0),
                QStringLiteral("%1-%2-%3@horizontab").arg(QLatin1String(kKeys[static_cast<std::size_t>(kind)]),
                    compactDate(day.date), placeId(observer)),
                QStringLiteral("%1（%2）").arg(QString::fromUtf8(name), where)});
        };
        add(IcsEventKind::Sunrise, day.sunrise, "日の出");
        add(IcsEventKind::Sunset, day.sunset, "日の入り");
        if (input.kinds.test(static_cast<std::size_t>(IcsEventKind::SolarTerm)) && row.term) {
            // A solar term's UID holds only its year and longitude, not the place, so it is the
            // same for every place.
            events.push_back({minuteMoment(row.term->date, row.term->hour, row.term->minute),
                QStringLiteral("solar-term-%1-%2@horizontab").arg(row.term->date.year).arg(row.term->longitude),
                QString::fromUtf8(row.term->name.data(), static_cast<qsizetype>(row.term->name.size())), false});
        }
    }
}

void addPhases(std::vector<Event>& events, const IcsInput& input)
{
    if (!input.kinds.test(static_cast<std::size_t>(IcsEventKind::MoonPhase))) {
        return;
    }
    for (const almanac::PhaseMoment& p : input.phases) {
        const std::string_view name = almanac::principalPhaseName(p.phase);
        // The UID uses the phase's enum value and its JST date.
        events.push_back({minuteMoment(p.minute.date, p.minute.hour, p.minute.minute),
            QStringLiteral("moon-phase-%1-%2@horizontab").arg(compactDate(p.minute.date)).arg(static_cast<int>(p.phase)),
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), false});
    }
}

}  // namespace

QStringList icsEventKeys()
{
    QStringList keys;
    for (const char* key : kKeys) {
        keys << QString::fromLatin1(key);
    }
    return keys;
}

IcsEventKinds defaultIcsEventKinds()
{
    return IcsEventKinds().set(static_cast<std::size_t>(IcsEventKind::Sunrise))
        .set(static_cast<std::size_t>(IcsEventKind::Sunset))
        .set(static_cast<std::size_t>(IcsEventKind::SolarTerm));
}

std::optional<IcsEventKinds> parseIcsEventKinds(const QString& list)
{
    IcsEventKinds kinds;
    const QStringList keys = icsEventKeys();
    for (const QString& word : list.split(QLatin1Char(','))) {
        // Any word that is not a key makes the whole list invalid. An empty list splits to one
        // empty word and returns nullopt too. A repeated word just sets the same bit again.
        const qsizetype index = keys.indexOf(word.trimmed());
        if (index < 0) {
            return std::nullopt;
        }
        kinds.set(static_cast<std::size_t>(index));
    }
    return kinds;
}

std::vector<almanac::PhaseMoment> phasesOfTable(const almanac::PeriodTable& table)
{
    std::vector<almanac::PhaseMoment> phases;
    if (table.rows.empty()) {
        return phases;
    }
    const almanac::CivilDate first = table.rows.front().day.date;
    const almanac::CivilDate last = table.rows.back().day.date;
    const long long from = almanac::daysSinceUnixEpoch(first);
    const long long to = almanac::daysSinceUnixEpoch(last);
    // Every year from the first row's to the last row's is searched, so a table crossing the new
    // year gets phases from both. Day numbers keep only those within the inclusive range.
    for (int year = first.year; year <= last.year; ++year) {
        for (const almanac::PhaseMoment& p : almanac::moonPhasesOfYear(year)) {
            const long long day = almanac::daysSinceUnixEpoch(p.minute.date);
            if (day >= from && day <= to) {
                phases.push_back(p);
            }
        }
    }
    return phases;
}

QByteArray periodIcs(const IcsInput& input)
{
    const almanac::Observer& observer = input.table->observer;
    // An empty place name is replaced by the coordinates in every summary, LOCATION and the
    // calendar's name.
    const QString where = input.placeName.isEmpty() ? text::coordinatesText(observer.longitude, observer.latitude)
                                                    : input.placeName;
    std::vector<Event> events;
    addSunEvents(events, input, where);
    addPhases(events, input);
    // A stable sort keeps equal starts in insertion order: each row's sunrise, sunset and term,
    // then all phases after the sun events.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.start < b.start; });

    // GEO takes latitude then longitude, separated by a semicolon, unlike placeId's order of
    // letters.
    const QString geo = QStringLiteral("GEO:%1;%2").arg(QString::fromStdString(formatNumber(observer.latitude, "0.0000")),
        QString::fromStdString(formatNumber(observer.longitude, "0.0000")));
    const QStringList head{QStringLiteral("BEGIN:VCALENDAR"), QStringLiteral("VERSION:2.0"),
        QStringLiteral("PRODID:-//HORIZONTAB//horizontab//JA"), QStringLiteral("CALSCALE:GREGORIAN"),
        QStringLiteral("METHOD:PUBLISH"), QStringLiteral("X-WR-CALNAME:") + escaped(QStringLiteral("日の出入り（%1）").arg(where))};
    QByteArray out;
    for (const QString& line : head) {
        out += folded(line);
    }
    // One DTSTAMP, taken from input.stamp, serves all events.
    const QString stamp = utcText(input.stamp);
    for (const Event& event : events) {
        out += folded(QStringLiteral("BEGIN:VEVENT"));
        out += folded(QStringLiteral("UID:") + event.uid);
        out += folded(QStringLiteral("DTSTAMP:") + stamp);
        out += folded(QStringLiteral("DTSTART:") + utcText(event.start));
        out += folded(QStringLiteral("SUMMARY:") + escaped(event.summary));
        if (event.atPlace) {
            out += folded(QStringLiteral("LOCATION:") + escaped(where));
            out += folded(geo);
        }
        out += folded(QStringLiteral("TRANSP:TRANSPARENT"));
        out += folded(QStringLiteral("END:VEVENT"));
    }
    out += folded(QStringLiteral("END:VCALENDAR"));
    return out;
}

bool saveIcs(const QByteArray& bytes, const QString& path, QString* error)
{
    QSaveFile file(path);
    // As in savePeriodCsv, the file is committed only after a full write, so an existing file
    // stays as it was on failure.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written && error) {
        *error = QStringLiteral("iCalendar ファイルを保存できませんでした。\n%1\n%2").arg(path, file.errorString());
    }
    return written;
}

}  // namespace horizontab::period
