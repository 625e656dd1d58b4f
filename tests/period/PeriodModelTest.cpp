/*
 * Tests PeriodTableModel, which shows the rows of one almanac period as a Qt table and exports
 * them as CSV and tab-separated text. Each test hands the model a table from
 * almanac::computePeriodTable with setTable, and may choose extra columns with setOptionalColumns
 * or mark a date with setToday; the tests call setTable and setOptionalColumns in either order. It
 * then reads cells through data, titles through headerData and csvHeader, and exported text
 * through csvRecord and tabSeparatedText. The window and the CSV have different column sets, so
 * the helpers find columns by header text, not by fixed index.
 */
#include "period/PeriodTableModel.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace horizontab::period {
namespace {

using almanac::CivilDate;
using almanac::Observer;
using almanac::Period;

const Observer kTokyo{139.74, 35.66, 0};
const Observer kTromso{18.96, 69.65, 0};

// Collects the window's titles by asking headerData for each column in order, with the default
// role.
QStringList tableHeaders(const PeriodTableModel& model)
{
    QStringList headers;
    for (int c = 0; c < model.columnCount(); ++c) {
        headers << model.headerData(c, Qt::Horizontal).toString();
    }
    return headers;
}

// Takes the first column with this title. The window repeats 方位, so a lookup of 方位 always reaches
// the sunrise azimuth column.
QString cell(const PeriodTableModel& model, int row, const QString& header)
{
    // QStringList::indexOf returns qsizetype, and a missing title gives -1.
    const int column = static_cast<int>(tableHeaders(model).indexOf(header));
    return model.data(model.index(row, column)).toString();
}

TEST(PeriodTableModel, HeadersInTheWindowAndInTheCsv)
{
    PeriodTableModel model;
    model.setTable(almanac::computePeriodTable(kTokyo, Period{2024, 3}));
    // Ten default columns. 方位 appears twice, once after 日の出 and once after 日の入り, so these titles
    // are not unique.
    EXPECT_EQ(tableHeaders(model), QStringList({"日付", "日の出", "方位", "南中", "高度", "日の入り", "方位", "昼の長さ", "節気", "備考"}));
    // Fifteen fields. The CSV adds 曜日 and a 日差 after each of the three times, names each azimuth
    // by its event, and moves the solar term's minute into 節気時刻.
    EXPECT_EQ(model.csvHeader(), QStringList({"日付", "曜日", "日の出", "日の出日差", "日の出方位", "南中", "南中日差",
                                     "南中高度", "日の入り", "日の入り日差", "日の入り方位", "昼の長さ", "節気", "節気時刻", "備考"}));

    OptionalColumns twilight;
    twilight.set(0).set(2);  // 天文薄明 and 明六ツ・暮六ツ
    model.setOptionalColumns(twilight);
    // mid(8) skips the eight fixed columns from 日付 to 昼の長さ. The optional columns go in before 節気
    // and 備考, which stay last.
    EXPECT_EQ(tableHeaders(model).mid(8), QStringList({"天文薄明始め", "天文薄明終わり", "明六ツ", "暮六ツ", "節気", "備考"}));

    model.setOptionalColumns(OptionalColumns().set(kMoonColumnsBit));
    EXPECT_EQ(tableHeaders(model).mid(8), QStringList({"月の出", "月の入り", "月齢", "月相", "節気", "備考"}));

    model.setOptionalColumns(kAllOptionalColumns);
    // 26 columns: the 10 defaults plus 16 optional ones.
    EXPECT_EQ(model.columnCount(), 26);
    // Offset 12 follows the twelve fixed fields up to 昼の長さ. Each optional event time brings its
    // own 日差 field.
    EXPECT_EQ(model.csvHeader().mid(12, 6),
        QStringList({"天文薄明始め", "天文薄明始め日差", "天文薄明終わり", "天文薄明終わり日差", "航海薄明始め", "航海薄明始め日差"}));
    EXPECT_EQ(model.csvHeader().mid(32, 4), QStringList({"高度+6°(朝)", "高度+6°(朝)日差", "高度+6°(夕)", "高度+6°(夕)日差"}));
    // 月齢 and 月相 have no 日差 field. The phase's minute has its own 月相時刻 field.
    EXPECT_EQ(model.csvHeader().mid(36, 7), QStringList({"月の出", "月の出日差", "月の入り", "月の入り日差", "月齢", "月相", "月相時刻"}));
    EXPECT_EQ(model.csvHeader().size(), model.csvRecord(0).size());
    // A count of 0 removed means every CSV title is unique.
    EXPECT_EQ(model.csvHeader().removeDuplicates(), 0);
    EXPECT_FALSE(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
}

TEST(PeriodTableModel, MarksTodayTheSolarTermsAndPolarDayAndNight)
{
    PeriodTableModel model;
    // A whole year (no month) at Tromsø, so the table holds rows for the midnight sun in June and
    // the polar night in December.
    model.setTable(almanac::computePeriodTable(kTromso, Period{2024, std::nullopt}));
    // The equinox falls on the day set as today, so the two marks show together as OR-ed bits.
    model.setToday(CivilDate{2024, 3, 20});
    const auto marksOn = [&](int month, int day) {
        const int row = model.rowOf(CivilDate{2024, month, day});
        // Marks are read from column 0 as an integer bit set.
        return model.data(model.index(row, 0), PeriodTableModel::RowMarksRole).toInt();
    };
    EXPECT_EQ(marksOn(3, 20), PeriodTableModel::TodayMark | PeriodTableModel::SolarTermMark);  // 春分
    EXPECT_EQ(marksOn(3, 21), 0);
    // A midnight-sun day without a solar term carries that one mark alone.
    EXPECT_EQ(marksOn(6, 22), PeriodTableModel::MidnightSunMark);
    EXPECT_EQ(marksOn(6, 21), PeriodTableModel::MidnightSunMark | PeriodTableModel::SolarTermMark);  // 夏至
    EXPECT_EQ(marksOn(12, 21), PeriodTableModel::PolarNightMark | PeriodTableModel::SolarTermMark);  // 冬至
    EXPECT_EQ(cell(model, model.rowOf({2024, 6, 21}), "備考"), "白夜");
    EXPECT_EQ(cell(model, model.rowOf({2024, 12, 21}), "備考"), "極夜");
    EXPECT_EQ(cell(model, model.rowOf({2024, 12, 21}), "日の出"), "―");
    // A polar day lasts the whole day or none of it, in the window and the CSV alike.
    EXPECT_EQ(cell(model, model.rowOf({2024, 6, 21}), "昼の長さ"), "24:00:00");
    EXPECT_EQ(cell(model, model.rowOf({2024, 12, 21}), "昼の長さ"), "00:00:00");
    EXPECT_EQ(model.csvRecord(model.rowOf({2024, 12, 21})).at(model.csvHeader().indexOf("昼の長さ")), "00:00:00");
    // CSV field 2 is 日の出. It is empty where the window shows ―.
    EXPECT_EQ(model.csvRecord(model.rowOf({2024, 12, 21}))[2], "");
    // The term cell joins the term's name and its minute.
    EXPECT_EQ(cell(model, model.rowOf({2024, 6, 21}), "節気"), "夏至 05:51");
    // Column 7 is 昼の長さ. Its tool tip gives the reason for a full or empty day.
    EXPECT_TRUE(model.data(model.index(model.rowOf({2024, 6, 21}), 7), Qt::ToolTipRole).toString().startsWith("白夜"));

    model.setToday(std::nullopt);
    // Clearing today removes only TodayMark.
    EXPECT_EQ(marksOn(3, 20), PeriodTableModel::SolarTermMark);
}

TEST(PeriodTableModel, CellsOfAnOrdinaryDay)
{
    PeriodTableModel model;
    model.setTable(almanac::computePeriodTable(kTokyo, Period{2024, 3}));
    const int row = model.rowOf({2024, 3, 20});
    // The window shows month/day and the weekday, with no year; the copied text in the last test
    // carries the year.
    EXPECT_EQ(cell(model, row, "日付"), "3/20 (水)");
    EXPECT_EQ(cell(model, row, "節気"), "春分 12:06");
    const QRegularExpression clock("^\\d\\d:\\d\\d:\\d\\d$");
    for (const char* header : {"日の出", "南中", "日の入り", "昼の長さ"}) {
        EXPECT_TRUE(clock.match(cell(model, row, header)).hasMatch()) << header;
    }
    const QRegularExpression angle("^-?\\d+\\.\\d$");
    // Column 2 is the sunrise azimuth: one decimal, with an optional minus sign.
    EXPECT_TRUE(angle.match(model.data(model.index(row, 2)).toString()).hasMatch());
    EXPECT_EQ(cell(model, row, "備考"), "");
}

QString csvField(const PeriodTableModel& model, int row, const QString& header)
{
    // CSV titles are unique, so indexOf finds the one field.
    return model.csvRecord(row).at(model.csvHeader().indexOf(header));
}

// The moon's cells to the rounded minute, the reason where the date has no rise or set, and
// where it rises or sets in the tool tip; the days are those of the stored reference cases,
// and a moonset seconds before midnight, published as 0:00 of the next date.
TEST(PeriodTableModel, MoonCellsInTheWindowAndTheCsv)
{
    // These observers have more decimal places than kTokyo, matching the stored reference cases.
    const Observer tokyo{139.7414, 35.6581, 0};
    const Observer tromso{18.9553, 69.6492, 0};
    const Observer sydney{151.2093, -33.8688, 0};
    const Observer fujiSummit{138.7274, 35.3606, 3776};
    // Each case gives the window text, the CSV text and the tool tip for one cell.
    const struct {
        Observer observer;
        CivilDate date;
        const char* header;
        const char* shown;
        const char* csv;
        const char* toolTip;
    } cases[] = {
        {tokyo, {2024, 3, 20}, "月の出", "13:06", "13:06", "方位 60.0°"},
        {tokyo, {2024, 3, 2}, "月の出", "―", "", "なし（翌日）"},
        {tokyo, {2024, 3, 2}, "月の入り", "09:12", "09:12", "方位 243.1°"},
        {tokyo, {2024, 3, 16}, "月の入り", "―", "", "なし（翌日）"},
        {tokyo, {2024, 3, 25}, "月相", "望 16:00", "望", ""},
        {tokyo, {2024, 3, 24}, "月相", "", "", ""},
        {tromso, {2025, 1, 12}, "月の出", "―", "", "なし（一日中地平線の上）"},
        {tromso, {2025, 1, 26}, "月の入り", "―", "", "なし（一日中地平線の下）"},
        {tromso, {2025, 1, 29}, "月相", "朔 21:36", "朔", ""},
        {tromso, {2025, 1, 30}, "月齢", "0.6", "0.6", ""},
        {sydney, {2024, 6, 21}, "月の出", "14:50", "14:50", "方位 124.0°"},
        {fujiSummit, {2024, 1, 1}, "月の出", "21:24", "21:24", "方位 76.5°"},
        {fujiSummit, {2024, 1, 1}, "月の入り", "10:28", "10:28", "方位 286.5°"},
        {kTokyo, {2026, 12, 17}, "月の入り", "―", "", "なし（翌日）"},  // at 23:59:55
        {kTokyo, {2026, 12, 18}, "月の入り", "00:00", "00:00", "方位 273.6°"},
    };
    for (const auto& c : cases) {
        // A fresh model for each case, holding only the month of the case's date.
        PeriodTableModel model;
        model.setOptionalColumns(OptionalColumns().set(kMoonColumnsBit));
        model.setTable(almanac::computePeriodTable(c.observer, Period{c.date.year, c.date.month}));
        const int row = model.rowOf(c.date);
        const int column = static_cast<int>(tableHeaders(model).indexOf(c.header));
        // Labels each failure with the date and the column.
        const std::string where = std::to_string(c.date.month) + "/" + std::to_string(c.date.day) + " " + c.header;
        EXPECT_EQ(model.data(model.index(row, column)).toString(), c.shown) << where;
        EXPECT_EQ(csvField(model, row, c.header), c.csv) << where;
        // Only rise and set have a 日差 field. 月相 and 月齢 have none, so no difference is checked for
        // them.
        if (model.csvHeader().contains(c.header + QStringLiteral("日差"))) {
            // A moon time always falls on its row's date.
            EXPECT_EQ(csvField(model, row, c.header + QStringLiteral("日差")), *c.csv ? "0" : "") << where;
        }
        // Rise and set show the azimuth in the tool tip; an empty rise or set gives the reason
        // instead.
        EXPECT_EQ(model.data(model.index(row, column), Qt::ToolTipRole).toString(), c.toolTip) << where;
    }

    // The phase's minute stands in a field of its own, as the solar term's does, in the CSV and
    // in a copied row.
    PeriodTableModel model;
    model.setOptionalColumns(kAllOptionalColumns);
    model.setTable(almanac::computePeriodTable(tokyo, Period{2024, 3}));
    EXPECT_EQ(csvField(model, model.rowOf({2024, 3, 25}), "月相時刻"), "16:00");
    // The phase name and its minute sit in neighbouring fields of the copied row.
    EXPECT_TRUE(model.tabSeparatedText({model.rowOf({2024, 3, 25})}).contains("\t望\t16:00\t"));
}

TEST(PeriodTableModel, CopiedRowsAreTabSeparatedWithTheHeader)
{
    PeriodTableModel model;
    model.setTable(almanac::computePeriodTable(kTokyo, Period{2024, 3}));
    model.setOptionalColumns(kAllOptionalColumns);
    // In a March table, row 0 is 3/1, so rows 4 and 19 are 3/5 and 3/20.
    const QStringList lines = model.tabSeparatedText({4, 19}).split('\n');
    ASSERT_EQ(lines.size(), 4);  // header, two rows, the empty rest after the last line feed
    // Pasted into a spreadsheet, every column has a name of its own and every date its year.
    QStringList header = lines[0].split('\t');
    // The first line repeats csvHeader exactly.
    EXPECT_EQ(header, model.csvHeader());
    EXPECT_EQ(header.removeDuplicates(), 0);
    // Copied rows give the date as year-month-day, followed by a weekday field.
    EXPECT_TRUE(lines[1].startsWith("2024-03-05\t火\t"));
    EXPECT_TRUE(lines[2].startsWith("2024-03-20\t水\t"));
    EXPECT_EQ(lines[2].split('\t').size(), model.csvHeader().size());
    EXPECT_EQ(lines[3], "");
}

}  // namespace
}  // namespace horizontab::period
