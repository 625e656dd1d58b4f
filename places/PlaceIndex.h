#pragma once

// The places a user can pick by name: the 47 prefectural offices and the 1,916 municipal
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
    PrefectureCapital,  // the prefectural office; named after the capital (札幌市 for 北海道)
    Municipality,       // a city, town or village, and Tokyo's special wards (千代田区 …)
    Ward,               // a ward of a designated city, named "札幌市 中央区" with a blank
};

struct Place {
    std::string name;    // 札幌市, 札幌市 中央区, 千代田区; the capital for a prefecture's row
    std::string pref;    // 北海道
    std::string kana;    // hiragana reading of name, "さっぽろし ちゅうおうく" for a ward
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

// Rows matching the query, best first: by kind, then quality, then local government code.
// A name matches with or without its ending (札幌 and 札幌市 both exactly), in kanji, in kana
// or in romaji (Hepburn or Kunrei, long vowels typed or not: "toukyou", "tokyo"); a
// prefecture's row also by the prefecture's name. Blank-separated terms must each match the
// place or its prefecture ("北海道 札幌"), at least one of them the place itself; the row
// ranks by its worst term. A ward may be typed with its blank or without ("札幌市中央区"), a
// place after its prefecture's full name ("東京都新宿区"). An empty or blank query finds
// nothing, and so does one of more than 16 different terms.
std::vector<Match> searchPlaces(std::string_view query, std::size_t limit = SIZE_MAX);

// The rows tied with the best (same kind and quality): one for "札幌", several for "府中".
// Empty when nothing matches.
std::vector<const Place*> bestMatches(std::string_view query);

// The row with this local government code, or nullptr.
const Place* placeByCode(std::string_view lgcode);

// "札幌市（北海道）", for a window title.
std::string displayName(const Place& place);
// "東京都 新宿区", for the command line. Searching it finds this place first, except the
// municipal row of a capital, which its prefecture's row precedes; placeByCode finds any row.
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
