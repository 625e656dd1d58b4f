#pragma once

#include "calc/CalculationRun.h"
#include "calc/RecordingView.h"
#include "core/CalcState.h"
#include "print/ResultsReport.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace horizontab::fixtures {

// Runs one calculation on the state with the inputs as typed: east longitude, north
// latitude, year, month, day. Returns the texts of the message boxes it showed.
inline std::vector<std::string> runCalculation(CalcState& state, const std::array<std::string, 5>& inputs)
{
    RecordingView view(inputs[0], inputs[1], inputs[2], inputs[3], inputs[4]);
    Command1_Click(state, view);
    return view.messageTexts();
}

inline const std::array<std::string, 5> kTokyoInputs{"139.74", "35.66", "2024", "3", "20"};

// One report line: the horizontal position set before it (0 for an empty line, which sets
// none) and its text.
struct ReportLine {
    double x;
    std::string text;
    bool operator==(const ReportLine&) const = default;
};

// How GoogleTest shows a line in a failure.
inline void PrintTo(const ReportLine& line, std::ostream* out)
{
    *out << line.x << " |" << line.text << "|";
}

// Line `number` of a report's lines (recorded, or read back from paper), counted from 1 as
// the report numbers them.
template <typename Lines>
decltype(auto) lineAt(const Lines& lines, ReportLineNumber number)
{
    return lines.at(static_cast<int>(number) - 1);
}

// The report right after the Tokyo 2024-03-20 run, line by line.
inline const std::vector<ReportLine> kTokyoReport{
    {35, "日の出・日の入り計算"},
    {0, ""},
    {0, ""},
    {12, "東経(°)=139.74"},
    {12, "北緯(°)=35.66"},
    {0, ""},
    {12, "計算日"},
    {12, "2024年3月20日"},
    {0, ""},
    {12, "ユリウス日= 2460389.625 "},
    {12, "月齢=9.73"},
    {12, "太陽の視黄経(°)=359.996126"},
    {12, "太陽の視赤緯(°)=-0.001541"},
    {12, "均時差(分)=-7.440384"},
    {12, "太陽距離(天文単位)=0.995861"},
    {0, ""},
    {12, "※天文値(上記=日本時間正午基準\u3000下記=日の出・日の入り時刻基準)"},
    {0, ""},
    {12, "日の出時刻(日本時間)"},
    {14, "  5時44分38秒"},
    {13, "出没時角(°)=90.972663"},
    {13, "太陽の視赤経(°)=359.758820"},
    {13, "地方恒星時(°)=268.786107"},
    {12, "南中時刻"},
    {12, "    11時49分"},
    {12, "日の入時刻"},
    {14, " 17時52分50秒"},
    {13, "出没時角(°)=91.116016"},
    {13, "太陽の視赤経(°)=0.219784"},
    {13, "地方恒星時(°)=91.335796"},
    {0, ""},
    {12, "太陽高度最大値(°)=54.2373 (  20日 12時 ) [1時間区分値]"},
    {12, "太陽高度最小値(°)=-54.4401 (  20日 0時 ) [1時間区分値]"},
};

}  // namespace horizontab::fixtures
