// `day --tz`: the events of the zone's calendar day on its clock, across summer time and far
// from Japan; and the zones and formats it refuses.

#include "HorizontabProcess.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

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
