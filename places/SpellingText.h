#pragma once

// The spellings of every row in one text, a line each, so that looking a term up in all rows is
// one memmem pass, and the line ends around a hit tell an exact match from a prefix from a
// substring.

#include "places/PlaceIndex.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace horizontab::places {

// MatchQuality's values, and below them a substring of romaji that starts inside a syllable.
constexpr std::uint8_t looseSubstring = 3;

class SpellingText {
public:
    // Romaji spellings tell a substring that starts a syllable from one that does not.
    explicit SpellingText(bool romaji = false) : romaji_(romaji) {}

    // Rows are added in order; a row may have no spellings here.
    void addRow(const std::vector<std::string>& spellings);

    std::size_t rowCount() const { return rowStart_.empty() ? 0 : rowStart_.size() - 1; }

    // For every row first … end - 1 that has a spelling containing term: lowers best[row] to
    // the quality of the match (MatchQuality's value, or looseSubstring).
    void lookUp(std::string_view term, std::size_t first, std::size_t end,
                std::vector<std::uint8_t>& best) const;

private:
    std::uint8_t qualityIn(std::size_t row, std::string_view term) const;

    bool romaji_;
    std::string text_ = "\n";
    std::vector<std::uint32_t> rowStart_;  // rowCount() + 1 offsets, the last one the end
};

}  // namespace horizontab::places
