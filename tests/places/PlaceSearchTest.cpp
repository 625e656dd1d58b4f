#include "places/PlaceIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

namespace horizontab::places {
namespace {

struct SearchCase {
    const char* query;
    const char* firstCode;  // lgcode of the first result
    MatchQuality quality;   // of the first result
    std::size_t best;       // rows tied with it
};

constexpr auto Exact = MatchQuality::Exact;
constexpr auto Prefix = MatchQuality::Prefix;

// 010006 北海道, 130001 東京都, 120006 千葉県, 240001 三重県, 260002 京都府: prefectures' rows.
const SearchCase searchCases[] = {
    // kanji, whole or in part; the prefecture's row before the city it is named after
    {"札幌", "010006", Exact, 1},
    {"札幌市", "010006", Exact, 1},
    {"幌", "010006", MatchQuality::Substring, 1},
    {"北海道", "010006", Exact, 1},
    {"東京都", "130001", Exact, 1},
    {"中央区", "131024", Exact, 1},          // Tokyo's, a municipality, before the wards
    {"八王子", "132012", Exact, 1},
    {"津", "240001", Exact, 1},
    {"府中", "132063", Exact, 3},            // 府中市 ×2 and 府中町: the command line asks
    {"伊達市", "012335", Exact, 2},
    {"大和", "044211", Exact, 3},            // 大和町 大和市 大和村 before 大和高田市
    {"外ヶ浜", "023078", Exact, 1},
    {"外ケ浜町", "023078", Exact, 1},
    {"金ヶ崎", "033812", Exact, 1},          // written 金ケ崎町
    // readings in hiragana or katakana, either width
    {"さっぽろ", "010006", Exact, 1},
    {"サッポロ", "010006", Exact, 1},
    {"ｻｯﾎﾟﾛ", "010006", Exact, 1},
    {"ｻｯﾎﾟﾛｼ", "010006", Exact, 1},
    {"とうきょう", "130001", Exact, 1},
    {"トーキョー", "130001", Exact, 1},
    {"ﾊﾁｵｳｼﾞ", "132012", Exact, 1},
    {"はちお", "132012", Prefix, 1},
    // romaji: Hepburn, long vowels typed or not, Kunrei, any case and width
    {"sapporo", "010006", Exact, 1},
    {"SAPPORO", "010006", Exact, 1},
    {"Ｓａｐｐｏｒｏ", "010006", Exact, 1},
    {"tokyo", "130001", Exact, 1},
    {"toukyou", "130001", Exact, 1},
    {"t\u014Dky\u014D", "130001", Exact, 1},
    {"kyoto", "260002", Exact, 1},           // before 東京都 (to-kyo-to)
    {"chiba", "120006", Exact, 1},
    {"tiba", "120006", Exact, 1},
    {"hachioji", "132012", Exact, 1},
    {"hachiouji", "132012", Exact, 1},
    {"hatiouzi", "132012", Exact, 1},
    {"hachio", "132012", Prefix, 1},
    {"hachi", "022039", Prefix, 5},          // 八戸市, 八幡平市, 八郎潟町, 八王子市, 八丈町
    {"fuchu", "132063", Exact, 3},
    // several terms, mixed scripts; a ward with or without its blank
    {"北海道 札幌", "010006", Exact, 1},
    {"北海道　さっぽろ", "010006", Exact, 1},
    {"hokkaido 札幌", "010006", Exact, 1},
    {"東京 新宿", "130001", Exact, 1},
    {"沖縄県沖縄市", "472115", Exact, 1},     // not split into 沖縄 and 市
    {"東京都 新宿区", "130001", Exact, 1},
    {"東京都新宿区", "130001", Exact, 1},
    {"北海道札幌", "010006", Exact, 1},
    {"札幌市 中央区", "011011", Exact, 1},
    {"札幌市中央区", "011011", Exact, 1},
    {"ｻｯﾎﾟﾛｼ ﾁｭｳｵｳｸ", "011011", Exact, 1},
    {"sapporo chuo", "011011", Prefix, 1},
    {"中央区 札幌", "011011", Prefix, 1},    // terms in any order
    {"広島 府中", "342084", Exact, 2},       // 府中市 and 府中町 of 広島県, not Tokyo's
};

TEST(SearchPlaces, FindsWhatAJapaneseUserTypes)
{
    for (const auto& c : searchCases) {
        const auto matches = searchPlaces(c.query);
        ASSERT_FALSE(matches.empty()) << c.query;
        EXPECT_EQ(matches.front().place->lgcode, c.firstCode) << c.query;
        EXPECT_EQ(matches.front().quality, c.quality) << c.query;
        EXPECT_EQ(bestMatches(c.query).size(), c.best) << c.query;
    }
}

TEST(SearchPlaces, FindsNothingForNoMatchAndForJunk)
{
    const std::string manyTerms = "a b c d e f g h i j k l m n o p q";  // 17 terms
    const std::vector<std::string> queries = {"", "   ", "　", "zzz", "札幌 zzz", "東京都 札幌", "123",
                                    "\xff\xfe", "北海道北海道x", manyTerms,
                                    std::string(100000, 'a')};
    for (const auto& query : queries) {
        EXPECT_TRUE(searchPlaces(query).empty()) << query.substr(0, 40);
        EXPECT_TRUE(bestMatches(query).empty()) << query.substr(0, 40);
    }
}

// The ranking: kind (prefecture's row, municipality, ward), then quality (exact, prefix,
// substring), then local government code.
auto rankOf(const Match& m) { return std::tuple(m.place->kind, m.quality, m.place->lgcode); }

TEST(SearchPlaces, RanksByKindThenQualityThenCode)
{
    for (const char* query : {"札幌", "中央", "し", "a", "o", "大和", "kyoto", "北", "区"}) {
        const auto matches = searchPlaces(query);
        ASSERT_GT(matches.size(), 3u) << query;
        EXPECT_TRUE(std::is_sorted(matches.begin(), matches.end(),
                                   [](const Match& a, const Match& b) { return rankOf(a) < rankOf(b); }))
            << query;
    }

    std::vector<std::string> sapporo;
    for (const auto& m : searchPlaces("札幌", 4))
        sapporo.push_back(qualifiedName(*m.place) + (m.place->kind == PlaceKind::PrefectureCapital ? "*" : ""));
    EXPECT_EQ(sapporo, (std::vector<std::string>{"北海道 札幌市*", "北海道 札幌市", "北海道 札幌市 中央区",
                                                 "北海道 札幌市 北区"}));

    // exact, then prefix, then substring among the municipalities
    std::vector<std::string> yamato;
    for (const auto& m : searchPlaces("大和"))
        yamato.push_back(m.place->name);
    EXPECT_EQ(yamato, (std::vector<std::string>{"大和町", "大和市", "大和村", "大和高田市",
                                                "大和郡山市", "東大和市"}));
}

TEST(SearchPlaces, StopsAtTheLimit)
{
    EXPECT_EQ(searchPlaces("し", 5).size(), 5u);
    EXPECT_TRUE(searchPlaces("札幌", 0).empty());
    const auto all = searchPlaces("し");
    const auto first = searchPlaces("し", 5);
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].place, all[i].place);
}

