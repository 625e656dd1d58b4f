#pragma once

// The place search's index: every row's spellings and how the rows hang together, worked out
// at build time by places/GenerateSearchIndex.cpp with the very rules a query is folded by, and
// kept in the program's constant data, so that no start of the program builds it. Rows are
// allPlaces()'s.

#include "places/SpellingText.h"

#include <cstdint>
#include <span>

namespace horizontab::places::index {

// The rows' spellings in kanji and kana, and in romaji.
const SpellingText& writtenSpellings();
const SpellingText& romajiSpellings();

// Row pid (1 … 47; row 0 has none): the spellings of the prefecture's name, and its full name
// as an address starts with it, in kanji and in kana (東京都, とうきょうと).
const SpellingText& prefectureSpellings();
const SpellingText& addressPrefixes();

// Each row's prefecture (1 … 47) and kind, which the ranking needs of every row it finds.
std::span<const std::uint8_t> rowPids();
std::span<const PlaceKind> rowKinds();

// The row of the designated city a ward belongs to, or noCity.
constexpr std::uint32_t noCity = UINT32_MAX;
std::span<const std::uint32_t> cityRows();

// Per prefecture, index pid, its municipalities' rows [first, end): the table is in code order,
// and a code starts with the prefecture's number.
struct RowRange {
    std::uint32_t first = 0;
    std::uint32_t end = 0;
};
std::span<const RowRange> municipalityRows();

}  // namespace horizontab::places::index
