// `day --tz`: the events of the zone's calendar day on its clock, across summer time and far
// from Japan; and the zones and formats it refuses.

#include "HorizontabProcess.h"

#include "almanac/SunDay.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using horizontab::almanac::CivilDate;

using horizontab::clitest::parsedJson;
using horizontab::clitest::runHorizontab;

const QStringList kLondon = {"day", "--lon", "-0.1276", "--lat", "51.5072", "--format", "json"};
const QStringList kLosAngeles = {"day", "--lon", "-118.2437", "--lat", "34.0522", "--format", "json"};
const QStringList kTokyo = {"day", "--lon", "139.74", "--lat", "35.66", "--format", "json"};

QJsonObject day(const QStringList& arguments)
{
    const auto run = runHorizontab(arguments);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return parsedJson(run).object();
}

QDateTime instant(const QJsonValue& iso)
{
    return QDateTime::fromString(iso.toString(), Qt::ISODate);
}

struct ZoneCase {
    QStringList place;
    const char* zone;
    const char* date;
    const char* offset;  // of sunrise and sunset
};

// Near its own longitude a zone's day is the place's day: the same moments as in JST, now
// written on the zone's clock, on the zone's date, with the day's real length.
TEST(TimeZone, WritesThePlacesDayOnTheZonesClock)
{
    const ZoneCase cases[] = {
        {kLondon, "Europe/London", "2025-03-30", "+01:00"},  // the clocks go forward at 01:00
        {kLondon, "Europe/London", "2025-10-26", "+00:00"},  // and back at 02:00
        {kLondon, "Europe/London", "2025-06-21", "+01:00"},
        {kLosAngeles, "America/Los_Angeles", "2025-03-09", "-07:00"},
        {kLosAngeles, "America/Los_Angeles", "2025-12-21", "-08:00"},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.date);
        const QJsonObject jst = day(c.place + QStringList{"--date", c.date});
        const QJsonObject zoned = day(c.place + QStringList{"--date", c.date, "--tz", c.zone});
        EXPECT_EQ(zoned["date"].toString(), c.date);
        for (const char* event : {"sunrise", "sunset"}) {
            const QString time = zoned[event]["time"].toString();
            EXPECT_TRUE(time.startsWith(c.date) && time.endsWith(c.offset)) << time.toStdString();
            EXPECT_EQ(instant(zoned[event]["time"]), instant(jst[event]["time"])) << time.toStdString();
        }
        EXPECT_EQ(zoned["day_length_seconds"], jst["day_length_seconds"]);
        EXPECT_EQ(instant(zoned["transit"]["time"]), instant(jst["transit"]["time"]));
        EXPECT_EQ(zoned["window"], jst["window"]);
    }
}

TEST(TimeZone, TakesTheEventsOfTheZonesCalendarDayFarFromThePlace)
{
    // Tokyo's day seen from Los Angeles: its sunset at about 02:30 and the next sunrise at
    // about 12:30 fall on the same Los Angeles date, in that order, so the day has no length.
    const QJsonObject zoned = day(kTokyo + QStringList{"--date", "2025-06-21", "--tz", "America/Los_Angeles"});
    const QDateTime start = QDateTime::fromString("2025-06-21T00:00:00-07:00", Qt::ISODate);
    const QDateTime end = start.addDays(1);
    for (const char* event : {"sunrise", "sunset"}) {
        const QDateTime t = instant(zoned[event]["time"]);
        EXPECT_TRUE(t >= start && t < end) << zoned[event]["time"].toString().toStdString();
    }
    EXPECT_LT(instant(zoned["sunset"]["time"]), instant(zoned["sunrise"]["time"]));
    EXPECT_TRUE(zoned["day_length"].isNull() && zoned["day_length_seconds"].isNull());
    // The sunrise is Tokyo's of 22 June JST.
    const QJsonObject next = day(kTokyo + QStringList{"--date", "2025-06-22"});
    EXPECT_EQ(instant(zoned["sunrise"]["time"]), instant(next["sunrise"]["time"]));
    for (const QJsonValue& event : zoned["events"].toArray()) {
        for (const char* key : {"rising", "setting"}) {
            const QDateTime t = instant(event[key]);
            EXPECT_TRUE(event[key].isNull() || (t >= start && t < end)) << event[key].toString().toStdString();
        }
    }
}

// A day's moments by kind ("sunrise", "transit", "sunset", "rising 0" … "setting 5" for the
// crossings in the almanac's order), as milliseconds since the epoch.
using Moments = std::map<std::string, std::vector<qint64>>;

qint64 startOfDay(const CivilDate& date, const QTimeZone& zone)
{
    return QDateTime(QDate(date.year, date.month, date.day), QTime(0, 0), zone).toMSecsSinceEpoch();
}

