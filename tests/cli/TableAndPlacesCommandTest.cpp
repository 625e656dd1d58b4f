// `horizontab table` and `horizontab places`: JSON, CSV and text.

#include "HorizontabProcess.h"

#include "cli/TextColumns.h"
#include "period/PeriodTableModel.h"
#include "places/PlaceIndex.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace horizontab;
using clitest::parsedJson;
using clitest::runHorizontab;

const QStringList kTokyo = {"--lon", "139.74", "--lat", "35.66"};

TEST(TableJson, EachRowIsThatDaysObjectWithoutTheWindowWithTheTermsAndPhasesListed)
{
    const clitest::ProcessResult run =
        runHorizontab(QStringList{"table", "--year", "2024", "--month", "2", "--format", "json"} + kTokyo);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonArray rows = parsedJson(run).array();
    ASSERT_EQ(rows.size(), 29);  // a leap year
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].toObject()["date"].toString(), QString::asprintf("2024-02-%02d", i + 1));
        EXPECT_FALSE(rows[i].toObject().contains("window"));
    }

    const clitest::ProcessResult day =
        runHorizontab(QStringList{"day", "--date", "2024-02-10", "--format", "json"} + kTokyo);
    QJsonObject expected = parsedJson(day).object();
    expected.remove("window");
    QJsonObject tenth = rows[9].toObject();
    EXPECT_EQ(tenth.take("solar_terms"), QJsonArray());
    // The 朔 of 2024-02-10 on its day, and the row's moon is the day's moonrise, moonset and
    // transit with its noon age.
    EXPECT_EQ(tenth.take("phases"), (QJsonArray{QJsonObject{{"name", "朔"}, {"time", "2024-02-10T07:59+09:00"}}}));
    const QJsonObject rowMoon = tenth.take("moon").toObject();
    const QJsonObject dayMoon = expected.take("moon").toObject();
    EXPECT_EQ(tenth, expected);
    for (const char* key : {"rise", "rise_reason", "set", "set_reason", "transit"}) {
        EXPECT_EQ(rowMoon[key], dayMoon[key]) << key;
    }
    EXPECT_EQ(rowMoon["age_noon"], dayMoon["age"]);

    // 立春 and 雨水 fall in February, each as a list of one {name, time} on its day.
    QStringList terms;
    for (const QJsonValue& row : rows) {
        for (const QJsonValue& term : row.toObject()["solar_terms"].toArray()) {
            EXPECT_EQ(term.toObject().keys(), (QStringList{"name", "time"}));
            EXPECT_TRUE(term["time"].toString().startsWith(row["date"].toString() + "T"));
            EXPECT_TRUE(QRegularExpression("T\\d\\d:\\d\\d\\+09:00$").match(term["time"].toString()).hasMatch());
            terms << term["name"].toString() + " " + row["date"].toString();
        }
    }
    EXPECT_EQ(terms, (QStringList{"立春 2024-02-04", "雨水 2024-02-19"}));

    int phases = 0;
    for (const QJsonValue& row : rows) {
        phases += static_cast<int>(row.toObject()["phases"].toArray().size());
    }
    EXPECT_EQ(phases, 4);
}

TEST(Phases, AYearsPhasesInEveryFormat)
{
    const clitest::ProcessResult json = runHorizontab({"phases", "--year", "2025", "--format", "json"});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonArray list = parsedJson(json).array();
    ASSERT_EQ(list.size(), 49);
    EXPECT_EQ(list[0].toObject(), (QJsonObject{{"name", "上弦"}, {"time", "2025-01-07T08:56+09:00"}}));
    EXPECT_EQ(list[3].toObject(), (QJsonObject{{"name", "朔"}, {"time", "2025-01-29T21:36+09:00"}}));

    const clitest::ProcessResult csv = runHorizontab({"phases", "--year", "2025", "--format", "csv"});
    ASSERT_EQ(csv.status, 0);
    const QList<QByteArray> records = csv.out.split('\n');
    EXPECT_EQ(records[0], "\xEF\xBB\xBF名前,日時\r");
    EXPECT_EQ(records[4], "朔,2025-01-29 21:36\r");
    EXPECT_EQ(records.size(), 1 + 49 + 1);

    const clitest::ProcessResult text = runHorizontab({"phases", "--year", "2025"});
    ASSERT_EQ(text.status, 0);
    EXPECT_TRUE(text.out.contains("朔    2025-01-29 21:36\n")) << text.out.toStdString();
}

