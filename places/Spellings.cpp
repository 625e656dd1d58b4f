/*
 * Builds the normalised strings a prefecture or place is searched by, with no duplicates or empty
 * entries. Each name goes through addName, which adds the name, its kana and that kana's romaji,
 * then the same again with a known administrative ending removed. addReading gives each reading
 * two romaji forms: long vowels as written, and collapsed.
 */
#include "places/Spellings.h"

#include "places/Romaji.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace horizontab::places {

namespace {

std::string_view lastWord(std::string_view text) {
    const auto blank = text.rfind(' ');
    return blank == std::string_view::npos ? text : text.substr(blank + 1);
}

// The ending of a name and the readings it may have, so that "札幌", "さっぽろ" and "sapporo"
// name 札幌市 exactly.
struct Ending {
    std::string_view name;
    std::array<std::string_view, 2> readings;
};
// An empty second reading means the ending has one reading. 町 and 村 have two, and only the one the
// kana ends in is stripped.
constexpr std::array<Ending, 7> endings = {{
    {"市", {"し", ""}},
    {"区", {"く", ""}},
    {"町", {"ちょう", "まち"}},
    {"村", {"そん", "むら"}},
    {"都", {"と", ""}},
    {"府", {"ふ", ""}},
    {"県", {"けん", ""}},
}};

// Insertion order is kept; an empty string, or one already in the list, is skipped.
void add(std::vector<std::string>& spellings, std::string spelling) {
    if (!spelling.empty() && std::find(spellings.begin(), spellings.end(), spelling) == spellings.end())
        spellings.push_back(std::move(spelling));
}

void addReading(std::vector<std::string>& spellings, std::string_view kana) {
    add(spellings, std::string(kana));
    // Example: とうきょうと gives toukyouto here and tokyoto on the next line.
    const std::string typed = foldRomaji(hiraganaToHepburn(kana));
    add(spellings, typed);
    add(spellings, collapseLongVowels(typed));
}

// A name (folded, without blanks) and its reading, with and without the ending.
void addName(std::vector<std::string>& spellings, std::string_view name, std::string_view kana) {
    add(spellings, std::string(name));
    addReading(spellings, kana);
    for (const auto& ending : endings) {
        // The name must be longer than the ending, so stripping never leaves it empty.
        if (name.size() <= ending.name.size() || !name.ends_with(ending.name))
            continue;
        add(spellings, std::string(name.substr(0, name.size() - ending.name.size())));
        // Example: 札幌市 read さっぽろし adds 札幌, then さっぽろ and sapporo; a kana not ending in し gets no
        // stripped reading.
        for (const auto reading : ending.readings)
            if (!reading.empty() && kana.size() > reading.size() && kana.ends_with(reading))
                addReading(spellings, kana.substr(0, kana.size() - reading.size()));
    }
}

}  // namespace

// Removes only the ASCII space, the one blank normaliseForSearch leaves.
std::string withoutBlanks(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != ' ')
            out.push_back(c);
    return out;
}

std::vector<std::string> spellingsOfPrefecture(const data::PrefectureRow& prefecture) {
    std::vector<std::string> spellings;
    addName(spellings, normaliseForSearch(data::text(prefecture.pref)), normaliseForSearch(data::text(prefecture.prefKana)));
    add(spellings, foldRomaji(normaliseForSearch(data::text(prefecture.prefEnglish))));
    return spellings;
}

std::vector<std::string> spellingsOfPlace(const Place& place,
                                          const std::vector<std::string>& prefectureSpellings) {
    std::vector<std::string> spellings;
    const std::string city = normaliseForSearch(place.city);
    const std::string cityKana = normaliseForSearch(place.cityKana);
    // A name written as several words gets one joined spelling. A ward also gets its last word
    // (中央区 of 札幌市 中央区) through lastWord, which takes the text after the last space, or all of it.
    addName(spellings, withoutBlanks(city), withoutBlanks(cityKana));
    if (place.kind == PlaceKind::Ward)
        addName(spellings, lastWord(city), lastWord(cityKana));
    // An office's own name: 北海道庁, 札幌市役所.
    if (place.name != place.city)
        addName(spellings, normaliseForSearch(place.name), normaliseForSearch(place.kana));
    // The prefecture's row is as much the prefecture as its capital: "東京都", "tokyo".
    if (place.kind == PlaceKind::PrefectureCapital)
        for (const auto& s : prefectureSpellings)
            add(spellings, s);
    return spellings;
}

}  // namespace horizontab::places
