#include "text/FileNames.h"
#include "text/Formats.h"
#include "text/SunWords.h"

#include <gtest/gtest.h>

namespace horizontab::text {
namespace {

using almanac::NoCrossing;
using almanac::PolarState;

// Each format once, by the name that says it, with the cases where it could go wrong: the
// rounding and folding of angles, the cut of seconds, a moment on another JST date, the
// edges of the years.
TEST(TextFormats, EachFormatReadsAsItsNameSays)
{
    const CivilDate equinox{2024, 3, 20};
    const struct {
        const char* format;
        QString text;
        const char* expected;
    } cases[] = {
        {"twoDigits", twoDigits(7), "07"},
        {"weekdayKanji", weekdayKanji(equinox), "水"},
        {"isoDate", isoDate({5, 1, 2}), "0005-01-02"},
        {"monthDaySlash", monthDaySlash(equinox), "3/20"},
        {"monthDayKanji", monthDayKanji(equinox), "3月20日"},
        {"dateKanji", dateKanji(equinox), "2024年3月20日（水）"},
        {"clockHms", clockHms(equinox, 5.5), "05:30:00"},
        {"clockHms next date", clockHms(equinox, 24.25), "3/21 00:15:00"},
        {"clockHms leap day before", clockHms({2024, 3, 1}, -0.5), "2/29 23:30:00"},
        {"clockHms cuts seconds", clockHms(equinox, 6 - 0.5 / 3600), "05:59:59"},
        {"clockHmsIsoDate", clockHmsIsoDate(equinox, 5.5), "05:30:00"},
        {"clockHmsIsoDate next date", clockHmsIsoDate(equinox, 25), "2024-03-21 01:00:00"},
        {"isoDateTime", isoDateTime(equinox, 5.75), "2024-03-20T05:45:00+09:00"},
        {"isoDateTime next date", isoDateTime({2024, 12, 31}, 24.5), "2025-01-01T00:30:00+09:00"},
        {"clockKanjiHms", clockKanjiHms(equinox, 5 + 45.0 / 60 + 12.5 / 3600), "5時45分12秒"},
        {"clockKanjiHms next date", clockKanjiHms(equinox, 27 + 5.51 / 60), "3時05分30秒（3月21日）"},
        {"clockKanjiHm rounds", clockKanjiHm(equinox, 12 - 18.0 / 3600), "12時00分"},
        {"clockKanjiHm next date", clockKanjiHm(equinox, 24 + 49.4 / 60), "0時49分（3月21日）"},
        {"clockShortHm", clockShortHm(equinox, 5 + 45.9 / 60), "5:45"},
        {"clockShortHm next date", clockShortHm(equinox, 27 + 5.5 / 60), "3:05（3/21）"},
        {"degreesOneDecimal no minus zero", degreesOneDecimal(-0.04), "0.0"},
        {"degreesOneDecimal", degreesOneDecimal(-3.26), "-3.3"},
        {"degreesSign", degreesSign(54.64), "54.6°"},
        {"azimuthOneDecimal folds 360", azimuthOneDecimal(359.96), "0.0"},
        {"azimuthOneDecimal folds negative", azimuthOneDecimal(-90), "270.0"},
        {"azimuthSign", azimuthSign(450), "90.0°"},
        {"durationHms", durationHms(12.5), "12:30:00"},
        {"durationHms cuts", durationHms(23.99999), "23:59:59"},
        {"durationKanji", durationKanji(12 + 8.0 / 60 + 32.5 / 3600), "12時間08分32秒"},
        {"coordinatesText", coordinatesText(-157.86, -21.5), "西経 157.86°　南緯 21.5°"},
        {"placeLine", placeLine("東京", {139.74, 35.66, 0}), "東京　東経 139.74°　北緯 35.66°　標高 0 m"},
        {"placeLine without a name", placeLine(" ", {139.74, 35.66, 12}), "東経 139.74°　北緯 35.66°　標高 12 m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected)) << c.format;
    }
    EXPECT_EQ(clockHour(25), 1);
    EXPECT_EQ(clockHour(-1), 23);
}

// A moment whose JST date leaves the years 1 to 9999 is the mark in every format: never
// 10000-01-01 nor 0000-12-31.
TEST(TextFormats, MomentsOutsideTheYearsReadAsTheMark)
{
    const struct {
        CivilDate date;
        double hours;
    } outside[] = {{{9999, 12, 31}, 24.1}, {{1, 1, 1}, -0.1}};
    for (const auto& c : outside) {
        for (const QString& text : {clockHms(c.date, c.hours), clockHmsIsoDate(c.date, c.hours),
                 isoDateTime(c.date, c.hours), clockKanjiHms(c.date, c.hours), clockKanjiHm(c.date, c.hours),
                 clockShortHm(c.date, c.hours)}) {
            EXPECT_EQ(text, QStringLiteral("範囲外")) << c.date.year;
        }
    }
    EXPECT_EQ(isoDateTime({9999, 12, 31}, 24 - 0.5 / 3600), "9999-12-31T23:59:59+09:00");
    EXPECT_EQ(isoDateTime({1, 1, 1}, 0), "0001-01-01T00:00:00+09:00");
    // Rounded to the minute, 23:59:50 of 9999-12-31 would be 0:00 of the year 10000.
    EXPECT_EQ(clockKanjiHm({9999, 12, 31}, 24 - 10.0 / 3600), QStringLiteral("範囲外"));
    EXPECT_TRUE(outsideYearsFootnote().startsWith(QStringLiteral("範囲外：")));
}

TEST(SunWords, OneWordingForEachCase)
{
    const struct {
        const char* what;
        QString text;
        const char* expected;
    } cases[] = {
        {"no value", kNoValue, "―"},
        {"transit", transitName(almanac::Transit{12, 50, false}), "南中"},
        {"transit north", transitName(almanac::Transit{12, 50, true}), "北中"},
        {"crossing name", crossingName(4), "高度−4°"},
        {"crossing altitude", crossingAltitude(2), "−7°21′40″"},
        {"crossing choice", crossingChoice(0), "天文薄明 (−18°)"},
        {"crossing choice by altitude", crossingChoice(5), "高度+6°"},
        {"morning crossing", crossingMomentName(2, almanac::DayHalf::Morning), "明六ツ"},
        {"evening crossing", crossingMomentName(4, almanac::DayHalf::Evening), "高度−4°(夕)"},
        {"morning blue hour", tintedHourName(almanac::Tint::Blue, almanac::DayHalf::Morning), "朝のブルーアワー"},
        {"evening golden hour", tintedHourName(almanac::Tint::Golden, almanac::DayHalf::Evening), "夕方のゴールデンアワー"},
        {"hour span", tintedHourText({2024, 3, 20}, {3.92, 4.125, false}), "3:55–4:07"},
        {"hour on from the start", tintedHourText({2024, 3, 20}, {std::nullopt, 4.125, false}), "4:07まで"},
        {"hour past the end", tintedHourText({2024, 3, 20}, {20.5, std::nullopt, false}), "20:30から"},
        {"hour all day", tintedHourText({2024, 3, 20}, {std::nullopt, std::nullopt, true}), "一日中"},
        {"no hour", tintedHourText({2024, 3, 20}, {}), "なし"},
        {"always above", noCrossingText(NoCrossing::AlwaysAbove), "一日中この高度より上"},
        {"always below", noCrossingText(NoCrossing::AlwaysBelow), "一日中この高度より下"},
        {"not this day", noCrossingText(NoCrossing::NotWithinThisDay), "この日のうちには起こらない"},
        {"crossing happens", noCrossingText(NoCrossing::None), ""},
        {"midnight sun", polarName(PolarState::MidnightSun), "白夜"},
        {"polar night", polarName(PolarState::PolarNight), "極夜"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected)) << c.what;
    }
}

// A place name comes from a list or the user: a file name made from it cannot climb folders,
// hide itself or carry control characters.
TEST(FileNames, PlaceNamesBecomeSafeFileNames)
{
    const almanac::Observer tokyo{139.74, 35.66, 0};
    const struct {
        const char* placeName;
        almanac::Observer observer;
        const char* expected;
    } cases[] = {
        {"新宿区（東京都）", tokyo, "新宿区（東京都）"},
        {"", tokyo, "東経139.74_北緯35.66"},
        {"  ", {-157.86, -21.5, 0}, "西経157.86_南緯21.5"},
        {"../../etc/passwd", tokyo, "_.._etc_passwd"},
        {".hidden", tokyo, "hidden"},
        {"...", tokyo, "東経139.74_北緯35.66"},
        {"a\tb\nc\x7f:d|e", tokyo, "a_b_c__d_e"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(placeForFileName(QString::fromUtf8(c.placeName), c.observer), QString::fromUtf8(c.expected)) << c.placeName;
    }
    EXPECT_EQ(dayFileName(QStringLiteral("新宿区（東京都）"), tokyo, {2025, 6, 21}, QStringLiteral("png")),
        QStringLiteral("太陽の一日_新宿区（東京都）_2025-06-21.png"));
}

TEST(SunWords, PolarSentenceNamesTheNextChange)
{
    almanac::SunDay day;
    EXPECT_EQ(polarSentence(day), "");
    day.polar = PolarState::MidnightSun;
    day.nextChange = CivilDate{2024, 7, 28};
    EXPECT_EQ(polarSentence(day), "白夜：一日中、日が沈みません。次に日が沈むのは 2024年7月28日（日）");
    day.polar = PolarState::PolarNight;
    day.nextChange.reset();
    EXPECT_EQ(polarSentence(day), "極夜：一日中、日が昇りません。次に日が昇るのは ―");
}

}  // namespace
}  // namespace horizontab::text
