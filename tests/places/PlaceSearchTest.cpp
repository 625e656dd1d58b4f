#include "places/PlaceIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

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
    {"幌", "014729", Prefix, 2},             // 幌加内町 and 幌延町 before 札幌's substring
    {"北海道", "010006", Exact, 1},
    {"東京都", "130001", Exact, 1},
    {"中央区", "131024", Exact, 11},         // Tokyo's, a municipality, before the wards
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
    {"sapporo chuo", "011011", Exact, 1},
    {"中央区 札幌", "011011", Exact, 1},     // terms in any order
    {"大阪 北区", "271276", Exact, 1},       // 大阪市's, before 堺市's of 大阪府
    {"osaka kita", "271276", Exact, 1},
    {"大阪市 北区", "271276", Exact, 1},
    {"堺 北区", "271462", Exact, 1},
    {"大阪府 北区", "271276", Exact, 2},     // the prefecture names both
    {"札幌市役所", "011002", Exact, 1},
    {"北海道庁", "010006", Exact, 1},
    {"都庁", "130001", MatchQuality::Substring, 1},
    {"浜松 中央区", "221384", Exact, 1},     // 浜松市's wards since 2024
    {"hamamatsu hamana", "221392", Exact, 1},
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
    // a lone small ヶ or ヵ would only match as け or か: every prefecture's けん
    const std::vector<std::string> queries = {"", "   ", "　", "zzz", "札幌 zzz", "東京都 札幌", "123",
                                    "\xff\xfe", "北海道北海道x", manyTerms,
                                    std::string(100000, 'a'), "ヶ", " ヵ ", "浜松 浜北区", "浜松市 中区"};
    for (const auto& query : queries) {
        EXPECT_TRUE(searchPlaces(query).empty()) << query.substr(0, 40);
        EXPECT_TRUE(bestMatches(query).empty()) << query.substr(0, 40);
    }
}

// The ranking of a one-word query in kanji or kana: quality (exact, prefix, substring), then
// kind (prefecture's row, municipality, ward), then local government code.
auto rankOf(const Match& m) { return std::tuple(m.quality, m.place->kind, m.place->lgcode); }

std::vector<std::string> namesFound(const char* query, std::size_t limit = SIZE_MAX)
{
    std::vector<std::string> names;
    for (const auto& m : searchPlaces(query, limit))
        names.push_back(qualifiedName(*m.place));
    return names;
}

TEST(SearchPlaces, RanksByQualityThenKindThenCode)
{
    for (const char* query : {"札幌", "中央", "し", "大和", "北", "区", "京都"}) {
        const auto matches = searchPlaces(query);
        ASSERT_GT(matches.size(), 3u) << query;
        EXPECT_TRUE(std::is_sorted(matches.begin(), matches.end(),
                                   [](const Match& a, const Match& b) { return rankOf(a) < rankOf(b); }))
            << query;
    }
    EXPECT_EQ(namesFound("札幌", 4), (std::vector<std::string>{"北海道庁", "北海道 札幌市役所", "北海道 札幌市 中央区",
                                                             "北海道 札幌市 北区"}));
    EXPECT_EQ(namesFound("大和"), (std::vector<std::string>{"宮城県 大和町", "神奈川県 大和市", "鹿児島県 大和村",
                                                          "奈良県 大和高田市", "奈良県 大和郡山市", "東京都 東大和市"}));
}

// A capital spelt exactly comes before other prefectures' offices and before prefix matches;
// in romaji a substring that starts a syllable (東大阪, ひがし|おおさか) before one that does not
// (小坂, こ|さか).
TEST(SearchPlaces, RanksACapitalSpeltExactlyFirst)
{
    const auto osaka = namesFound("osaka");
    ASSERT_GE(osaka.size(), 5u);
    EXPECT_EQ(std::vector(osaka.begin(), osaka.begin() + 3),
              (std::vector<std::string>{"大阪府庁", "大阪府 大阪市役所", "大阪府 大阪狭山市"}));
    EXPECT_EQ(osaka[osaka.size() - 2], "大阪府 東大阪市");
    EXPECT_EQ(osaka.back(), "秋田県 小坂町");

    for (const char* kyoto : {"kyoto", "京都"}) {
        const auto found = namesFound(kyoto);
        ASSERT_GE(found.size(), 3u);
        EXPECT_EQ(found[0], "京都府庁") << kyoto;
        EXPECT_EQ(found[1], "京都府 京都市役所") << kyoto;
        EXPECT_EQ(found.back(), "東京都庁（新宿区）") << kyoto;  // to-kyo-to, 東京都
    }
}

// What --place takes: the one best row, or the prefecture's office ranked first only by its
// kind; otherwise every row tied for the best.
TEST(BestMatches, NamesOnePlaceOnlyWhenTheRankingDoes)
{
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"札幌", {"010006"}},
        {"sapporo", {"010006"}},
        {"新宿", {"130001"}},
        {"北海道", {"010006"}},
        {"札幌市役所", {"011002"}},
        {"北海道 札幌市役所", {"011002"}},
        {"大阪 北区", {"271276"}},
        {"hachio", {"132012"}},
        {"府中", {"132063", "342084", "343021"}},
        {"伊達", {"012335", "072133"}},
        {"中央区", {"131024", "011011", "111058", "121011", "141526", "151033", "221384", "271284", "281107",
                    "401331", "431010"}},
        {"zzz", {}},
    };
    for (const auto& [query, codes] : cases) {
        std::vector<std::string> found;
        for (const Place* place : bestMatches(query))
            found.push_back(place->lgcode);
        EXPECT_EQ(found, codes) << query;
    }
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

// Every row is named by its qualified name, as the command line writes it, and found by its
// reading in hiragana and after its prefecture.
TEST(SearchPlaces, FindsEveryRowByItsNameAndReading)
{
    for (const Place& place : allPlaces()) {
        EXPECT_EQ(bestMatches(qualifiedName(place)), std::vector<const Place*>{&place}) << qualifiedName(place);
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