TEST(TableCsv, EveryOptionalColumnOneRecordPerDay)
{
    const clitest::ProcessResult run =
        runHorizontab({"table", "--place", "札幌", "--year", "2025", "--format", "csv"}, "ja_JP.UTF-8");
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_TRUE(run.out.startsWith("\xEF\xBB\xBF"));
    QList<QByteArray> records = run.out.mid(3).split('\n');
    ASSERT_EQ(records.takeLast(), QByteArray());
    ASSERT_EQ(records.size(), 1 + 365);
    for (const QByteArray& record : records) {
        ASSERT_TRUE(record.endsWith('\r'));
    }
    period::PeriodTableModel model;
    model.setOptionalColumns(period::kAllOptionalColumns);
    EXPECT_EQ(QString::fromUtf8(records[0].chopped(1)), model.csvHeader().join(QLatin1Char(',')));
    EXPECT_TRUE(records[1].startsWith("2025-01-01,")) << records[1].toStdString();
    EXPECT_TRUE(records[365].startsWith("2025-12-31,"));
}

// Tokyo's moonset of 2026-12-17 at 23:59:55 is published as 0:00: every output puts it on
// 12-18, the date that minute names, and 12-17 has none; the CSV's 日差 stays 0.
TEST(TableMoon, AMoonsetRoundedToMidnightStandsOnTheDateItNamesInEveryFormat)
{
    const QStringList december = QStringList{"table", "--year", "2026", "--month", "12"} + kTokyo;
    const clitest::ProcessResult json = runHorizontab(december + QStringList{"--format", "json"});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonArray rows = parsedJson(json).array();
    const QJsonObject seventeenth = rows[16]["moon"].toObject();
    EXPECT_TRUE(seventeenth["set"].isNull());
    EXPECT_EQ(seventeenth["set_reason"], "next_day");
    EXPECT_EQ(rows[17]["moon"]["set"]["time"], "2026-12-18T00:00+09:00");

    const clitest::ProcessResult csv = runHorizontab(december + QStringList{"--format", "csv"});
    ASSERT_EQ(csv.status, 0);
    const QList<QByteArray> records = csv.out.mid(3).split('\n');
    const QStringList header = QString::fromUtf8(records[0].trimmed()).split(',');
    const auto moonset = [&](int day) {
        const QStringList fields = QString::fromUtf8(records[day].trimmed()).split(',');
        return fields.mid(static_cast<int>(header.indexOf("月の入り")), 2);
    };
    EXPECT_EQ(moonset(17), QStringList({"", ""}));
    EXPECT_EQ(moonset(18), QStringList({"00:00", "0"}));

    const QStringList text = QString::fromUtf8(runHorizontab(december).out).split('\n');
    const auto line = [&](const char* date) { return *std::find_if(text.begin(), text.end(), [&](const QString& l) { return l.startsWith(date); }); };
    EXPECT_FALSE(line("12/17").contains("00:00")) << line("12/17").toStdString();
    EXPECT_TRUE(line("12/18").contains(" 00:00 ")) << line("12/18").toStdString();
}