// The moments of the place's own days (each 24 hours about its meridian, computed for its JST
// date) from `start` up to `end`, with the dates, as days from `date`, they come from.
Moments placeMomentsWithin(const horizontab::almanac::Observer& observer, const CivilDate& date, qint64 start, qint64 end,
    std::set<int>& fromDays)
{
    Moments moments;
    for (int offset = -3; offset <= 3; ++offset) {
        const CivilDate d = horizontab::almanac::addDays(date, offset);
        const horizontab::almanac::SunDay day = horizontab::almanac::computeSunDay(observer, d);
        const auto add = [&](const std::string& kind, std::optional<double> hours) {
            const qint64 at = hours ? startOfDay(d, QTimeZone(9 * 3600)) + std::llround(*hours * 3'600'000) : 0;
            if (hours && at >= start && at < end) {
                moments[kind].push_back(at);
                fromDays.insert(offset);
            }
        };
        add("sunrise", day.sunrise ? std::optional(day.sunrise->hours) : std::nullopt);
        add("transit", day.transit ? std::optional(day.transit->hours) : std::nullopt);
        add("sunset", day.sunset ? std::optional(day.sunset->hours) : std::nullopt);
        for (std::size_t i = 0; i < day.crossings.size(); ++i) {
            add("rising " + std::to_string(i), day.crossings[i].rising);
            add("setting " + std::to_string(i), day.crossings[i].setting);
        }
    }
    return moments;
}

// What `day --tz` gives, by the same kinds.
Moments writtenMoments(const QJsonObject& day)
{
    Moments moments;
    const auto add = [&](const std::string& kind, const QJsonValue& time) {
        if (!time.isNull()) {
            moments[kind].push_back(instant(time).toMSecsSinceEpoch());
        }
    };
    for (const char* kind : {"sunrise", "transit", "sunset"}) {
        add(kind, day[kind].isNull() ? QJsonValue() : day[kind]["time"]);
    }
    const QJsonArray events = day["events"].toArray();
    for (qsizetype i = 0; i < events.size(); ++i) {
        EXPECT_NEAR(events[i]["altitude"].toDouble(), horizontab::almanac::kCrossingAltitudes[static_cast<std::size_t>(i)], 1e-3);
        add("rising " + std::to_string(i), events[i]["rising"]);
        add("setting " + std::to_string(i), events[i]["setting"]);
    }
    return moments;
}

// A zone's calendar day holds the moments of the place's days that fall inside it, wherever
// they come from, and no other: the first of each rising and the last of each setting where
// it holds two (the hour a 25-hour day has twice).
TEST(TimeZone, TheZonesDayHoldsExactlyTheMomentsInsideIt)
{
    const struct {
        double longitude;
        double latitude;
        const char* zone;
        CivilDate date;
        int hours;                // the zone day's length
        std::set<int> fromDays;   // the place's days it takes moments from
    } cases[] = {
        // UTC+14 at 170° W: 26 hours from the place's mean time. The astronomical dusk just
        // after its midnight is that of the place's day two dates before.
        {-170, 55, "Pacific/Kiritimati", {2025, 5, 4}, 24, {-2, -1}},
        // Clocks back: the sunset and the dusks of its 25th hour are the place's next day's and
        // the zone day's last; a day of 24 hours would give those of a day before.
        {150, 30, "America/Los_Angeles", {2025, 11, 2}, 25, {0, 1}},
        // Clocks forward: the evening golden hour begins half an hour before its first
        // midnight and half an hour after its last, which a day of 24 hours would take in.
        {150, 30, "America/Los_Angeles", {2025, 3, 9}, 23, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.date.month) + "-" + std::to_string(c.date.day));
        const QTimeZone zone(c.zone);
        const qint64 start = startOfDay(c.date, zone);
        const qint64 end = startOfDay(horizontab::almanac::addDays(c.date, 1), zone);
        ASSERT_EQ(end - start, c.hours * 3'600'000LL);
        std::set<int> fromDays;
        Moments expected = placeMomentsWithin({c.longitude, c.latitude, 0}, c.date, start, end, fromDays);
        EXPECT_EQ(fromDays, c.fromDays);
        for (auto& [kind, moments] : expected) {
            std::sort(moments.begin(), moments.end());
            moments = {kind.rfind("setting", 0) == 0 || kind == "sunset" ? moments.back() : moments.front()};
        }

        const QString date = QString::asprintf("%04d-%02d-%02d", c.date.year, c.date.month, c.date.day);
        const Moments written = writtenMoments(day({"day", "--lon", QString::number(c.longitude), "--lat",
            QString::number(c.latitude), "--date", date, "--tz", c.zone, "--format", "json"}));
        std::set<std::string> kinds;
        for (const Moments& m : {expected, written}) {
            for (const auto& entry : m) {
                kinds.insert(entry.first);
            }
        }
        for (const std::string& kind : kinds) {
            const auto want = expected.find(kind);
            const auto got = written.find(kind);
            if (want == expected.end() || got == written.end()) {
                ADD_FAILURE() << kind << (got == written.end() ? " is missing" : " is written, but none falls inside the day");
                continue;
            }
            // Written cut to the second.
            EXPECT_LT(std::abs(got->second.front() - want->second.front()), 2000) << kind;
        }
    }
}

