// The search over the place index: each query term looked up in every row's spellings, the
// terms' matches combined per row, the rows ranked.

#include "places/PlaceIndex.h"
#include "places/PlaceRows.h"
#include "places/Romaji.h"
#include "places/SearchIndexData.h"
#include "places/Spellings.h"
#include "places/Utf8.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <string>

namespace horizontab::places {

namespace {

constexpr std::size_t maxTerms = 16;
constexpr std::size_t prefectureCount = 47;

using Quality = std::uint8_t;  // MatchQuality's value or looseSubstring; noMatch below all
constexpr Quality noMatch = looseSubstring + 1;
constexpr Quality exact = static_cast<Quality>(MatchQuality::Exact);

// What the terms that are not the place's own named: nothing, the ward's city, the prefecture.
enum Context : std::uint8_t { ownTermsOnly, namesCity, namesPrefecture };

struct Rank {
    Quality quality = noMatch;
    Context context = ownTermsOnly;
    auto operator<=>(const Rank&) const = default;
};

// The index the build wrote (SearchIndexData.h), as the search asks it.
class SearchIndex {
public:
    std::size_t rowCount() const { return index::writtenSpellings().rowCount(); }

    static constexpr std::size_t noCity = SIZE_MAX;
    // The row of the designated city a ward belongs to, or noCity.
    std::size_t cityRow(std::size_t row) const {
        const std::uint32_t city = index::cityRows()[row];
        return city == index::noCity ? noCity : city;
    }

    // A romaji term is looked up among the romaji, any other among the kanji and kana.
    void lookUp(std::string_view term, std::size_t first, std::size_t end,
                std::vector<Quality>& best) const {
        (isRomaji(term) ? index::romajiSpellings() : index::writtenSpellings()).lookUp(term, first, end, best);
    }

    // lookUp over one prefecture's rows: its own and its municipalities'.
    void lookUpInPrefecture(std::string_view term, int pid, std::vector<Quality>& best) const {
        const auto ownRow = static_cast<std::size_t>(pid - 1);
        lookUp(term, ownRow, ownRow + 1, best);
        const index::RowRange rows = index::municipalityRows()[static_cast<std::size_t>(pid)];
        lookUp(term, rows.first, rows.end, best);
    }

