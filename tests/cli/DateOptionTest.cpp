// --date in every form it takes, and today when it is absent, through the real binary.

#include "HorizontabProcess.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <utility>

namespace {

using horizontab::clitest::runHorizontab;

const QStringList kTokyo = {"day", "--lon", "139.74", "--lat", "35.66"};

// The date line of `day`'s text: "2025-06-01（日）".
QString dateLine(const horizontab::clitest::ProcessResult& run)
{
    return QString::fromUtf8(run.out).section(QLatin1Char('\n'), 1, 1);
}

TEST(DateOption, TakesTheFormsPeopleInJapanWrite)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2025-06-01", "2025-06-01（日）"},
        {"2025-6-1", "2025-06-01（日）"},
        {"2025/06/01", "2025-06-01（日）"},
        {"2025.6.1", "2025-06-01（日）"},
        {"20250601", "2025-06-01（日）"},
        {"２０２５－０６－０１", "2025-06-01（日）"},
        {" 2025年6月1日 ", "2025-06-01（日）"},
        {"令和7年6月1日", "2025-06-01（日）"},
        {"令和７年６月１日", "2025-06-01（日）"},
        {"R7.6.1", "2025-06-01（日）"},
        {"r7/6/1", "2025-06-01（日）"},
        {"Ｒ７．６．１", "2025-06-01（日）"},
        {"令和元年5月1日", "2019-05-01（水）"},
        {"平成31年4月30日", "2019-04-30（火）"},
        {"H1.1.8", "1989-01-08（日）"},
        {"昭和64年1月7日", "1989-01-07（土）"},
        {"S1.12.25", "1926-12-25（土）"},
        {"0001-01-01", "0001-01-01（月）"},
    };
    for (const auto& [date, line] : cases) {
        const auto run = runHorizontab(kTokyo + QStringList{"--date", date});
        EXPECT_EQ(run.status, 0) << date << " " << run.err.toStdString();
        EXPECT_EQ(dateLine(run), QString::fromUtf8(line)) << date;
    }
}

TEST(DateOption, RefusesAnyOtherFormOrADateOutsideItsEra)
{
    for (const char* date : {"2025-13-01", "2023-02-29", "2025-06", "25-6-1", "2025-06/01", "2025061", "0000-01-01",
             "10000-01-01", "平成31年5月1日", "令和1年4月30日", "昭和64年1月8日", "S1.12.24", "H0.1.8", "大正1年1月1日",
             "X7.6.1", "令和7年6月1", "tomorrow", ""}) {
        const auto run = runHorizontab(kTokyo + QStringList{"--date", date});
        EXPECT_EQ(run.status, 2) << date;
        EXPECT_EQ(run.err, QStringLiteral("horizontab: invalid date: %1 (give a real date of the years 1 to 9999 as "
                                          "2025-06-01, 2025/6/1, 20250601, 2025年6月1日, 令和7年6月1日 or R7.6.1)\n")
                               .arg(QString::fromUtf8(date)))
            << date;
        EXPECT_EQ(run.out, "");
    }
}

TEST(DateOption, IsTodayInJapanWhenAbsent)
{
    const auto japanToday = [] { return QDateTime::currentDateTimeUtc().addSecs(9 * 3600).date().toString(Qt::ISODate); };
    const QString before = japanToday();
    const auto run = runHorizontab(kTokyo);
    const QString after = japanToday();
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(dateLine(run).startsWith(before) || dateLine(run).startsWith(after)) << dateLine(run).toStdString();
}

}  // namespace
