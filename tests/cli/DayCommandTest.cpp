// `horizontab day`: its JSON against the worked Tokyo example, the almanac and the main
// window's own texts; its text summary.

#include "HorizontabProcess.h"

#include "almanac/SunDay.h"
#include "core/NumberServices.h"
#include "places/PlaceIndex.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdlib>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using namespace horizontab;
using clitest::parsedJson;
using clitest::runHorizontab;

const QStringList kDayKeys = {"input", "place", "date", "window", "sunrise", "sunset", "transit", "notes",
    "day_length", "day_length_seconds", "polar", "events", "warnings", "moon"};

// The keys of the lines indented by `indent` blanks, in the order written.
QStringList keysAtIndent(const QByteArray& text, int indent)
{
    const QRegularExpression key(QStringLiteral("^ {%1}\"([^\"]+)\":").arg(indent));
    QStringList keys;
    for (const QByteArray& line : text.split('\n')) {
        const QRegularExpressionMatch match = key.match(QString::fromUtf8(line));
        if (match.hasMatch()) {
            keys << match.captured(1);
        }
    }
    return keys;
}

QJsonObject dayJson(const QStringList& arguments)
{
    const clitest::ProcessResult run = runHorizontab(QStringList{"day", "--format", "json"} + arguments);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains("nan") || run.out.contains("inf"));
    return parsedJson(run).object();
}

QString iso(const almanac::CivilDate& date, double hours)
{
    const almanac::ClockTime t = almanac::toClockTime(date, hours);
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d+09:00", t.date.year, t.date.month, t.date.day, t.hour,
        t.minute, t.second);
}

// The main window's "27時05分12秒" for `date` as the ISO moment it means: 03:05:12 of the next day.
QString isoOfWindowTime(const almanac::CivilDate& date, const QString& text)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)時(\\d+)分(\\d+)秒$")).match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    const int hours = m.captured(1).toInt();
    const almanac::CivilDate day = almanac::addDays(date, hours / 24);
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d+09:00", day.year, day.month, day.day, hours % 24,
        m.captured(2).toInt(), m.captured(3).toInt());
}

QJsonValue isoOrNull(const almanac::CivilDate& date, const std::optional<double>& hours)
{
    return hours ? QJsonValue(iso(date, *hours)) : QJsonValue(QJsonValue::Null);
}

