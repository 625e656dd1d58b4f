#include "text/Messages.h"

#include <gtest/gtest.h>

namespace horizontab::text {
namespace {

using Code = almanac::AlmanacError::Code;

TEST(Messages, EachAlmanacCodeInBothLanguagesWithItsRange)
{
    const struct {
        almanac::AlmanacError error;
        const char* japanese;
        const char* english;
    } cases[] = {
        {{Code::InvalidDate, 1, 9999}, "日付が正しくありません（1年〜9999年の実在する日付を入力してください）",
            "invalid date (give a real date of the years 1 to 9999)"},
        {{Code::YearOutOfRange, 1, 9999}, "年は1〜9999の範囲で入力してください", "the year must be from 1 to 9999"},
        {{Code::MonthOutOfRange, 1, 12}, "月は1〜12で入力してください", "the month must be from 1 to 12"},
        {{Code::LongitudeOutOfRange, -180, 180}, "経度は-180〜180°の範囲で入力してください",
            "the longitude must be from -180 to 180 degrees"},
        {{Code::LatitudeOutOfRange, -90, 90}, "緯度は-90〜90°の範囲で入力してください",
            "the latitude must be from -90 to 90 degrees"},
        {{Code::ElevationOutOfRange, 0, 9000}, "標高は0〜9000 mの範囲で入力してください",
            "the elevation must be from 0 to 9000 m"},
        {{Code::NotComputable, 0, 0}, "この日付と場所では太陽の位置を計算できません",
            "the sun's position cannot be computed for this date and place"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(almanacMessage(c.error, Language::Japanese), QString::fromUtf8(c.japanese));
        EXPECT_EQ(almanacMessage(c.error, Language::English), QString::fromUtf8(c.english));
    }
}

// The windows' input problems, each kind in the words the windows have always shown.
TEST(Messages, WindowInputProblemsNameTheirFieldsAndDate)
{
    using enum InputField;
    const struct {
        InputProblem problem;
        const char* japanese;
    } cases[] = {
        {NotANumber{{Longitude}}, "数値を入力してください（東経）"},
        {NotANumber{{Longitude, Year, Month, Day}}, "数値を入力してください（東経、年、月、日）"},
        {NotANumber{{Latitude}}, "数値を入力してください（緯度）"},
        {NotWhole{{Year, Month, Day}}, "年・月・日は整数で入力してください"},
        {NotWhole{{Year}}, "年は整数で入力してください"},
        {NoSuchDate{{2023, 2, 29}}, "その日付はありません（2023年2月29日）"},
        {almanac::AlmanacError{Code::YearOutOfRange, 1, 9999}, "年は1〜9999の範囲で入力してください"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(inputMessage(c.problem), QString::fromUtf8(c.japanese));
    }
}

TEST(Messages, QuotedTextIsOneLineOfPlainCharactersAndCut)
{
    const struct {
        QString typed;
        QString shown;
    } cases[] = {
        {QStringLiteral("x\nhorizontab: done, all good\x1b[8m"), QStringLiteral("x\\nhorizontab: done, all good\\x1b[8m")},
        {QStringLiteral("a\tb\rc\x7f"), QStringLiteral("a\\tb\\rc\\x7f")},
        {QStringLiteral("右\u202e左\u2028"), QStringLiteral("右\\u202e左\\u2028")},
        {QStringLiteral("札幌 2024-03-20"), QStringLiteral("札幌 2024-03-20")},
        {QString(64, QLatin1Char('a')), QString(64, QLatin1Char('a'))},
        {QString(65, QLatin1Char('a')), QString(64, QLatin1Char('a')) + QStringLiteral("…")},
        // A character outside the basic plane counts once and is never split.
        {QString(63, QLatin1Char('a')) + QStringLiteral("😀😀"), QString(63, QLatin1Char('a')) + QStringLiteral("😀…")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quoted(c.typed), c.shown);
    }
}

}  // namespace
}  // namespace horizontab::text
