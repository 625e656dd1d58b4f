/*
 * Tests the place table from PlaceIndex: how allPlaces orders its rows, how placeByCode finds rows
 * by their six-digit code, the prefecture rows from prefectureCapitals, the regions, and the two
 * name forms. The checks hold these rules for every row: exactly the first 47 rows are prefecture
 * rows, codes are unique and begin with the prefecture number, and coordinates stay within set
 * bounds.
 */
#include "places/PlaceIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace horizontab::places {
namespace {

TEST(PlaceTable, HoldsThePrefecturesThenTheMunicipalitiesInCodeOrder)
{
    const auto places = allPlaces();
    ASSERT_EQ(places.size(), 1959u);
    ASSERT_EQ(prefectureCapitals().size(), 47u);
    std::set<std::string> codes;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Place& p = places[i];
        // Exactly the rows at indexes 0 to 46 are prefecture rows.
        EXPECT_EQ(p.kind == PlaceKind::PrefectureCapital, i < 47) << p.name;
        // A ward's name holds its city and the ward, separated by a blank. No other kind of row
        // has a blank in its name.
        EXPECT_EQ(p.kind == PlaceKind::Ward, p.name.find(' ') != std::string::npos) << p.name;
        EXPECT_EQ(p.lgcode.size(), 6u) << p.name;
        // The first two digits are the prefecture number; for example, 130001 gives 13.
        EXPECT_EQ(std::stoi(p.lgcode.substr(0, 2)), p.pid) << p.name;
        EXPECT_TRUE(codes.insert(p.lgcode).second) << p.lgcode;
        // Starting at 48 leaves out the step from the last prefecture row to the first
        // municipality, so code order is checked only among the municipalities and wards.
        if (i > 47) {
            EXPECT_LT(places[i - 1].lgcode, p.lgcode);
        }
        EXPECT_TRUE(std::isfinite(p.lon) && p.lon > 122 && p.lon < 154) << p.name;
        EXPECT_TRUE(std::isfinite(p.lat) && p.lat > 20 && p.lat < 46) << p.name;
        EXPECT_FALSE(p.kana.empty()) << p.name;
    }
    EXPECT_EQ(std::count_if(places.begin(), places.end(),
                            [](const Place& p) { return p.kind == PlaceKind::Ward; }),
              171);
    // 浜松市's wards since 2024
    std::vector<std::string> hamamatsu;
    // A ward's city field begins with its city and a blank.
    for (const Place& p : places)
        if (p.city.starts_with("浜松市 "))
            hamamatsu.push_back(p.name + " " + p.lgcode);
    EXPECT_EQ(hamamatsu, (std::vector<std::string>{"浜松市 中央区 221384", "浜松市 浜名区 221392", "浜松市 天竜区 221406"}));
}

// The prefecture's office and its capital's city hall are both in the capital: each says whose
// office it is.
TEST(PlaceTable, APrefecturesRowAndItsCapitalsRowSayWhoseOfficeTheyAre)
{
    // Index 12 is prefecture number 13, because the list is zero-based.
    const Place& tokyo = prefectureCapitals()[12];
    EXPECT_EQ(tokyo.pref, "東京都");
    EXPECT_EQ(tokyo.name, "東京都庁（新宿区）");
    EXPECT_EQ(tokyo.kana, "とうきょうとちょう");
    EXPECT_EQ(tokyo.city, "新宿区");
    EXPECT_EQ(tokyo.cityKana, "しんじゅくく");
    EXPECT_EQ(placeByCode("131041")->name, "新宿区役所");
    // The prefecture row has its own code, not the code of the ward it lies in (131041).
    EXPECT_EQ(tokyo.lgcode, "130001");  // the prefecture's own code
    EXPECT_DOUBLE_EQ(tokyo.lat, 35.689521);
    EXPECT_DOUBLE_EQ(tokyo.lon, 139.691704);
    EXPECT_EQ(tokyo.kind, PlaceKind::PrefectureCapital);

    const Place& hokkaido = prefectureCapitals()[0];
    EXPECT_EQ(hokkaido.name, "北海道庁");
    EXPECT_EQ(hokkaido.city, "札幌市");
    EXPECT_EQ(hokkaido.lgcode, "010006");
    EXPECT_EQ(placeByCode("011002")->name, "札幌市役所");
    EXPECT_EQ(placeByCode("011002")->kana, "さっぽろしやくしょ");
    EXPECT_EQ(placeByCode("011002")->city, "札幌市");
    EXPECT_EQ(prefectureCapitals()[46].pref, "沖縄県");
    EXPECT_EQ(prefectureCapitals()[46].name, "沖縄県庁");
    EXPECT_EQ(placeByCode("472018")->name, "那覇市役所");
    EXPECT_EQ(placeByCode("012025")->name, "函館市");
}

