#pragma once

// The places a user can pick by name: the 47 prefectural offices and the 1,912 municipal
// offices of Japan, embedded in the program, and a search by kanji, kana or romaji. No Qt.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace horizontab::places {

// The order is the ranking's: a prefecture's own row before municipalities before wards.
enum class PlaceKind {
    PrefectureCapital,  // the prefectural office, in its capital
    Municipality,       // a city, town or village, and Tokyo's special wards (千代田区 …)
    Ward,               // a ward of a designated city, named "札幌市 中央区" with a blank
};

// The row of a prefecture and the row of its capital are both offices in the same city, so each
// says whose office it is: 北海道庁 and 札幌市役所. Tokyo's capital is a ward, not a city, so its
// office's row names the ward: 東京都庁（新宿区） and 新宿区役所.
struct Place {
    std::string name;    // 札幌市 中央区, 千代田区, 函館市; 北海道庁, 東京都庁（新宿区）, 札幌市役所
    std::string pref;    // 北海道
    std::string kana;    // hiragana reading of name, "さっぽろし ちゅうおうく" for a ward
    std::string city;    // the municipality the office is in: 札幌市 for 北海道庁, 札幌市 中央区
    std::string cityKana;
    std::string lgcode;  // 6-digit local government code; the prefecture's own (010006) for its row
    double lon = 0;      // degrees east, of the office
    double lat = 0;      // degrees north, of the office
    PlaceKind kind = PlaceKind::Municipality;
    int pid = 0;         // prefecture number 1 (北海道) … 47 (沖縄県)
};

// Every row: the 47 prefectures' rows in prefecture order, then the municipalities and wards
// in local-government-code order. Pointers into it stay valid for the program's life.
std::span<const Place> allPlaces();

// The prefectures' own rows, index pid - 1.
std::span<const Place> prefectureCapitals();

// The seven regions the menu groups the prefectures by.
struct Region {
    const char* name;  // 北海道・東北, 関東, 中部, 近畿, 中国, 四国, 九州・沖縄
    int firstPid;
    int lastPid;
};
std::span<const Region> regions();
const Region& regionOf(const Place& place);
// The prefectures' rows of one region, in prefecture order.
std::span<const Place> prefectureCapitalsIn(const Region& region);

// How well a query matched a row, best first.
enum class MatchQuality { Exact, Prefix, Substring };

struct Match {
    const Place* place = nullptr;
    MatchQuality quality = MatchQuality::Substring;
};

// Rows matching the query, best first. A row is found by its name and by the name of the
// municipality it is in, with or without the ending (札幌 and 札幌市 both exactly), in kanji,
// in kana or in romaji (Hepburn or Kunrei, long vowels typed or not: "toukyou", "tokyo"); a
// prefecture's row also by the prefecture's name. Blank-separated terms must each match the
// place, its city (the 大阪市 of a ward) or its prefecture, at least one of them the place
// itself: "大阪 北区", "osaka kita", "北海道 札幌". A ward may be typed with its blank or
// without ("札幌市中央区"), a place after its prefecture's full name ("東京都新宿区").
//
// The ranking: first the quality of the row's worst own term (exact, prefix, substring; in
// romaji a substring that starts a syllable before one that does not, so "osaka" finds
// 東大阪市 before 小坂町); then what the other terms named: nothing, the ward's city, the
// prefecture (so "大阪 北区" is 大阪市 北区 before 堺市 北区); then the kind (prefecture's row,
// municipality, ward); then the local government code. An empty or blank query finds nothing,
// and so does one of more than 16 different terms, or a lone small ヶ or ヵ, which would only
// match as the け or か it stands for.
std::vector<Match> searchPlaces(std::string_view query, std::size_t limit = SIZE_MAX);

// The place a query names, as --place takes it: the one best row; or the prefecture's row when
// it is the best and only ranked first by its kind ("札幌" is 北海道庁 before 札幌市役所). Otherwise
// every row tied for the best, for the user to choose from: several for "府中" and "中央区".
// Empty when nothing matches.
std::vector<const Place*> bestMatches(std::string_view query);

// The row with this local government code, or nullptr.
const Place* placeByCode(std::string_view lgcode);

// "函館市（北海道）", "北海道庁", for a window title.
std::string displayName(const Place& place);
// "北海道 函館市", "北海道庁", for the command line. It names this one place (bestMatches).
std::string qualifiedName(const Place& place);

// Where the table comes from, for the About box: the data set, its sources and its licence.
const char* placeDataCredit();

// The text as the search compares it: NFKC for what a Japanese keyboard types (full-width
// ASCII and half-width katakana to their usual forms, voiced marks composed), katakana folded
// to hiragana and the small ヶ ヵ to け か, ー spelt as the vowel it lengthens (とーきょー →
// とうきょう), ASCII and marked romaji vowels in lower case, blanks collapsed to one space and
// trimmed. Invalid UTF-8 becomes U+FFFD.
std::string normaliseForSearch(std::string_view text);

}  // namespace horizontab::places