    // Whether a spelling of the prefecture's name (pid 1 … 47) starts with the term.
    bool prefectureStartsWith(int pid, std::string_view term) const {
        bool found = false;
        index::prefectureSpellings().forEachSpelling(static_cast<std::size_t>(pid),
            [&](std::string_view s) { found = found || s.starts_with(term); });
        return found;
    }
    // Calls f with the prefecture's full name as an address starts with it, in kanji and in
    // kana: 東京都, とうきょうと.
    template <typename F>
    void forEachAddressPrefix(int pid, F&& f) const {
        index::addressPrefixes().forEachSpelling(static_cast<std::size_t>(pid), f);
    }
};

// How one query term matches each row: through the place's own spellings, and whether it names
// the row's prefecture ("北海道" in "北海道 札幌").
struct TermMatch {
    std::vector<Quality> own;
    std::array<bool, prefectureCount + 1> namesPrefecture{};
};

// The spellings a term is looked up in: romaji folded, as typed and with long vowels collapsed.
std::vector<std::string> spellingsOfTerm(std::string_view term) {
    if (!isRomaji(term))
        return {std::string(term)};
    std::string typed = foldRomaji(term);
    std::string collapsed = collapseLongVowels(typed);
    if (collapsed == typed)
        return {typed};
    return {typed, collapsed};
}

TermMatch matchTerm(const SearchIndex& index, std::string_view term) {
    TermMatch match;
    match.own.assign(index.rowCount(), noMatch);
    for (const auto& spelling : spellingsOfTerm(term)) {
        index.lookUp(spelling, 0, index.rowCount(), match.own);
        for (int pid = 1; pid <= static_cast<int>(prefectureCount); ++pid) {
            if (index.prefectureStartsWith(pid, spelling))
                match.namesPrefecture[pid] = true;
            // An address runs the prefecture's full name and the place together: "東京都新宿区",
            // "北海道札幌". Without 都府県 it would split 沖縄市 into 沖縄 and 市.
            index.forEachAddressPrefix(pid, [&](std::string_view prefix) {
                if (spelling.size() > prefix.size() && spelling.starts_with(prefix))
                    index.lookUpInPrefecture(std::string_view(spelling).substr(prefix.size()), pid, match.own);
            });
        }
    }
    return match;
}

std::vector<std::string> termsOf(const std::string& normalised) {
    std::vector<std::string> terms;
    std::size_t start = 0;
    while (start < normalised.size()) {
        auto end = normalised.find(' ', start);
        if (end == std::string::npos)
            end = normalised.size();
        std::string term = normalised.substr(start, end - start);
        if (std::find(terms.begin(), terms.end(), term) == terms.end())
            terms.push_back(std::move(term));
        start = end + 1;
    }
    return terms;
}

// Every term must match the row, by its own spellings or by naming its prefecture or (when
// `cityRow` is given) exactly its city, and at least one by its own; the row is as good as its
// worst own match.
Rank rankWith(const std::vector<TermMatch>& terms, std::size_t row, int pid, std::size_t cityRow) {
    Rank rank{0, ownTermsOnly};
    bool anyOwn = false;
    for (const auto& m : terms) {
        if (cityRow != SearchIndex::noCity && m.own[row] != exact && m.own[cityRow] == exact) {
            rank.context = std::max(rank.context, namesCity);
        } else if (m.own[row] != noMatch) {
            anyOwn = true;
            rank.quality = std::max(rank.quality, m.own[row]);
        } else if (m.namesPrefecture[pid]) {
            rank.context = namesPrefecture;
        } else {
            return {};
        }
    }
    return anyOwn ? rank : Rank{};
}

// A ward's row read both ways: "大阪 北区" is the ward 北区 of the city 大阪市, while "大阪"
// alone finds the wards as the start of their names.
Rank combined(const SearchIndex& index, const std::vector<TermMatch>& terms, std::size_t row, int pid) {
    const Rank own = rankWith(terms, row, pid, SearchIndex::noCity);
    if (index.cityRow(row) == SearchIndex::noCity || terms.size() < 2)
        return own;
    return std::min(own, rankWith(terms, row, pid, index.cityRow(row)));
}

// A small ヶ or ヵ alone would find every row whose reading has a け or か.
bool isLoneSmallKana(std::string_view query) {
    std::u32string text = decodeUtf8(query);
    std::erase_if(text, [](char32_t c) { return c == U' ' || c == U'\u3000' || c == U'\t'; });
    return text.size() == 1 && (text[0] == U'ヶ' || text[0] == U'ヵ' || text[0] == U'\u3096' || text[0] == U'\u3095');
}

// Rank, kind and row packed so that one integer sort orders the rows; rows are in code order.
using RankedRow = std::uint32_t;

RankedRow packed(Rank rank, PlaceKind kind, std::size_t row) {
    return static_cast<RankedRow>(rank.quality) << 28 | static_cast<RankedRow>(rank.context) << 26
           | static_cast<RankedRow>(kind) << 24 | static_cast<RankedRow>(row);
}
std::size_t rowOf(RankedRow key) { return key & 0xFFFFFF; }
Quality qualityOf(RankedRow key) { return static_cast<Quality>(key >> 28); }
PlaceKind kindOf(RankedRow key) { return static_cast<PlaceKind>((key >> 24) & 0x3); }
bool sameRank(RankedRow a, RankedRow b) { return a >> 26 == b >> 26; }

std::vector<RankedRow> rankedRows(std::string_view query) {
    const std::string normalised = normaliseForSearch(query);
    const std::vector<std::string> terms = termsOf(normalised);
    if (terms.empty() || terms.size() > maxTerms || isLoneSmallKana(query))
        return {};
    const SearchIndex index;
    std::vector<TermMatch> termMatches;
    for (const auto& term : terms)
        termMatches.push_back(matchTerm(index, term));
    // A ward typed with its blank or without, "札幌市 中央区" or "札幌市中央区", is one name.
    std::vector<Quality> whole(index.rowCount(), noMatch);
    if (terms.size() > 1)
        whole = matchTerm(index, withoutBlanks(normalised)).own;

    const auto pids = index::rowPids();
    const auto kinds = index::rowKinds();
    std::vector<RankedRow> ranked;
    for (std::size_t row = 0; row < index.rowCount(); ++row) {
        const Rank rank = std::min(Rank{whole[row], ownTermsOnly}, combined(index, termMatches, row, pids[row]));
        if (rank.quality != noMatch)
            ranked.push_back(packed(rank, kinds[row], row));
    }
    std::sort(ranked.begin(), ranked.end());
    return ranked;
}

}  // namespace

std::vector<Match> searchPlaces(std::string_view query, std::size_t limit) {
    std::vector<RankedRow> ranked = limit == 0 ? std::vector<RankedRow>{} : rankedRows(query);
    if (ranked.size() > limit)
        ranked.resize(limit);
    std::vector<Match> matches;
    matches.reserve(ranked.size());
    for (const auto key : ranked)
        matches.push_back({&placeAt(rowOf(key)),
                           static_cast<MatchQuality>(std::min(qualityOf(key), static_cast<Quality>(MatchQuality::Substring)))});
    return matches;
}

std::vector<const Place*> bestMatches(std::string_view query) {
    const std::vector<RankedRow> ranked = rankedRows(query);
    // The prefecture's office is what a prefecture's or its capital's name means: the kind
    // ranks it before the rest of its tie.
    const bool oneOffice = ranked.size() > 1 && kindOf(ranked[0]) == PlaceKind::PrefectureCapital
                           && kindOf(ranked[1]) != PlaceKind::PrefectureCapital;
    std::vector<const Place*> best;
    for (const auto key : ranked) {
        if (!sameRank(key, ranked.front()) || (oneOffice && !best.empty()))
            break;
        best.push_back(&placeAt(rowOf(key)));
    }
    return best;
}

}  // namespace horizontab::places
