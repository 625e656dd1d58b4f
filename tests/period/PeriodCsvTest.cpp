#include "period/PeriodCsv.h"
#include "period/PeriodTableModel.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace horizontab::period {
namespace {

using almanac::Observer;
using almanac::Period;

// Python's csv module, an RFC 4180 reader that is not ours, reads the file back.
const char* const kReadCsv = R"(
import csv, json, sys
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    rows = list(csv.reader(f, strict=True))
json.dump(rows, sys.stdout, ensure_ascii=False)
)";

std::vector<QStringList> readBack(const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("table.csv");
    EXPECT_TRUE(horizontab::testing::writeFile(path, bytes));
    QProcess python;
    python.start("python3", {"-c", kReadCsv, path});
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::vector<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray()) {
            fields << field.toString();
        }
        rows.push_back(fields);
    }
    return rows;
}

PeriodTableModel& modelOf(PeriodTableModel& model, const Observer& observer, const Period& period)
{
    model.setOptionalColumns(kAllOptionalColumns);
    model.setTable(almanac::computePeriodTable(observer, period));
    return model;
}

TEST(PeriodCsv, Utf8WithByteOrderMarkCrlfAndTheModelsRowsReadBackByACsvParser)
{
    PeriodTableModel model;
    // Tromsø in May: polar day begins, so some cells are empty.
    const QByteArray bytes = periodCsv(modelOf(model, {18.96, 69.65, 0}, Period{2024, 5}));
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(bytes.count("\r\n"), 1 + 31);
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    const std::vector<QStringList> rows = readBack(bytes);
    ASSERT_EQ(rows.size(), 32u);
    EXPECT_EQ(rows[0], model.csvHeader());
    EXPECT_EQ(rows[0].first(), "日付");
    for (int row = 0; row < 31; ++row) {
        EXPECT_EQ(rows[static_cast<std::size_t>(row) + 1], model.csvRecord(row)) << row;
    }

    const QStringList header = rows[0];
    const QStringList lastDay = rows.back();
    EXPECT_EQ(lastDay[header.indexOf("日付")], "2024-05-31");
    EXPECT_EQ(lastDay[header.indexOf("曜日")], "金");
    EXPECT_EQ(lastDay[header.indexOf("日の出")], "");  // 白夜
    EXPECT_EQ(lastDay[header.indexOf("日の入り方位")], "");
    EXPECT_EQ(lastDay[header.indexOf("昼の長さ")], "24:00:00");  // the whole day
    EXPECT_EQ(lastDay[header.indexOf("備考")], "白夜");
    EXPECT_EQ(lastDay[header.indexOf("節気")], "");
    const QRegularExpression time("^\\d\\d:\\d\\d:\\d\\d$");
    const QRegularExpression angle("^-?\\d+\\.\\d$");
    EXPECT_TRUE(time.match(lastDay[header.indexOf("南中")]).hasMatch());
    EXPECT_TRUE(angle.match(lastDay[header.indexOf("南中高度")]).hasMatch());
    const QStringList termDay = rows[20];  // 小満, 20 May
    EXPECT_EQ(termDay[header.indexOf("節気")], "小満");
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d$").match(termDay[header.indexOf("節気時刻")]).hasMatch());
}

TEST(PeriodCsv, ATimeOnAnotherJstDateCarriesItsDate)
{
    PeriodTableModel model;
    // Honolulu: the place's afternoon is the next morning in Japan.
    const std::vector<QStringList> rows = readBack(periodCsv(modelOf(model, {-157.86, 21.31, 0}, Period{2024, 7})));
    const QStringList header = rows[0];
    const QRegularExpression timeOnly("^\\d\\d:\\d\\d:\\d\\d$");
    const QRegularExpression withDate("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$");
    int dated = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        for (const char* column : {"日の出", "南中", "日の入り", "天文薄明始め", "天文薄明終わり"}) {
            const QString field = rows[r][header.indexOf(column)];
            EXPECT_TRUE(timeOnly.match(field).hasMatch() || withDate.match(field).hasMatch()) << field.toStdString();
            if (withDate.match(field).hasMatch()) {
                ++dated;
                EXPECT_NE(field.left(10), rows[r][0]);
            }
        }
    }
    EXPECT_GT(dated, 0);
    EXPECT_EQ(rows[4][header.indexOf("日の入り")].left(10), "2024-07-05");  // the sunset of 4 July
}

TEST(PeriodCsv, QuotingAfterRfc4180)
{
    const QStringList fields = {"plain", "a,b", "say \"hi\"", "two\nlines", "cr\rhere", "", "東京・大阪"};
    const QByteArray record = csvRecordBytes(fields);
    EXPECT_EQ(record, QByteArray("plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\rhere\",,") + QString("東京・大阪").toUtf8() + "\r\n");
    const std::vector<QStringList> rows = readBack("\xEF\xBB\xBF" + record + csvRecordBytes({"", ""}));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], fields);
    EXPECT_EQ(rows[1], QStringList({"", ""}));
}

TEST(PeriodCsv, AFileThatCannotBeWrittenGivesAMessageAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath("not-a-folder");
    ASSERT_TRUE(horizontab::testing::writeFile(blocker, "kept"));

    PeriodTableModel model;
    model.setTable(almanac::computePeriodTable({139.74, 35.66, 0}, Period{2024, 1}));
    QString error;
    // A file inside a file: no permission or user can make that writable.
    const QString path = blocker + "/table.csv";
    EXPECT_FALSE(savePeriodCsv(model, path, &error));
    EXPECT_TRUE(error.startsWith("CSVファイルを保存できませんでした"));
    EXPECT_TRUE(error.contains(path));
    EXPECT_EQ(horizontab::testing::readFile(blocker), "kept");

    const QString good = dir.filePath("table.csv");
    EXPECT_TRUE(savePeriodCsv(model, good, &error));
    EXPECT_EQ(horizontab::testing::readFile(good), periodCsv(model));
}

TEST(PeriodCsv, DefaultFileNames)
{
    const Observer tokyo{139.74, 35.66, 0};
    const struct {
        const char* place;
        Observer observer;
        Period period;
        const char* name;
    } cases[] = {
        {"東京", tokyo, {2024, std::nullopt}, "日の出入り_東京_2024.csv"},
        {"東京", tokyo, {2024, 3}, "日の出入り_東京_2024-03.csv"},
        {"", tokyo, {2024, 12}, "日の出入り_東経139.74_北緯35.66_2024-12.csv"},
        {"  ", {-157.86, -21.5, 0}, {2024, std::nullopt}, "日の出入り_西経157.86_南緯21.5_2024.csv"},
        {"a/b:c", tokyo, {2024, std::nullopt}, "日の出入り_a_b_c_2024.csv"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(defaultPeriodCsvFileName(c.place, c.observer, c.period), c.name);
    }
}

}  // namespace
}  // namespace horizontab::period