TEST(SearchPlaces, DoesNotDependOnTheWidthOrScriptTyped)
{
    for (const auto& [a, b] : {std::pair{"ｻｯﾎﾟﾛ ｷﾀ", "さっぽろ　きた"}, std::pair{"ﾁｭｳｵｳ", "ちゅうおう"},
                               std::pair{"ＯＳＡＫＡ", "osaka"}, std::pair{"ガ", "が"}}) {
        const auto left = searchPlaces(a);
        const auto right = searchPlaces(b);
        ASSERT_FALSE(left.empty()) << a;
        ASSERT_EQ(left.size(), right.size()) << a;
        for (std::size_t i = 0; i < left.size(); ++i)
            EXPECT_EQ(left[i].place, right[i].place) << a;
    }
}

// Every row is reachable: by its qualified name first (a capital's own municipal row comes
// after its prefecture's row), and by its reading in hiragana, in katakana and in romaji.
TEST(SearchPlaces, FindsEveryRowByItsNameAndReading)
{
    for (const Place& place : allPlaces()) {
        const auto byName = searchPlaces(qualifiedName(place), 2);
        ASSERT_FALSE(byName.empty()) << place.name;
        const bool capitalCity = place.kind == PlaceKind::Municipality
                                 && prefectureCapitals()[place.pid - 1].name == place.name;
        EXPECT_EQ(byName[capitalCity ? 1 : 0].place, &place) << qualifiedName(place);
        EXPECT_EQ(byName[0].quality, MatchQuality::Exact) << qualifiedName(place);

        for (const std::string& reading : {place.pref + " " + place.kana, place.kana}) {
            const auto byReading = searchPlaces(reading);
            EXPECT_NE(std::find_if(byReading.begin(), byReading.end(),
                                   [&](const Match& m) { return m.place == &place; }),
                      byReading.end())
                << reading;
        }
    }
}

}  // namespace
}  // namespace horizontab::places
