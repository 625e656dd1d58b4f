/*
 * Describes the period table's columns. Three constant arrays hold each fixed column's window
 * header, definition and CSV headers. periodColumns builds the ordered list: the eight fixed
 * columns, then each chosen crossing altitude as a rising/setting pair, then the moon's four if
 * their bit is set, then the solar term and the notes. The header, definition and CSV header
 * lookups send crossing columns to text:: functions by altitude index and all other kinds to a
 * search of the arrays.
 */
#include "period/PeriodColumns.h"

#include "text/SunWords.h"

#include <span>

namespace horizontab::period {

namespace {

// One fixed column's texts. csv gives one or two CSV headers, and a null second entry means the
// column writes a single CSV field.
struct FixedColumn {
    ColumnKind kind;
    const char* header;
    const char* definition;
    std::array<const char*, 2> csv;  // the second may be null
};

// The order of entries here is the order of the leading columns in the window and the CSV.
constexpr FixedColumn kFixedColumns[] = {
    {ColumnKind::Date, "日付", "月/日と曜日", {"日付", "曜日"}},
    {ColumnKind::Sunrise, "日の出", "太陽の上縁が見かけの地平線に接する時刻（日本標準時、大気差と標高による地平線の伏角を含む）", {"日の出", "日の出日差"}},
    {ColumnKind::SunriseAzimuth, "方位", "日の出の方位（北から東回り、度）", {"日の出方位", nullptr}},
    {ColumnKind::Transit, "南中", "太陽の時角が0になる時刻（真の南中、日本標準時）", {"南中", "南中日差"}},
    {ColumnKind::TransitAltitude, "高度", "南中時の太陽中心の高度（度、大気差なし）", {"南中高度", nullptr}},
    {ColumnKind::Sunset, "日の入り", "太陽の上縁が見かけの地平線に接する時刻（日本標準時、大気差と標高による地平線の伏角を含む）", {"日の入り", "日の入り日差"}},
    {ColumnKind::SunsetAzimuth, "方位", "日の入りの方位（北から東回り、度）", {"日の入り方位", nullptr}},
    {ColumnKind::DayLength, "昼の長さ", "日の出から日の入りまでの時間", {"昼の長さ", nullptr}},
};

constexpr FixedColumn kMoonColumns[] = {
    {ColumnKind::MoonRise, "月の出", "月の上縁が見かけの地平線に接する時刻（日本標準時、分に丸め）", {"月の出", "月の出日差"}},
    {ColumnKind::MoonSet, "月の入り", "月の上縁が見かけの地平線に接する時刻（日本標準時、分に丸め）", {"月の入り", "月の入り日差"}},
    {ColumnKind::MoonAge, "月齢", "12時（日本標準時）の月齢：直前の朔からの日数", {"月齢", nullptr}},
    {ColumnKind::MoonPhase, "月相", "この日に月と太陽の視黄経の差が0°・90°・180°・270°になる朔・上弦・望・下弦と、その時刻（日本標準時、分に丸め）", {"月相", "月相時刻"}},
};

constexpr FixedColumn kTrailingColumns[] = {
    {ColumnKind::SolarTerm, "節気", "この日に太陽の視黄経が15°の倍数に達する二十四節気と、その時刻（日本標準時）", {"節気", "節気時刻"}},
    {ColumnKind::Notes, "備考", "白夜・極夜、天頂の北を通る南中（北中）", {"備考", nullptr}},
};

// A linear search over the three arrays. A kind found in none of them, such as the crossing kinds,
// falls back to the Date entry, so callers check isCrossing first.
const FixedColumn& fixedColumn(ColumnKind kind)
{
    for (const std::span<const FixedColumn> group : {std::span<const FixedColumn>(kFixedColumns),
             std::span<const FixedColumn>(kMoonColumns), std::span<const FixedColumn>(kTrailingColumns)}) {
        for (const FixedColumn& c : group) {
            if (c.kind == kind) {
                return c;
            }
        }
    }
    return kFixedColumns[0];
}

bool isCrossing(const PeriodColumn& column)
{
    return column.kind == ColumnKind::CrossingRising || column.kind == ColumnKind::CrossingSetting;
}

QString crossingHeader(const PeriodColumn& column)
{
    return text::crossingMomentName(static_cast<std::size_t>(column.crossing),
        column.kind == ColumnKind::CrossingRising ? almanac::DayHalf::Morning : almanac::DayHalf::Evening);
}

}  // namespace

// Entry i names bit i of OptionalColumns and the crossing index i used by the crossing columns.
const std::array<CrossingColumnNames, 6> kCrossingColumnNames = {{
    {"astronomical"}, {"nautical"}, {"mutsu"}, {"civil"}, {"minus4"}, {"plus6"},
}};

const char* optionalColumnsId(std::size_t bit)
{
    // Bit 6 is the moon's. Bits 0 to 5 take the crossing ids, and any other bit makes at() throw
    // std::out_of_range.
    return bit == kMoonColumnsBit ? "moon" : kCrossingColumnNames.at(bit).id;
}

std::vector<PeriodColumn> periodColumns(OptionalColumns optional)
{
    std::vector<PeriodColumn> columns;
    for (const FixedColumn& c : kFixedColumns) {
        columns.push_back({c.kind});
    }
    // For example, with bits 3 and 6 set the list is the 8 fixed columns, the rising and setting
    // pair with crossing 3, the 4 moon columns and the 2 trailing ones: 16 columns.
    for (int i = 0; i < static_cast<int>(kCrossingColumnNames.size()); ++i) {
        if (optional.test(static_cast<std::size_t>(i))) {
            columns.push_back({ColumnKind::CrossingRising, i});
            columns.push_back({ColumnKind::CrossingSetting, i});
        }
    }
    if (optional.test(kMoonColumnsBit)) {
        for (const FixedColumn& c : kMoonColumns) {
            columns.push_back({c.kind});
        }
    }
    for (const FixedColumn& c : kTrailingColumns) {
        columns.push_back({c.kind});
    }
    return columns;
}

QString columnHeader(const PeriodColumn& column)
{
    if (isCrossing(column)) {
        return crossingHeader(column);
    }
    return QString::fromUtf8(fixedColumn(column.kind).header);
}

QString columnDefinition(const PeriodColumn& column)
{
    if (isCrossing(column)) {
        // The definition names the altitude of that crossing index and whether the sun's centre
        // passes it going up (morning) or down (evening).
        return QStringLiteral("太陽中心の高度が%1を%2時刻（日本標準時、大気差なし）")
            .arg(text::crossingAltitude(static_cast<std::size_t>(column.crossing)),
                column.kind == ColumnKind::CrossingRising ? QStringLiteral("上に越える") : QStringLiteral("下に越える"));
    }
    return QString::fromUtf8(fixedColumn(column.kind).definition);
}

QStringList csvHeaders(const PeriodColumn& column)
{
    if (isCrossing(column)) {
        const QString name = crossingHeader(column);
        // The second header adds 日差, pairing with the day offset that csvFields writes after each
        // crossing time.
        return {name, name + QStringLiteral("日差")};
    }
    QStringList headers;
    for (const char* h : fixedColumn(column.kind).csv) {
        // Null entries are skipped, so SunriseAzimuth and similar columns give one header.
        if (h) {
            headers << QString::fromUtf8(h);
        }
    }
    return headers;
}

}  // namespace horizontab::period
