#pragma once

// The spellings of every row in one text, a line each, so that looking a term up in all rows is
// one memmem pass, and the line ends around a hit tell an exact match from a prefix from a
// substring. The place index's texts are written at build time (SpellingTextBuilder, run by
// places/GenerateSearchIndex.cpp) and read from the program's constant data.

#include "places/PlaceIndex.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace horizontab::places {

// MatchQuality's values, and below them a substring of romaji that starts inside a syllable.
constexpr std::uint8_t looseSubstring = 3;

class SpellingText {
public:
    // `text` holds the lines of row r from rowStarts[r] to rowStarts[r + 1]; romaji spellings
    // tell a substring that starts a syllable from one that does not.
    constexpr SpellingText(std::string_view text, std::span<const std::uint32_t> rowStarts, bool romaji)
        : text_(text), rowStarts_(rowStarts), romaji_(romaji) {}

    std::size_t rowCount() const { return rowStarts_.empty() ? 0 : rowStarts_.size() - 1; }

    // For every row first … end - 1 that has a spelling containing term: lowers best[row] to
    // the quality of the match (MatchQuality's value, or looseSubstring).
    void lookUp(std::string_view term, std::size_t first, std::size_t end,
                std::vector<std::uint8_t>& best) const;

    // Calls f with each of the row's spellings, in the order they were added.
    template <typename F>
    void forEachSpelling(std::size_t row, F&& f) const {
        for (std::string_view lines = linesOf(row); !lines.empty();) {
            const auto end = lines.find(lineEnd);
            f(lines.substr(0, end));
            lines.remove_prefix(end + 1);
        }
    }

    // normaliseForSearch turns every control character into a blank, and the spellings have
    // none: no term and no spelling contains it.
    static constexpr char lineEnd = '\n';

private:
    std::string_view linesOf(std::size_t row) const {
        return text_.substr(rowStarts_[row], rowStarts_[row + 1] - rowStarts_[row]);
    }
    std::uint8_t qualityIn(std::size_t row, std::string_view term) const;

    std::string_view text_;
    std::span<const std::uint32_t> rowStarts_;  // rowCount() + 1 offsets, the last one the end
    bool romaji_;
};

// The text and row offsets of a SpellingText, row by row.
struct SpellingTextBuilder {
    std::string text{SpellingText::lineEnd};
    std::vector<std::uint32_t> rowStarts{1};

    // Rows are added in order; a row may have no spellings.
    void addRow(const std::vector<std::string>& spellings);
    // Pointing into this builder.
    SpellingText view(bool romaji) const { return {text, rowStarts, romaji}; }
};

}  // namespace horizontab::places
