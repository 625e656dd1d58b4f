// `next` and `now` at fixed moments (--after, --at), so that no result depends on the wall
// clock; `next --wait` ended at once and by a signal.

#include "HorizontabProcess.h"

#include "almanac/SunDay.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using horizontab::clitest::parsedJson;
using horizontab::clitest::runHorizontab;

const QStringList kTokyo = {"--lon", "139.74", "--lat", "35.66"};

QJsonObject json(const QStringList& arguments)
{
    const auto run = runHorizontab(arguments + QStringList{"--format", "json"});
    EXPECT_EQ(run.status, 0) << arguments.join(' ').toStdString() << run.err.toStdString();
    return parsedJson(run).object();
}

QJsonObject tokyoDay(const char* date)
{
    return json(QStringList{"day", "--date", date} + kTokyo);
}

QDateTime instant(const QJsonValue& iso)
{
    return QDateTime::fromString(iso.toString(), Qt::ISODate);
}

QString eventTime(const QJsonObject& day, const char* key)
{
    for (const QJsonValue& event : day["events"].toArray()) {
        for (const char* direction : {"rising", "setting"}) {
            if (event[QString::fromLatin1(direction) + "_key"].toString() == QLatin1String(key)) {
                return event[direction].toString();
            }
        }
    }
    return {};
}

struct NextCase {
    QStringList words;   // the event and options
    QString after;
    QString expected;    // the moment, as day writes it
};

TEST(Next, FindsTheFirstMomentAfterTheGivenOneWithTheSecondsToIt)
{
    const QJsonObject june21 = tokyoDay("2025-06-21");
    const QJsonObject june22 = tokyoDay("2025-06-22");
    const QString sunrise = june21["sunrise"]["time"].toString();
    const QString sunset = june21["sunset"]["time"].toString();
    // The moments are written cut to the second: the next one after a written sunrise is
    // that sunrise itself, a second later it is the next day's.
    const QString afterSunrise = instant(sunrise).addSecs(1).toString(Qt::ISODate);
    const NextCase cases[] = {
        {{}, "2025-06-21T00:00", sunrise},
        {{"sunset"}, sunrise, sunset},
        {{"sunrise"}, sunrise, sunrise},
        {{"sunrise"}, afterSunrise, june22["sunrise"]["time"].toString()},
        {{"transit"}, "2025-06-20T15:00:00Z", june21["transit"]["time"].toString()},
        {{"civil_dusk"}, "2025-06-21T12:00+09:00", eventTime(june21, "civil_dusk")},
        {{"astronomical_dawn"}, afterSunrise, eventTime(june22, "astronomical_dawn")},
        {{"sunset", "--offset", "-30"}, sunrise, instant(sunset).addSecs(-1800).toOffsetFromUtc(9 * 3600).toString(Qt::ISODate)},
    };
    for (const NextCase& c : cases) {
        SCOPED_TRACE((c.words.join(' ') + " after " + c.after).toStdString());
        const QJsonObject next = json(QStringList{"next"} + c.words + kTokyo + QStringList{"--after", c.after});
        EXPECT_EQ(next["time"].toString(), c.expected);
        const QDateTime after = QDateTime::fromString(c.after, Qt::ISODate);
        const qint64 seconds = (after.timeSpec() == Qt::LocalTime ? QDateTime(after.date(), after.time(), QTimeZone(9 * 3600)) : after)
                                   .secsTo(instant(next["time"]));
        // The moment is cut to its second, the wait rounded up.
        EXPECT_TRUE(next["seconds"].toInteger() == seconds || next["seconds"].toInteger() == seconds + 1)
            << next["seconds"].toInteger() << " " << seconds;
    }
}

TEST(Next, WritesItsZoneAndSaysWhatDoesNotCome)
{
    const QJsonObject next = json({"next", "sunset", "--lon", "-0.1276", "--lat", "51.5072", "--after",
        "2025-10-26T00:00", "--tz", "Europe/London"});
    EXPECT_TRUE(next["time"].toString().startsWith("2025-10-26T16:")) << next["time"].toString().toStdString();
    EXPECT_TRUE(next["time"].toString().endsWith("+00:00"));
    EXPECT_EQ(next["after"].toString(), "2025-10-26T00:00:00+01:00");

    // Polar night ends within the year; a pole has no transit at all.
    const QJsonObject polar = json({"next", "--lon", "15", "--lat", "78.2", "--after", "2025-11-01T00:00Z"});
    EXPECT_TRUE(polar["time"].toString().startsWith("2026-02-")) << polar["time"].toString().toStdString();
    const auto pole = runHorizontab({"next", "transit", "--lon", "0", "--lat", "90", "--after", "2025-11-01T00:00Z"});
    EXPECT_EQ(pole.status, 1);
    EXPECT_EQ(pole.err, "horizontab: no transit within 370 days\n");
    EXPECT_EQ(pole.out, "");
}

TEST(Next, RefusesBadWordsWithOneLine)
{
    const std::pair<QStringList, const char*> cases[] = {
        {{"sunrize"}, "horizontab: unknown event: sunrize (did you mean sunrise?)\nthe events are: sunrise, sunset, transit, astronomical_dawn"},
        {{"sunrise", "sunset"}, "horizontab: unexpected argument: sunset"},
        {{"--after", "2025-06-21"}, "horizontab: --after is not a date and time: 2025-06-21"},
        {{"--after", "2025-06-31T12:00"}, "horizontab: --after is not a date and time"},
        {{"--after", "2025-06-21T12:00+25:00"}, "horizontab: --after is not a date and time"},
        {{"--offset", "1441"}, "horizontab: invalid --offset: 1441"},
        {{"--offset", "nan"}, "horizontab: invalid --offset: nan"},
    };
    for (const auto& [words, error] : cases) {
        const auto run = runHorizontab(QStringList{"next"} + words + kTokyo);
        EXPECT_EQ(run.status, 2) << words.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(error))) << run.err.toStdString();
        EXPECT_EQ(run.out, "");
    }
}