// Every value that comes from the almanac, against computeSunDay for the same inputs.
void expectAlmanacDay(const QJsonObject& json, const almanac::SunDay& day)
{
    const auto expectRiseSet = [&](const QJsonValue& value, const std::optional<almanac::RiseSet>& event) {
        ASSERT_EQ(value.isNull(), !event.has_value());
        if (event) {
            const QJsonObject o = value.toObject();
            EXPECT_EQ(o["time"].toString(), iso(day.date, event->hours));
            EXPECT_NEAR(o["azimuth"].toDouble(), event->azimuth, 0.00005 + 1e-9);
        }
    };
    expectRiseSet(json["sunrise"], day.sunrise);
    expectRiseSet(json["sunset"], day.sunset);

    ASSERT_EQ(json["transit"].isNull(), !day.transit.has_value());
    if (day.transit) {
        const QJsonObject transit = json["transit"].toObject();
        EXPECT_EQ(transit["time"].toString(), iso(day.date, day.transit->hours));
        EXPECT_NEAR(transit["altitude"].toDouble(), day.transit->altitude, 0.00005 + 1e-9);
        EXPECT_EQ(transit["direction"].toString(), day.transit->northOfZenith ? "north" : "south");
    }

    if (day.dayLengthHours) {
        const long seconds = static_cast<long>(std::floor(*day.dayLengthHours * 3600));
        EXPECT_EQ(json["day_length"].toString(),
            QString::asprintf("%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60));
        EXPECT_EQ(json["day_length_seconds"].toInteger(), seconds);
    } else {
        EXPECT_TRUE(json["day_length"].isNull());
        EXPECT_TRUE(json["day_length_seconds"].isNull());
    }

    const QJsonArray events = json["events"].toArray();
    const char* const names[] = {"天文薄明", "航海薄明", "明六ツ・暮六ツ", "常用薄明", "高度−4°", "高度+6°"};
    const double altitudes[] = {-18.0, -12.0, -7.3611, -6.0, -4.0, 6.0};
    const std::pair<const char*, const char*> keys[] = {{"astronomical_dawn", "astronomical_dusk"},
        {"nautical_dawn", "nautical_dusk"}, {"akemutsu", "kuremutsu"}, {"civil_dawn", "civil_dusk"},
        {"morning_blue_hour_end", "evening_blue_hour_start"}, {"morning_golden_hour_end", "evening_golden_hour_start"}};
    ASSERT_EQ(events.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const QJsonObject e = events[i].toObject();
        EXPECT_EQ(e.keys().size(), 6);
        EXPECT_DOUBLE_EQ(e["altitude"].toDouble(), altitudes[i]);
        EXPECT_EQ(e["name"].toString(), QString::fromUtf8(names[i]));
        EXPECT_EQ(e["rising_key"].toString(), keys[i].first);
        EXPECT_EQ(e["setting_key"].toString(), keys[i].second);
        EXPECT_EQ(e["rising"], isoOrNull(day.date, day.crossings[static_cast<std::size_t>(i)].rising));
        EXPECT_EQ(e["setting"], isoOrNull(day.date, day.crossings[static_cast<std::size_t>(i)].setting));
    }
}

QStringList fixtureLines(const char* name)
{
    QFile file(QStringLiteral(HORIZONTAB_FIXTURES "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

TEST(DayJson, TokyoIsTheWorkedExampleInTheGivenOrderWithTheAlmanacsDay)
{
    const clitest::ProcessResult run =
        runHorizontab({"day", "--lon", "139.74", "--lat", "35.66", "--date", "2024-03-20", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(keysAtIndent(run.out, 2), kDayKeys);
    const QByteArray window = run.out.mid(run.out.indexOf("\"window\""), run.out.indexOf("\"sunrise\"") - run.out.indexOf("\"window\""));
    QStringList windowKeys;
    for (int n = 6; n <= 22; ++n) {
        windowKeys << QStringLiteral("Text%1").arg(n);
    }
    windowKeys << "Label32" << "Label33" << "Label34" << "list" << "messages";
    EXPECT_EQ(keysAtIndent(window, 4), windowKeys);

    const QJsonObject day = parsedJson(run).object();
    EXPECT_EQ(day["input"].toObject(), (QJsonObject{{"lon", 139.74}, {"lat", 35.66}, {"year", 2024},
                                           {"month", 3}, {"day", 20}, {"elevation_m", 0}}));
    EXPECT_EQ(day["place"].toObject(), (QJsonObject{{"name", QJsonValue::Null}, {"lon", 139.74}, {"lat", 35.66}}));
    EXPECT_EQ(day["date"].toString(), "2024-03-20");

    // Every text of the worked example, character for character.
    const QJsonObject texts = day["window"].toObject();
    const std::pair<const char*, const char*> fields[] = {{"Text6", "2460389.625"}, {"Text7", "9.73"},
        {"Text8", "359.996126"}, {"Text9", "-0.001541"}, {"Text10", "-7.440384"}, {"Text11", "5時44分38秒"},
        {"Text12", "359.758820"}, {"Text13", "90.972663"}, {"Text14", "268.786107"}, {"Text15", "11時49分"},
        {"Text16", "17時52分50秒"}, {"Text17", "0.219784"}, {"Text18", "91.116016"}, {"Text19", "91.335796"},
        {"Text20", "0.995861"}, {"Text21", "54.2373"}, {"Text22", "-54.4401"}, {"Label32", " 20日 12時"},
        {"Label33", " 20日 0時"},
        {"Label34", "(太陽高度が1日中 -0.851°未満あるいは以上の場合、日の出日の入りはありません)"}};
    for (const auto& [control, text] : fields) {
        EXPECT_EQ(texts[control].toString(), QString::fromUtf8(text)) << control;
    }
    QStringList list;
    for (const QJsonValue& line : texts["list"].toArray()) {
        list << line.toString();
    }
    EXPECT_EQ(list, fixtureLines("tokyo-2024-03-20-list.txt"));
    EXPECT_EQ(texts["messages"].toArray(), QJsonArray());

    // The almanac's own sun: the IAU model puts the sunset a second after the window's.
    EXPECT_EQ(day["sunrise"].toObject()["time"].toString(), "2024-03-20T05:44:38+09:00");
    EXPECT_EQ(day["sunset"].toObject()["time"].toString(), "2024-03-20T17:52:51+09:00");
    EXPECT_TRUE(day["polar"].isNull());
    EXPECT_EQ(day["notes"].toObject(), QJsonObject());
    EXPECT_EQ(day["warnings"].toArray(), QJsonArray());
    expectAlmanacDay(day, almanac::computeSunDay({139.74, 35.66, 0}, {2024, 3, 20}));
}

struct Place {
    const char* lon;
    const char* lat;
    almanac::CivilDate date;
};

// Seconds between two ISO 8601 date-times.
qint64 secondsBetween(const QString& a, const QString& b)
{
    return QDateTime::fromString(a, Qt::ISODate).secsTo(QDateTime::fromString(b, Qt::ISODate));
}

// Far from Japan a moment falls on the JST day before or after; the window counts past 24 h.
// The almanac's sun and the window's agree within a second or two, on the same JST date (a
// few more beyond 60 degrees of latitude, where the sun rises slowly).
TEST(DayJson, SunriseAndSunsetAreTheWindowsMomentsOnTheirOwnJstDate)
{
    const Place places[] = {{"-122.42", "37.77", {2024, 3, 20}}, {"-0.1276", "51.5072", {2024, 12, 21}},
        {"-157.86", "21.31", {2024, 7, 1}}, {"151.2093", "-33.8688", {2024, 6, 21}},
        {"-179.5", "-10", {2024, 9, 9}}, {"10", "-65", {2024, 12, 1}}};
    for (const Place& p : places) {
        SCOPED_TRACE(std::string(p.lon) + " " + p.lat);
        const QString date = QString::asprintf("%04d-%02d-%02d", p.date.year, p.date.month, p.date.day);
        const QJsonObject day = dayJson({"--lon", p.lon, "--lat", p.lat, "--date", date});
        const QJsonObject window = day["window"].toObject();
        ASSERT_FALSE(window["Text11"].toString().isEmpty());
        const qint64 tolerance = std::fabs(textToNumber(p.lat)) > 60 ? 5 : 2;
        EXPECT_LE(std::abs(secondsBetween(day["sunrise"].toObject()["time"].toString(),
                      isoOfWindowTime(p.date, window["Text11"].toString()))), tolerance);
        EXPECT_LE(std::abs(secondsBetween(day["sunset"].toObject()["time"].toString(),
                      isoOfWindowTime(p.date, window["Text16"].toString()))), tolerance);
        expectAlmanacDay(day, almanac::computeSunDay({textToNumber(p.lon), textToNumber(p.lat), 0}, p.date));
    }
}

TEST(DayJson, MidnightSunHasNoSunriseAndTheWindowsMessage)
{
    const QJsonObject day = dayJson({"--lon", "18.96", "--lat", "69.65", "--date", "2024-06-21"});
    const almanac::SunDay expected = almanac::computeSunDay({18.96, 69.65, 0}, {2024, 6, 21});
    ASSERT_EQ(expected.polar, almanac::PolarState::MidnightSun);
    ASSERT_TRUE(expected.nextChange);
    EXPECT_EQ(day["polar"].toObject(),
        (QJsonObject{{"state", "midnight_sun"}, {"next_change", QString::asprintf("%04d-%02d-%02d",
            expected.nextChange->year, expected.nextChange->month, expected.nextChange->day)}}));
    EXPECT_TRUE(day["sunrise"].isNull());
    EXPECT_TRUE(day["day_length"].isNull());
    EXPECT_EQ(day["window"].toObject()["Text11"].toString(), "");
    EXPECT_FALSE(day["window"].toObject()["messages"].toArray().isEmpty());
    expectAlmanacDay(day, expected);
}

// At a pole the transit is null and the notes say why; a year far from ours carries the
// warning of its ΔT.
TEST(DayJson, NoTransitAtAPoleAndTheWarningOfAFarYear)
{
    const QJsonObject pole = dayJson({"--lon", "0", "--lat", "90", "--date", "2024-06-21"});
    EXPECT_TRUE(pole["transit"].isNull());
    EXPECT_EQ(pole["notes"].toObject()["transit"].toString(),
        "極点ではどの時角も同じ子午線の上にあるため、南中はありません");
    const QJsonObject past = dayJson({"--lon", "139.74", "--lat", "35.66", "--date", "0500-06-21"});
    EXPECT_EQ(past["warnings"].toArray(),
        QJsonArray{"この年の時刻は ΔT の不確かさのため±2分程度の誤差があります"});
}

TEST(DayJson, ElevationMovesTheAlmanacsSunriseButNotTheWindow)
{
    const QStringList tokyo = {"--lon", "139.74", "--lat", "35.66", "--date", "2024-03-20"};
    const QJsonObject sea = dayJson(tokyo);
    const QJsonObject summit = dayJson(tokyo + QStringList{"--elevation", "3776"});
    EXPECT_EQ(summit["input"].toObject()["elevation_m"].toDouble(), 3776);
    EXPECT_EQ(summit["window"], sea["window"]);
    EXPECT_LT(summit["sunrise"].toObject()["time"].toString(), sea["sunrise"].toObject()["time"].toString());
    expectAlmanacDay(summit, almanac::computeSunDay({139.74, 35.66, 3776}, {2024, 3, 20}));
}

TEST(DayJson, CoordinatesAreTheTextsTheMainWindowWouldBeGiven)
{
    // Full-width digits are passed on as typed, and read as the window reads them; `input`
    // holds them as numbers.
    const QStringList date = {"--date", "2024-03-20"};
    const QJsonObject fullWidth = dayJson(QStringList{"--lon", "１３９．７４", "--lat", "３５．６６"} + date);
    const QJsonObject ascii = dayJson(QStringList{"--lon", "139.74", "--lat", "35.66"} + date);
    EXPECT_EQ(fullWidth["input"], ascii["input"]);
    EXPECT_EQ(fullWidth["place"], ascii["place"]);
    EXPECT_EQ(fullWidth["window"], ascii["window"]);
    EXPECT_EQ(fullWidth["sunrise"], ascii["sunrise"]);

    // A place by name: named, and given to the window as the window writes a picked place.
    const QJsonObject named = dayJson(QStringList{"--place", "新宿"} + date);
    const places::Place& shinjuku = *places::bestMatches("新宿").front();
    EXPECT_EQ(named["place"].toObject()["name"].toString(), "東京都庁（新宿区）");
    const QString lon = QString::fromStdString(formatNumber(shinjuku.lon, "0.0000"));
    const QString lat = QString::fromStdString(formatNumber(shinjuku.lat, "0.0000"));
    EXPECT_EQ(named["input"].toObject()["lon"].toDouble(), lon.toDouble());
    EXPECT_EQ(named["input"].toObject()["lat"].toDouble(), lat.toDouble());
    QJsonObject byCoordinates = dayJson(QStringList{"--lon", lon, "--lat", lat} + date);
    QJsonObject place = byCoordinates["place"].toObject();
    place["name"] = "東京都庁（新宿区）";
    byCoordinates["place"] = place;
    EXPECT_EQ(named, byCoordinates);
}

// The moon object is the almanac's moon of the JST date: minutes rounded, none with its reason.
TEST(DayJson, TheMoonIsTheAlmanacsMoonOfTheJstDate)
{
    struct Case {
        almanac::CivilDate date;
        const char* rise;  // the ISO minute, or the reason
        const char* set;
    };
    const Case cases[] = {
        {{2024, 3, 20}, "2024-03-20T13:06+09:00", "2024-03-20T03:20+09:00"},
        {{2024, 3, 2}, "next_day", "2024-03-02T09:12+09:00"},
        {{2024, 3, 16}, "2024-03-16T09:20+09:00", "next_day"},
    };
    for (const Case& c : cases) {
        const QString date = QString::asprintf("%04d-%02d-%02d", c.date.year, c.date.month, c.date.day);
        const clitest::ProcessResult run = runHorizontab(
            {"day", "--lon", "139.7414", "--lat", "35.6581", "--date", date, "--format", "json"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QJsonObject moon = parsedJson(run).object()["moon"].toObject();
        const auto expectEvent = [&](const char* key, const char* expected) {
            const QString want = QString::fromUtf8(expected);
            if (want.contains('T')) {
                EXPECT_EQ(moon[key].toObject()["time"].toString(), want) << key;
                EXPECT_TRUE(moon[QString::fromUtf8(key) + "_reason"].isNull()) << key;
            } else {
                EXPECT_TRUE(moon[key].isNull()) << key;
                EXPECT_EQ(moon[QString::fromUtf8(key) + "_reason"].toString(), want) << key;
            }
        };
        expectEvent("rise", c.rise);
        expectEvent("set", c.set);
        EXPECT_EQ(moon["moment"].toString(), date + "T12:00+09:00");
        EXPECT_GE(moon["illumination"].toDouble(), 0);
        EXPECT_LE(moon["illumination"].toDouble(), 1);
        EXPECT_EQ(moon["next_full"].toString(), "2024-03-25T16:00+09:00");
    }
    const clitest::ProcessResult run =
        runHorizontab({"day", "--lon", "139.7414", "--lat", "35.6581", "--date", "2024-03-20", "--format", "json"});
    const QJsonObject moon = parsedJson(run).object()["moon"].toObject();
    EXPECT_EQ(moon["transit"].toObject()["time"].toString(), "2024-03-20T20:34+09:00");
    EXPECT_NEAR(moon["transit"].toObject()["altitude"].toDouble(), 77.09, 0.01);
    EXPECT_DOUBLE_EQ(moon["age"].toDouble(), 9.7);
    EXPECT_EQ(moon["phase"].toObject()["name"].toString(), "十三夜");
    EXPECT_EQ(moon["next_new"].toString(), "2024-04-09T03:21+09:00");
}

// The name of the moon at noon is the nearest of eight phases 45° of elongation apart, 新月
// at 0°. Through March 2025 (朔 2/28, 望 3/14, 朔 3/29), each date a good way from a boundary.
TEST(DayJson, TheMoonsPhaseIsNamedForTheNearestOfEight)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2025-03-03", "三日月"}, {"2025-03-07", "上弦"}, {"2025-03-10", "十三夜"}, {"2025-03-14", "満月"},
        {"2025-03-18", "十六夜"}, {"2025-03-22", "下弦"}, {"2025-03-26", "二十六夜"}, {"2025-03-29", "新月"},
    };
    for (const auto& [date, name] : cases) {
        const clitest::ProcessResult run = runHorizontab({"day", "--lon", "139.74", "--lat", "35.66", "--date", date, "--format", "json"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QJsonObject phase = parsedJson(run).object()["moon"].toObject()["phase"].toObject();
        const std::string written = phase["name"].toString().toStdString();
        EXPECT_EQ(written, name) << date << ": " << written << ", not " << name;
    }
}

TEST(DayText, TheMoonBlockFollowsTheSun)
{
    const clitest::ProcessResult run = runHorizontab({"day", "--lon", "18.9553", "--lat", "69.6492", "--date", "2025-01-12"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString text = QString::fromUtf8(run.out);
    const QStringList moon = text.mid(text.indexOf("\n月\n") + 3).split(QLatin1Char('\n'));
    EXPECT_TRUE(moon[0].startsWith("月の出") && moon[0].contains("なし（一日中地平線の上）")) << moon[0].toStdString();
    EXPECT_TRUE(moon[1].startsWith("南中") && moon[1].contains("高度")) << moon[1].toStdString();
    EXPECT_TRUE(moon[3].startsWith("月齢 ") && moon[3].contains("輝面比")) << moon[3].toStdString();
    EXPECT_TRUE(moon[4].startsWith("次の朔 2025-01-29 21:36")) << moon[4].toStdString();
}

TEST(DayText, SummaryInJapaneseWithThePlaceAndTheWindowsTimes)
{
    const clitest::ProcessResult run = runHorizontab({"day", "--place", "新宿", "--date", "2024-03-20"}, "en_US.UTF-8");
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines[0].startsWith("東京都庁（新宿区）　東経 139.6917°　北緯 35.6895°　標高 0 m")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], "2024-03-20（水）");
    EXPECT_TRUE(lines[2].startsWith("日の出") && lines[2].contains("05:44:50")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("南中"));
    EXPECT_TRUE(lines[4].startsWith("日の入り") && lines[4].contains("17:53:02")) << lines[4].toStdString();
    EXPECT_TRUE(run.out.contains("天文薄明 (−18度)"));
}

// Characters of East Asian ambiguous width that Japanese texts use: terminals draw them one
// column wide or two, as their user set them.
bool hasAmbiguousWidth(const QString& text)
{
    static const QString ambiguous = QStringLiteral("°′″―※×‐–—…§¨±´¶÷‘’“”†‡•‥№™←↑→↓⇒⇔∞∴≒≠≦≧○◎●◇◆□■△▲▽▼★☆─│");
    return std::any_of(text.begin(), text.end(), [](QChar c) { return ambiguous.contains(c); });
}

TEST(DayText, LinesUpInTerminalsThatDrawAmbiguousWidthNarrowOrWide)
{
    // Nothing before a line's last column may have an ambiguous width: an ordinary day, a
    // sunset only the full search finds beside missing crossings, a polar night.
    const QList<QStringList> days = {
        {"--place", "札幌", "--date", "2025-06-21"},
        {"--lon", "139.74", "--lat", "72", "--date", "2024-05-07"},
        {"--lon", "15.6", "--lat", "78.2", "--date", "2024-12-21"},
    };
    for (const QStringList& place : days) {
        const clitest::ProcessResult run = runHorizontab(QStringList{"day"} + place);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        for (const QString& line : QString::fromUtf8(run.out).split(QLatin1Char('\n'))) {
            const qsizetype lastColumn = line.lastIndexOf(QStringLiteral("  "));
            EXPECT_TRUE(lastColumn < 0 || !hasAmbiguousWidth(line.left(lastColumn))) << line.toStdString();
        }
    }
}

}  // namespace

// Far west of Japan the last day of 9999 reaches into 10000-01-01 JST, and far east the first
// day of year 1 begins on 0000-12-31 JST: such moments are null with their reason in JSON and
// the mark with its note in text, never a year of five digits or zero. The years' other
// moments stay.
TEST(DayEdgeYears, MomentsOutsideTheYearsAreNullWithTheirReasonOrMarked)
{
    const struct {
        QStringList arguments;
        const char* missing;  // a member that must be null for its reason
        const char* kept;     // one that must still be a time
    } cases[] = {
        {{"--lon", "-50", "--lat", "0", "--date", "9999-12-31"}, "sunset", "sunrise"},
        {{"--lon", "180", "--lat", "-60", "--date", "0001-01-01"}, "sunrise", "sunset"},
    };
    const QRegularExpression rfc3339("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\+09:00$");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const clitest::ProcessResult json = runHorizontab(QStringList{"day", "--format", "json"} + c.arguments);
        EXPECT_FALSE(json.out.contains("\"10000-") || json.out.contains("\"0000-"));
        const QJsonObject day = parsedJson(json).object();
        EXPECT_TRUE(day[c.missing]["time"].isNull());
        EXPECT_EQ(day[c.missing]["time_reason"].toString(), "outside_supported_years");
        EXPECT_TRUE(rfc3339.match(day[c.kept]["time"].toString()).hasMatch());
        for (const QJsonValue event : day["events"].toArray()) {
            for (const char* key : {"rising", "setting"}) {
                const QJsonValue time = event[key];
                EXPECT_TRUE(time.isNull() || rfc3339.match(time.toString()).hasMatch()) << key;
            }
        }

        const QString text = QString::fromUtf8(runHorizontab(QStringList{"day"} + c.arguments).out);
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("%1 +範囲外").arg(c.missing == QStringLiteral("sunset") ? "日の入り" : "日の出"))))
            << text.toStdString();
        EXPECT_TRUE(text.contains("範囲外：日本標準時で1年〜9999年の外になる時刻は表示しません。"));
        EXPECT_FALSE(text.contains("10000") || text.contains("0000-"));
    }
}
