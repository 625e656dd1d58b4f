#pragma once

// The place tables as the data set gives them, generated into C++ at build time
// (places/generate_place_data.py). PlaceIndex turns them into the rows the program shows.

#include <cstdint>
#include <span>

namespace horizontab::places::data {

// Where a text starts in the tables' one pool of texts: offsets, unlike pointers, need no
// relocation, so the loader leaves the rows' pages alone unless a place is looked up.
using TextOffset = std::uint32_t;
const char* text(TextOffset offset);

struct PrefectureRow {
    int pid;                  // 1 (北海道) … 47 (沖縄県)
    char lgcode[7];           // the prefecture's own local government code, 010006 for 北海道
    TextOffset pref;          // 北海道
    TextOffset prefKana;      // ほっかいどう
    TextOffset prefEnglish;   // Hokkaido
    TextOffset capital;       // 札幌市, a name of municipalityRows
    double lat;               // the prefectural office
    double lon;
};

struct MunicipalityRow {
    int pid;
    char lgcode[7];           // 6 digits, check digit included
    TextOffset city;          // 札幌市, or "札幌市 中央区" for a ward of a designated city
    TextOffset cityKana;      // hiragana, "さっぽろし ちゅうおうく" for a ward
    double lat;               // the municipal office
    double lon;
};

// In prefecture order; in local-government-code order.
std::span<const PrefectureRow> prefectureRows();
std::span<const MunicipalityRow> municipalityRows();

}  // namespace horizontab::places::data