TEST(Next, WaitEndsAtOnceForAPastMomentAnd130OnASignal)
{
    const auto past = runHorizontab(QStringList{"next", "--after", "2020-01-01T00:00", "--wait"} + kTokyo);
    EXPECT_EQ(past.status, 0);
    EXPECT_TRUE(past.out.contains("2020-01-01T06:"));

    for (const int signal : {SIGINT, SIGTERM}) {
        QProcess process;
        process.start(QStringLiteral(HORIZONTAB_BINARY),
            QStringList{"next", "--after", "2099-01-01T00:00", "--wait", "--format", "json"} + kTokyo);
        ASSERT_TRUE(process.waitForReadyRead(30000));  // the result comes before the wait
        ::kill(static_cast<pid_t>(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(5000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 130);
        EXPECT_TRUE(process.readAllStandardOutput().contains("\"time\": \"2099-01-01T06:"));
    }
}

TEST(Now, NamesThePartOfTheDayInItsTextJsonAndExitStatus)
{
    const QJsonObject june21 = tokyoDay("2025-06-21");
    const auto between = [&](const QString& a, const QString& b) {
        const QDateTime x = instant(a);
        return x.addSecs(x.secsTo(instant(b)) / 2).toString(Qt::ISODate);
    };
    const QString sunset = june21["sunset"]["time"].toString();
    const std::tuple<QString, const char*, int> cases[] = {
        {"2025-06-21T12:00", "day", 0},
        {between(sunset, eventTime(june21, "civil_dusk")), "civil_twilight", 3},
        {between(eventTime(june21, "civil_dusk"), eventTime(june21, "nautical_dusk")), "nautical_twilight", 4},
        {between(eventTime(june21, "nautical_dusk"), eventTime(june21, "astronomical_dusk")), "astronomical_twilight", 5},
        {"2025-06-21T23:30", "night", 6},
    };
    for (const auto& [at, state, status] : cases) {
        SCOPED_TRACE(at.toStdString());
        const auto run = runHorizontab(QStringList{"now", "--at", at, "--format", "json"} + kTokyo);
        EXPECT_EQ(run.status, status) << run.err.toStdString();
        const QJsonObject now = parsedJson(run).object();
        EXPECT_EQ(now["state"].toString(), state);
        EXPECT_EQ(now["exit_status"].toInt(), status);
        EXPECT_EQ(runHorizontab(QStringList{"now", "--at", at} + kTokyo).status, status);
    }

    // The sun's place is the almanac's at that moment: 2025-06-21 12:00 JST.
    const QJsonObject noon = json(QStringList{"now", "--at", "2025-06-21T03:00Z"} + kTokyo);
    const horizontab::almanac::SunPoint sun = horizontab::almanac::SunTrack({139.74, 35.66, 0}, {2025, 6, 21}).at(12);
    EXPECT_NEAR(noon["altitude"].toDouble(), sun.altitude, 1e-4);
    EXPECT_NEAR(noon["azimuth"].toDouble(), sun.azimuth, 1e-4);
    EXPECT_EQ(noon["time"].toString(), "2025-06-21T12:00:00+09:00");
}

// 昼 begins and ends with the sunrise and sunset that `day` gives: the upper limb on the
// apparent horizon (refraction, semi-diameter, the dip from a height), the centre 50′ and more
// below 0°. Two minutes inside the day it is 昼, a minute outside it 常用薄明.
TEST(Now, TheDayBeginsAtSunriseAndEndsAtSunset)
{
    const struct {
        QStringList place;
        const char* date;
    } cases[] = {
        {kTokyo, "2025-06-21"},
        {{"--lon", "141.35", "--lat", "43.06"}, "2025-12-21"},
        {{"--lon", "151.21", "--lat", "-33.87"}, "2025-12-21"},
        {{"--lon", "18.96", "--lat", "69.65"}, "2025-03-20"},  // the sun sinks slowly
        {{"--lon", "138.7274", "--lat", "35.3606", "--elevation", "3776"}, "2025-08-01"},  // the horizon 1.8° lower
    };
    for (const auto& c : cases) {
        const QJsonObject day = json(QStringList{"day", "--date", c.date} + c.place);
        // Written cut to the second: the moment itself lies within the second after.
        const QDateTime sunrise = instant(day["sunrise"]["time"]);
        const QDateTime sunset = instant(day["sunset"]["time"]);
        const std::pair<QDateTime, int> moments[] = {
            {sunrise.addSecs(-60), 3},
            {sunrise.addSecs(120), 0},
            {sunset.addSecs(-120), 0},
            {sunset.addSecs(60), 3},
        };
        for (const auto& [at, status] : moments) {
            const QStringList arguments = QStringList{"now", "--at", at.toString(Qt::ISODate)} + c.place;
            EXPECT_EQ(runHorizontab(arguments).status, status) << arguments.join(' ').toStdString();
        }
    }
}

}  // namespace