TEST(PlaceTable, FindsRowsByCode)
{
    const Place* ward = placeByCode("011011");
    ASSERT_NE(ward, nullptr);
    EXPECT_EQ(ward->name, "札幌市 中央区");
    EXPECT_EQ(ward->kana, "さっぽろし ちゅうおうく");
    EXPECT_EQ(ward->kind, PlaceKind::Ward);
    ASSERT_NE(placeByCode("131016"), nullptr);
    EXPECT_EQ(placeByCode("131016")->name, "千代田区");  // Tokyo's special wards are municipalities
    EXPECT_EQ(placeByCode("131016")->kind, PlaceKind::Municipality);
    // Both lookups reach the same stored row, so the pointers compare equal.
    EXPECT_EQ(placeByCode("130001"), &prefectureCapitals()[12]);
    // An unknown code or an empty code gives a null pointer.
    EXPECT_EQ(placeByCode("999999"), nullptr);
    EXPECT_EQ(placeByCode(""), nullptr);
}

TEST(PlaceTable, SevenRegionsCoverThePrefecturesInOrder)
{
    const auto all = regions();
    ASSERT_EQ(all.size(), 7u);
    int next = 1;
    for (const auto& r : all) {
        // The regions cover prefecture numbers in contiguous ranges, with no gaps, starting at 1.
        EXPECT_EQ(r.firstPid, next) << r.name;
        next = r.lastPid + 1;
        for (const auto& p : prefectureCapitalsIn(r))
            EXPECT_EQ(&regionOf(p), &r) << p.pref;
    }
    // The last range ends at 47.
    EXPECT_EQ(next, 48);

    const auto kanto = prefectureCapitalsIn(all[1]);
    EXPECT_STREQ(all[1].name, "関東");
    ASSERT_EQ(kanto.size(), 7u);
    EXPECT_EQ(kanto.front().pref, "茨城県");
    EXPECT_EQ(kanto.back().pref, "神奈川県");
    EXPECT_STREQ(regionOf(*placeByCode("472018")).name, "九州・沖縄");  // 那覇市
}

TEST(PlaceTable, NamesForTheWindowAndTheCommandLine)
{
    EXPECT_EQ(displayName(prefectureCapitals()[0]), "北海道庁");
    EXPECT_EQ(qualifiedName(prefectureCapitals()[12]), "東京都庁（新宿区）");
    // displayName appends the prefecture in full-width parentheses. qualifiedName puts the
    // prefecture and a blank in front. For a prefecture row, both give the name alone.
    EXPECT_EQ(displayName(*placeByCode("011002")), "札幌市役所（北海道）");
    EXPECT_EQ(qualifiedName(*placeByCode("011002")), "北海道 札幌市役所");
    EXPECT_EQ(displayName(*placeByCode("011011")), "札幌市 中央区（北海道）");
    EXPECT_EQ(qualifiedName(*placeByCode("011011")), "北海道 札幌市 中央区");
}

}  // namespace
}  // namespace horizontab::places
