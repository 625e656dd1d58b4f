#include "places/PlaceIndex.h"
#include "places/Romaji.h"

#include <gtest/gtest.h>

#include <utility>

namespace horizontab::places {
namespace {

using TextCase = std::pair<const char*, const char*>;

TEST(NormaliseForSearch, FoldsWidthScriptCaseAndBlanks)
{
    const TextCase cases[] = {
        {"ｻｯﾎﾟﾛ", "さっぽろ"},                  // half-width, ﾟ composed
        {"ｶﾞｸﾞｹﾞｺﾞﾊﾞﾊﾟｳﾞ", "がぐげごばぱゔ"},   // ﾞ on every kind of kana that takes it
        {"サッポロ", "さっぽろ"},
        {"か\u3099は\u309A", "がぱ"},            // combining marks
        {"か゛は゜", "がぱ"},                    // spacing marks
        {"ﾞｱ", "\u3099あ"},                      // a mark with nothing to join keeps itself
        {"あﾞ", "あ\u3099"},
        {"Ｔｏｋｙｏ１２３", "tokyo123"},        // full-width ASCII
        {"SAPPORO", "sapporo"},
        {"ŌSAKA", "ōsaka"},
        {"　北海道　　札幌　", "北海道 札幌"},   // ideographic spaces, collapsed and trimmed
        {"\t札幌\r\n中央区 ", "札幌 中央区"},
        {"外ヶ浜 金ケ崎 ヵ", "外け浜 金け崎 か"},  // small ヶ, ケ, ヵ as people type them
        {"トーキョー", "とうきょう"},            // ー lengthens the vowel as the reading spells it
        {"カー ケー", "かあ けい"},
        {"ー", "ー"},
        {"札幌市", "札幌市"},
        {"", ""},
        {"   ", ""},
        {"a\xff" "b", "a\uFFFDb"},              // malformed UTF-8
        {"\xe3\x81", "\uFFFD"},                 // cut off
        {"\xc0\xaf", "\uFFFD"},                 // overlong
        {"\xed\xa0\x80", "\uFFFD"},             // surrogate
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(normaliseForSearch(text), expected) << text;
}

TEST(NormaliseForSearch, IsIdempotent)
{
    for (const char* text : {"ｻｯﾎﾟﾛ　ｷﾀ", "ＴＯＫＹＯ", "外ヶ浜", "トーキョー", "札幌市 中央区"}) {
        const std::string once = normaliseForSearch(text);
        EXPECT_EQ(normaliseForSearch(once), once) << text;
    }
}

TEST(HiraganaToHepburn, SpellsReadingsWithLongVowelsAsWritten)
{
    const TextCase cases[] = {
        {"とうきょうと", "toukyouto"},
        {"さっぽろし ちゅうおうく", "sapporoshi chuuouku"},
        {"しゃ ちゅ じょ きゃ りょ ぢゃ", "sha chu jo kya ryo ja"},
        {"しち つ ふ じ づ ん", "shichi tsu fu ji zu n"},
        {"はっちょう", "hatchou"},               // っ before ch is t
        {"いっしき さっぽろ", "isshiki sapporo"},
        {"ふぁ しぇ うぃ", "fa she ui"},
        {"ゔ を ゐ ゑ", "vu o i e"},
        {"しんおんせん", "shinonsen"},
        {"かー", "kaa"},
        {"っ", ""},                              // nothing to double
        {"札幌", "札幌"},                        // not hiragana: passes through
    };
    for (const auto& [kana, expected] : cases)
        EXPECT_EQ(hiraganaToHepburn(kana), expected) << kana;
}

TEST(FoldRomaji, BringsKunreiAndKeyboardSpellingsToHepburn)
{
    const TextCase cases[] = {
        {"sapporo", "sapporo"},
        {"tiba", "chiba"},
        {"sinjuku", "shinjuku"},
        {"tukuba", "tsukuba"},
        {"huji", "fuji"},
        {"zizo", "jizo"},
        {"syari tyousi zyouetsu jyouetsu", "shari choushi jouetsu jouetsu"},
        {"hatti hacchou", "hatchi hatchou"},
        {"shin'onsen shinnonsen", "shinonsen shinonsen"},
        {"gumma shimbashi sampo", "gunma shinbashi sanpo"},
        {"\u014dsaka t\u00f4ky\u00f4", "osaka tokyo"},
        {"ichi-no-seki", "ichinoseki"},
        {"chichibu tsutsumi shushi", "chichibu tsutsumi shushi"},  // Hepburn stays as it is
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(foldRomaji(typed), expected) << typed;
}

TEST(CollapseLongVowels, TypesLongVowelsTheShortWay)
{
    const TextCase cases[] = {
        {"toukyou", "tokyo"},
        {"oosaka", "osaka"},
        {"ohsaka", "osaka"},
        {"chuuouku", "chuoku"},
        {"tohoku", "tohoku"},  // h starting a syllable stays
        {"satoh", "sato"},
        {"ooita", "oita"},
        {"meiji", "meiji"},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(collapseLongVowels(typed), expected) << typed;
}

TEST(IsRomaji, LettersWithMarksApostrophesAndHyphens)
{
    EXPECT_TRUE(isRomaji("sapporo"));
    EXPECT_TRUE(isRomaji("shin'onsen"));
    EXPECT_TRUE(isRomaji("ichi-no-seki"));
    EXPECT_TRUE(isRomaji("t\u014dky\u014d"));
    EXPECT_FALSE(isRomaji("札幌"));
    EXPECT_FALSE(isRomaji("tokyo2"));
    EXPECT_FALSE(isRomaji("'-"));
    EXPECT_FALSE(isRomaji(""));
}

}  // namespace
}  // namespace horizontab::places
