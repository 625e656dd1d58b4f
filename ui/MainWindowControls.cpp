/*
 * The layout table of the main window's 65 controls, listed in tab order. Each row gives a
 * control's object name, its kind, its caption, and its left, top, width and height in twips
 * within the client area. It also gives optional text and background colours, whether it uses the
 * window font, and which field a label names. Text fields all start with an empty caption, and a
 * few labels do too. The result fields are grouped by background colour: sunrise, transit, sunset,
 * and the altitude extremes.
 */
#include "ui/MainWindowControls.h"

namespace horizontab {

namespace {
// One-letter aliases for the control kinds, so that each row fits on one line.
constexpr auto L = ControlKind::Label;
constexpr auto T = ControlKind::TextField;
constexpr auto B = ControlKind::Button;
// Shared by several rows. Label26 uses its own dark colour written inline in its row.
const QColor kBlue(0, 0, 255);
const QColor kDarkRed(128, 0, 0);
// Background colours for the result fields. Text11 to Text14 are at sunrise, Text15 is at transit,
// Text16 to Text19 are at sunset, and Text21 and Text22 are the highest and lowest solar
// altitudes.
const QColor kSunrise(192, 192, 255);
const QColor kTransit(255, 255, 128);
const QColor kSunset(255, 192, 192);
const QColor kExtremes(128, 255, 128);
// Written in a colour column, this means no colour is set for that control.
const std::nullopt_t none = std::nullopt;
}  // namespace

// The bound must match the extern declaration in the header. A 66th row fails to compile, and a
// missing row leaves a zero-filled entry whose name is null. Positions are in twips, 1440 to the
// inch. At 96 dpi Text1's width of 1000 twips is 1000 × 96 / 1440 ≈ 67 pixels. Only the seven
// input labels and the two first buttons use the window font. Label20 and Label24 both name
// Text20, because its caption runs over two lines.
const ControlLayout kMainWindowControls[65] = {
    {"Label1", L, "東経(°)", 1095, 630, 915, 315, none, none, true, "Text1"},
    {"Label2", L, "北緯(°)", 3405, 630, 825, 360, none, none, true, "Text2"},
    {"Text1", T, "", 1950, 516, 1000, 420, none, none, false, nullptr},
    {"Text2", T, "", 4260, 516, 1000, 420, none, none, false, nullptr},
    {"Text3", T, "", 1170, 1870, 1000, 420, none, none, false, nullptr},
    {"Text4", T, "", 3045, 1870, 1000, 420, none, none, false, nullptr},
    {"Text5", T, "", 4740, 1870, 1000, 420, none, none, false, nullptr},
    {"Label3", L, "年", 780, 1980, 600, 360, none, none, true, "Text3"},
    {"Label4", L, "月", 2640, 1995, 615, 435, none, none, true, "Text4"},
    {"Label5", L, "日", 4365, 1980, 615, 345, none, none, true, "Text5"},
    {"Command1", B, "計算", 630, 2772, 1300, 440, none, none, true, nullptr},
    {"Command2", B, "クリヤ", 2745, 2760, 1300, 440, none, none, true, nullptr},
    {"Text6", T, "", 1980, 3588, 1350, 400, none, none, false, nullptr},
    {"Text7", T, "", 4860, 3588, 1350, 400, none, none, false, nullptr},
    {"Label6", L, "日の出時刻", 540, 6075, 1110, 300, none, none, false, "Text11"},
    {"Label7", L, "日の入時刻", 555, 8145, 1125, 300, none, none, false, "Text16"},
    {"Text8", T, "", 1980, 4280, 1350, 400, none, none, false, nullptr},
    {"Label8", L, "月齢", 3510, 3720, 930, 375, none, none, false, "Text7"},
    {"Label9", L, "太陽の視黄経(°)", 480, 4395, 1530, 285, none, none, false, "Text8"},
    {"Text9", T, "", 4860, 4280, 1350, 400, none, none, false, nullptr},
    {"Label10", L, "西経の場合は西経値にマイナスを付けて入力", 1125, 1110, 1935, 405, kBlue, none, false, nullptr},
    {"Label11", L, "南緯の場合は南緯値にマイナスを付けて入力", 3495, 1110, 1935, 510, kBlue, none, false, nullptr},
    {"Label12", L, "(時刻:日本時間)", 6360, 8835, 1410, 330, kBlue, none, false, nullptr},
    {"Text10", T, "", 1980, 4956, 1350, 400, none, none, false, nullptr},
    {"Label13", L, "南中時刻", 570, 7455, 990, 315, none, none, false, "Text15"},
    {"Text11", T, "", 1980, 5964, 1350, 400, none, kSunrise, false, nullptr},
    {"Text12", T, "", 4875, 5964, 1350, 400, none, kSunrise, false, nullptr},
    {"Text13", T, "", 1995, 6636, 1350, 400, none, kSunrise, false, nullptr},
    {"Text14", T, "", 4845, 6636, 1350, 400, none, kSunrise, false, nullptr},
    {"Text15", T, "", 1995, 7320, 1350, 400, none, kTransit, false, nullptr},
    {"Label14", L, "出没時角(°)", 885, 6735, 1080, 390, none, none, false, "Text13"},
    {"Label15", L, "均時差(分)", 555, 5070, 930, 345, none, none, false, "Text10"},
    {"Label16", L, "太陽の視赤経(°)", 3420, 6075, 1440, 375, none, none, false, "Text12"},
    {"Label17", L, "太陽の視赤緯(°)", 3420, 4410, 1485, 390, none, none, false, "Text9"},
    {"Label18", L, "ユリウス日", 570, 3720, 1080, 330, none, none, false, "Text6"},
    {"Command3", B, "印刷", 4875, 2760, 1300, 440, none, none, false, nullptr},
    {"Text16", T, "", 2010, 8004, 1350, 400, none, kSunset, false, nullptr},
    {"Label19", L, "地方恒星時(°)", 3585, 6735, 1380, 300, none, none, false, "Text14"},
    {"Label21", L, "出没時角(°)", 900, 8775, 1185, 330, none, none, false, "Text18"},
    {"Label22", L, "地方恒星時(°)", 3600, 8760, 1335, 285, none, none, false, "Text19"},
    {"Text17", T, "", 4860, 8010, 1350, 400, none, kSunset, false, nullptr},
    {"Text18", T, "", 2010, 8655, 1350, 400, none, kSunset, false, nullptr},
    {"Label23", L, "天文値(上記=日本時間正午基準　　下記=日の出・日の入り時刻基準)", 555, 5580, 5670, 240, kBlue, none, false, nullptr},
    {"Label16", L, "太陽の視赤経(°)", 3420, 8130, 1440, 375, none, none, false, "Text17"},
    {"Text19", T, "", 4860, 8655, 1350, 400, none, kSunset, false, nullptr},
    {"Text20", T, "", 4860, 4956, 1350, 400, none, none, false, nullptr},
    {"Label20", L, "太陽距離", 3420, 4995, 1230, 285, none, none, false, "Text20"},
    {"Label24", L, "(天文単位)", 3510, 5220, 1110, 285, none, none, false, "Text20"},
    {"Label25", L, "(有効 2001年～)", 900, 2385, 1365, 330, kBlue, none, false, nullptr},
    {"Label26", L, "日の出・日の入り定義", 9200, 800, 1815, 285, QColor(64, 0, 0), none, false, nullptr},
    {"Label27", L, "見かけの地平線に対し太陽の上縁が接する時", 8400, 750, 4170, 330, kDarkRed, none, false, nullptr},
    {"Label28", L, "大気による太陽の浮き上がり(大気差)考慮", 8400, 1095, 3570, 270, kDarkRed, none, false, nullptr},
    {"Label29", L, "観測者の標高はゼロ", 8400, 1425, 3615, 300, kDarkRed, none, false, nullptr},
    {"Text21", T, "", 8700, 7455, 1200, 400, QColor(0, 0, 0), kExtremes, false, nullptr},
    {"Label30", L, "太陽高度最大値(°)", 7020, 7575, 1620, 255, none, none, false, "Text21"},
    {"Label31", L, "太陽高度最低値(°)", 10335, 7575, 1665, 240, none, none, false, "Text22"},
    {"Label32", L, "", 8235, 7905, 2175, 255, none, none, false, nullptr},
    {"Text22", T, "", 12030, 7455, 1200, 400, QColor(0, 0, 0), kExtremes, false, nullptr},
    {"Label33", L, "", 11835, 7905, 1560, 225, none, none, false, nullptr},
    {"List1", ControlKind::List, "", 6690, 1875, 6900, 4920, none, none, false, nullptr},
    {"Label34", L, "", 6810, 8265, 6810, 435, none, none, false, nullptr},
    {"Command4", B, "黄経・赤経・赤緯", 6767, 680, 1420, 400, none, none, false, nullptr},
    {"Command5", B, "時角", 6767, 1300, 1420, 400, none, none, false, nullptr},
    {"Command6", B, "二十四節気", 12120, 680, 1420, 400, none, none, false, nullptr},
    {"Command7", B, "恒星時", 12120, 1300, 1420, 400, none, none, false, nullptr},
};

}  // namespace horizontab
