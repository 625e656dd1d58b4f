/*
 * Builds and searches the flat text that holds the spellings of many rows. addRow writes each
 * spelling followed by lineEnd and records where the row ends. lookUp finds a term with memmem,
 * maps each hit to its row by binary search over the row offsets, and grades that row through
 * qualityIn.
 */
#include "places/SpellingText.h"

#include "places/Romaji.h"

#include <algorithm>
#include <cstring>

namespace horizontab::places {

void SpellingTextBuilder::addRow(const std::vector<std::string>& spellings) {
    for (const auto& s : spellings) {
        text += s;
        text.push_back(SpellingText::lineEnd);
    }
    // This offset ends this row and starts the next; a row without spellings ends where it starts.
    rowStarts.push_back(static_cast<std::uint32_t>(text.size()));
}

void SpellingText::lookUp(std::string_view term, std::size_t first, std::size_t end,
                          std::vector<std::uint8_t>& best) const {
    if (term.empty() || first >= end)
        return;
    const char* const base = text_.data();
    const char* at = base + rowStarts_[first];
    const char* const stop = base + rowStarts_[end];
    while (at < stop) {
        const void* hit = memmem(at, static_cast<std::size_t>(stop - at), term.data(), term.size());
        if (!hit)
            return;
        const auto offset = static_cast<std::uint32_t>(static_cast<const char*>(hit) - base);
        // Picks the last row starting at or before the hit; term holds no lineEnd, so a hit never
        // spans rows. Example: starts {1, 10, 18} and a hit at 12 put upper_bound at index 2, so
        // the row is 1.
        const auto row = static_cast<std::size_t>(
            std::upper_bound(rowStarts_.begin(), rowStarts_.end(), offset) - rowStarts_.begin() - 1);
        best[row] = std::min(best[row], qualityIn(row, term));
        at = base + rowStarts_[row + 1];  // one look at a row gives its best match
    }
}

std::uint8_t SpellingText::qualityIn(std::size_t row, std::string_view term) const {
    // Quality only moves from here to Prefix, or from looseSubstring to Substring, so a later
    // spelling never worsens it.
    auto quality = romaji_ ? looseSubstring : static_cast<std::uint8_t>(MatchQuality::Substring);
    std::string_view lines = linesOf(row);
    while (!lines.empty()) {
        const auto end = lines.find(lineEnd);
        const std::string_view spelling = lines.substr(0, end);
        if (spelling == term)
            return static_cast<std::uint8_t>(MatchQuality::Exact);
        if (spelling.starts_with(term))
            quality = static_cast<std::uint8_t>(MatchQuality::Prefix);
        for (auto at = spelling.find(term); quality == looseSubstring && at != std::string_view::npos;
             at = spelling.find(term, at + 1))
            if (startsSyllable(spelling, at))
                quality = static_cast<std::uint8_t>(MatchQuality::Substring);
        // Every line ends in lineEnd as addRow writes it, so end is always found.
        lines.remove_prefix(end + 1);
    }
    return quality;
}

}  // namespace horizontab::places
