// `day` over a range of dates: one record a day in each format, and the ranges it refuses.

#include "HorizontabProcess.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using horizontab::clitest::parsedJson;
using horizontab::clitest::runHorizontab;

const QStringList kTokyo = {"day", "--lon", "139.74", "--lat", "35.66"};

struct RangeCase {
    QStringList range;
    QStringList dates;  // the first and the last, and how many in between
    int count;
};

TEST(DayRange, WritesOneJsonObjectADayInOrder)
{
    const RangeCase cases[] = {
        {{"--from", "2024-12-30", "--to", "2025-01-02"}, {"2024-12-30", "2025-01-02"}, 4},
        {{"--from", "R6.2.28", "--days", "3"}, {"2024-02-28", "2024-03-01"}, 3},
        {{"--date", "2025-06-01", "--days", "2"}, {"2025-06-01", "2025-06-02"}, 2},
        {{"--from", "2025-06-01", "--to", "2025-06-01"}, {"2025-06-01", "2025-06-01"}, 1},
        {{"--from", "9999-12-31", "--days", "1"}, {"9999-12-31", "9999-12-31"}, 1},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.range.join(' ').toStdString());
        const auto run = runHorizontab(kTokyo + c.range + QStringList{"--format", "json"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QJsonArray days = parsedJson(run).array();
        ASSERT_EQ(days.size(), c.count);
        EXPECT_EQ(days.first()["date"].toString(), c.dates[0]);
        EXPECT_EQ(days.last()["date"].toString(), c.dates[1]);
        for (const QJsonValue& day : days) {
            EXPECT_TRUE(day["window"].isObject() && day["moon"].isObject());
        }
    }
}

TEST(DayRange, IsTheSameDayAsTheSingleDate)
{
    const auto range = runHorizontab(kTokyo + QStringList{"--from", "2024-03-19", "--days", "3", "--format", "json"});
    const auto single = runHorizontab(kTokyo + QStringList{"--date", "2024-03-20", "--format", "json"});
    EXPECT_EQ(parsedJson(range).array().at(1).toObject(), parsedJson(single).object());
}

TEST(DayRange, CsvIsTheTablesCsvForTheSameDates)
{
    const auto day = runHorizontab(
        {"day", "--place", "那覇", "--from", "2024-03-01", "--to", "2024-03-31", "--format", "csv"});
    const auto table = runHorizontab({"table", "--place", "那覇", "--year", "2024", "--month", "3", "--format", "csv"});
    ASSERT_EQ(day.status, 0) << day.err.toStdString();
    EXPECT_EQ(day.out, table.out);

    // Across a year's end: one header, the terms of both years on their rows.
    const auto turn = runHorizontab(kTokyo + QStringList{"--from", "2024-12-20", "--to", "2025-01-10", "--format", "csv"});
    const QList<QByteArray> lines = turn.out.split('\n');
    EXPECT_EQ(turn.out.count("\xEF\xBB\xBF"), 1);
    EXPECT_EQ(lines.size(), 1 + 22 + 1);  // header, the days, and the empty piece after the last CRLF
    EXPECT_TRUE(lines[2].startsWith("2024-12-21,")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].contains("冬至"));
    EXPECT_TRUE(lines[17].startsWith("2025-01-05,") && lines[17].contains("小寒")) << lines[17].toStdString();
}

TEST(DayRange, TextHasOneBlockADayBetweenEmptyLines)
{
    const auto run = runHorizontab(kTokyo + QStringList{"--from", "2025-06-01", "--days", "3"});
    ASSERT_EQ(run.status, 0);
    const QString out = QString::fromUtf8(run.out);
    const QString single = QString::fromUtf8(runHorizontab(kTokyo + QStringList{"--date", "2025-06-02"}).out);
    EXPECT_EQ(out.count(QStringLiteral("東経 139.74°")), 3);
    EXPECT_TRUE(out.contains(QStringLiteral("\n\n") + single + QStringLiteral("\n"))) << out.toStdString();
    EXPECT_TRUE(out.endsWith(QString::fromUtf8(runHorizontab(kTokyo + QStringList{"--date", "2025-06-03"}).out)));
}

struct BadRange {
    QStringList range;
    const char* error;
};

TEST(DayRange, RefusesWhatIsNoRangeWithOneLine)
{
    const BadRange cases[] = {
        {{"--to", "2025-06-01"}, "horizontab: --to needs --from\n"},
        {{"--from", "2025-06-01"}, "horizontab: --from needs --to or --days\n"},
        {{"--date", "2025-06-01", "--from", "2025-06-01", "--days", "2"}, "horizontab: give --date or --from, not both\n"},
        {{"--from", "2025-06-01", "--to", "2025-06-03", "--days", "3"}, "horizontab: give --to or --days, not both\n"},
        {{"--from", "2025-06-01", "--to", "2025-05-31"}, "horizontab: --to 2025-05-31 is before --from 2025-06-01\n"},
        {{"--from", "2020-01-01", "--to", "2030-01-08"}, "horizontab: the range is too long: 3661 days (at most 3660)\n"},
        {{"--from", "2025-06-01", "--days", "0"}, "horizontab: invalid number of days: 0 (1 to 3660)\n"},
        {{"--from", "2025-06-01", "--days", "3661"}, "horizontab: invalid number of days: 3661 (1 to 3660)\n"},
        {{"--from", "2025-06-01", "--days", "1.5"}, "horizontab: invalid number of days: 1.5 (1 to 3660)\n"},
        {{"--from", "9999-12-30", "--days", "3"}, "horizontab: the range runs past 9999-12-31\n"},
        {{"--from", "2025-02-29", "--days", "3"}, "horizontab: invalid date: 2025-02-29"},
    };
    for (const BadRange& c : cases) {
        SCOPED_TRACE(c.range.join(' ').toStdString());
        const auto run = runHorizontab(kTokyo + c.range);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(c.error))) << run.err.toStdString();
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