// The last day of 9999 far west of Japan: its evening falls on 10000-01-01 JST. The CSV leaves
// those fields empty and says why in 備考; the text marks them and adds the note.
TEST(TableEdgeYears, MomentsOutsideTheYearsAreEmptyWithANoteOrMarked)
{
    const QStringList west = {"table", "--lon", "-50", "--lat", "0", "--year", "9999", "--month", "12"};
    const clitest::ProcessResult csv = runHorizontab(west + QStringList{"--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    EXPECT_FALSE(csv.out.contains("10000-"));
    const QList<QByteArray> records = csv.out.trimmed().split('\n');
    const QStringList last = QString::fromUtf8(records.last().trimmed()).split(',');
    EXPECT_EQ(last[0], "9999-12-31");
    EXPECT_EQ(last[6], "");  // 日の入り
    EXPECT_EQ(last.last(), "範囲外");
    EXPECT_FALSE(records[records.size() - 2].contains("範囲外"));

    const QString text = QString::fromUtf8(runHorizontab(west).out);
    EXPECT_TRUE(text.contains(QRegularExpression("12/31 \\(金\\).*範囲外")));
    EXPECT_TRUE(text.trimmed().endsWith("範囲外：日本標準時で1年〜9999年の外になる時刻は表示しません。"));
}

// The terminal columns at which the clock times of a line start.
QList<int> timeColumns(const QString& line)
{
    static const QRegularExpression time(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"));
    QList<int> columns;
    for (const QRegularExpressionMatch& m : time.globalMatch(line)) {
        columns << cli::terminalWidth(line.left(m.capturedStart()));
    }
    return columns;
}

TEST(TableText, TimesStandInAlignedColumnsUnderTheirHeaders)
{
    const clitest::ProcessResult run = runHorizontab(QStringList{"table", "--year", "2024", "--month", "3"} + kTokyo);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    EXPECT_EQ(lines[0], "東経 139.74°　北緯 35.66°　標高 0 m");
    EXPECT_EQ(lines[1], "2024年3月");
    const qsizetype header = lines.indexOf(QRegularExpression(QStringLiteral("日付 .*")));
    ASSERT_GE(header, 0);
    EXPECT_TRUE(lines[header + 1].startsWith("3/1 (金)"));
    EXPECT_TRUE(lines[header + 31].startsWith("3/31 (日)"));
    EXPECT_TRUE(lines[header + 20].contains("春分")) << lines[header + 20].toStdString();
    const QList<int> first = timeColumns(lines[header + 1]);
    EXPECT_EQ(first.size(), 4);  // sunrise, transit, sunset, day length
    for (int day = 2; day <= 31; ++day) {
        EXPECT_EQ(timeColumns(lines[header + day]), first) << lines[header + day].toStdString();
    }
    // Right-aligned under a header: the header ends where the times end.
    const int sunriseEnd = first[0] + 8;
    EXPECT_EQ(cli::terminalWidth(lines[header].left(lines[header].indexOf("日の出") + 3)), sunriseEnd);
}

TEST(PlacesJson, BestMatchFirstWithTheIndexsValues)
{
    const clitest::ProcessResult run = runHorizontab({"places", "府中", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonArray found = parsedJson(run).array();
    const std::vector<places::Match> expected = places::searchPlaces("府中");
    ASSERT_EQ(found.size(), static_cast<qsizetype>(expected.size()));
    ASSERT_GE(found.size(), 3);
    for (qsizetype i = 0; i < found.size(); ++i) {
        const places::Place& p = *expected[static_cast<std::size_t>(i)].place;
        EXPECT_EQ(found[i].toObject(), (QJsonObject{{"name", QString::fromStdString(p.name)},
                                           {"pref", QString::fromStdString(p.pref)},
                                           {"kana", QString::fromStdString(p.kana)},
                                           {"lgcode", QString::fromStdString(p.lgcode)}, {"lon", p.lon}, {"lat", p.lat}}));
    }
    EXPECT_EQ(found[0].toObject()["name"].toString(), "府中市");
    EXPECT_EQ(found[0].toObject()["pref"].toString(), "東京都");
    EXPECT_TRUE(run.out.contains("\"name\": \"府中市\",\n    \"pref\": \"東京都\",\n    \"kana\": \"ふちゅうし\",\n"
                                 "    \"lgcode\": \"132063\",\n    \"lon\": "));
}

TEST(PlacesText, AHeaderThenOneLineEachWithTheNameThatPlaceTakes)
{
    const clitest::ProcessResult run = runHorizontab({"places", "hokkaido", "chuo"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.out),
        "地点                  よみ                     団体コード      東経     北緯\n"
        "北海道 札幌市 中央区  さっぽろし ちゅうおうく  011011      141.3410  43.0554\n");
}

TEST(Places, NothingFoundIsAnEmptyAnswer)
{
    const clitest::ProcessResult json = runHorizontab({"places", "zzzzqq", "--format", "json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out, "[]\n");
    EXPECT_EQ(json.err, "");

    const clitest::ProcessResult text = runHorizontab({"places", "zzzzqq"}, "ja_JP.UTF-8");
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, "");
    EXPECT_EQ(text.err, "horizontab: 該当する地点がありません: zzzzqq\n");
}

}  // namespace
