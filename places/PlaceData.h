#pragma once

// The place tables as the data set gives them, generated into C++ at build time
// (places/generate_place_data.py). PlaceIndex turns them into the rows the program shows.

#include <span>

namespace horizontab::places::data {

struct PrefectureRow {
    int pid;                 // 1 (北海道) … 47 (沖縄県)
    const char* lgcode;      // the prefecture's own local government code, 010006 for 北海道
    const char* pref;        // 北海道
    const char* prefKana;    // ほっかいどう
    const char* prefEnglish; // Hokkaido
    const char* capital;     // 札幌市, a name of municipalityRows
    double lat;              // the prefectural office
    double lon;
};

struct MunicipalityRow {
    int pid;
    const char* lgcode;      // 6 digits, check digit included
    const char* city;        // 札幌市, or "札幌市 中央区" for a ward of a designated city
    const char* cityKana;    // hiragana, "さっぽろし ちゅうおうく" for a ward
    double lat;              // the municipal office
    double lon;
};

// In prefecture order; in local-government-code order.
std::span<const PrefectureRow> prefectureRows();
std::span<const MunicipalityRow> municipalityRows();

}  // namespace horizontab::places::data