TEST(TimeZone, TextSaysTheZoneAndKeepsTheMoonInJst)
{
    const auto run = runHorizontab(
        {"day", "--lon", "-0.1276", "--lat", "51.5072", "--date", "2025-10-26", "--tz", "Europe/London"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString out = QString::fromUtf8(run.out);
    EXPECT_TRUE(out.contains(QStringLiteral("時刻は Europe/London の時刻\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("月（日本標準時の日付と時刻）\n")));
    const QJsonObject zoned = day(kLondon + QStringList{"--date", "2025-10-26", "--tz", "Europe/London"});
    EXPECT_TRUE(out.contains(zoned["sunrise"]["time"].toString().mid(11, 8))) << out.toStdString();
}

TEST(TimeZone, RefusesAnUnknownZoneAndTheJstOnlyOutputs)
{
    const std::pair<QStringList, const char*> cases[] = {
        {{"--tz", "Mars/Olympus_Mons"}, "horizontab: unknown time zone: Mars/Olympus_Mons (give an IANA name"},
        {{"--tz", "../../../etc/passwd"}, "horizontab: unknown time zone: ../../../etc/passwd"},
        {{"--tz", ""}, "horizontab: unknown time zone: "},
        {{"--tz", "UTC", "--format", "csv"}, "horizontab: table and CSV are written in Japan Standard Time"},
    };
    for (const auto& [arguments, error] : cases) {
        const auto run = runHorizontab(QStringList{"day", "--lon", "139.74", "--lat", "35.66"} + arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(error))) << run.err.toStdString();
        EXPECT_EQ(run.out, "");
    }
    const auto table = runHorizontab({"table", "--place", "札幌", "--year", "2025", "--tz", "Asia/Tokyo"});
    EXPECT_EQ(table.status, 2);
    EXPECT_TRUE(table.err.startsWith("horizontab: table and CSV are written in Japan Standard Time"));
}

// Local mean time before a zone's first rule has an offset with seconds. JSON stays RFC 3339
// (offsets of whole minutes) and names the very moment; the text gives the offset in full.
TEST(TimeZone, AnOffsetWithSecondsIsFullInTextAndWholeMinutesInJson)
{
    const std::pair<QStringList, const char*> days[] = {
        {{"--lon", "4.8952", "--lat", "52.3702", "--date", "1930-06-01"}, "Europe/Amsterdam"},  // +01:19:32
        {{"--lon", "-10.8", "--lat", "6.3", "--date", "1960-01-01"}, "Africa/Monrovia"},      // -00:44:30
        {{"--lon", "139.74", "--lat", "35.66", "--date", "1880-06-21"}, "Asia/Tokyo"},        // +09:18:59
    };
    const QRegularExpression rfc3339("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$");
    for (const auto& [place, zone] : days) {
        SCOPED_TRACE(zone);
        const QJsonObject jst = day(QStringList{"day", "--format", "json"} + place);
        const QJsonObject zoned = day(QStringList{"day", "--format", "json", "--tz", zone} + place);
        for (const char* event : {"sunrise", "sunset"}) {
            const QString time = zoned[event]["time"].toString();
            EXPECT_TRUE(rfc3339.match(time).hasMatch()) << time.toStdString();
            EXPECT_EQ(instant(zoned[event]["time"]), instant(jst[event]["time"])) << time.toStdString();
        }
    }

    const QStringList next = {"next", "sunrise", "--lon", "4.8952", "--lat", "52.3702", "--after", "1930-06-01T00:00:00Z",
        "--tz", "Europe/Amsterdam"};
    const auto text = runHorizontab(next);
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains("1930-06-01T04:44:18+01:19:32\n")) << text.out.toStdString();
    const QJsonObject json = parsedJson(runHorizontab(next + QStringList{"--format", "json"})).object();
    EXPECT_EQ(json["time"], "1930-06-01T04:44:46+01:20");
    EXPECT_EQ(instant(json["time"]), QDateTime::fromString("1930-06-01T03:24:46Z", Qt::ISODate));
}

}  // namespace
