// The search over the place index: each query term looked up in every row's spellings, the
// terms' matches combined per row, the rows ranked.

#include "places/PlaceData.h"
#include "places/PlaceIndex.h"
#include "places/Romaji.h"
#include "places/SpellingText.h"
#include "places/Spellings.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace horizontab::places {

namespace {

constexpr std::size_t maxTerms = 16;
constexpr std::size_t prefectureCount = 47;

using Quality = std::uint8_t;  // MatchQuality's value; noMatch below all of them
constexpr Quality noMatch = 3;

class SearchIndex {
public:
    SearchIndex() {
        for (const auto& p : data::prefectureRows()) {
            prefectureSpellings_[p.pid] = spellingsOfPrefecture(p);
            addressPrefixes_[p.pid] = {normaliseForSearch(p.pref), normaliseForSearch(p.prefKana)};
        }
        const auto places = allPlaces();
        for (std::size_t row = 0; row < places.size(); ++row) {
            const Place& place = places[row];
            std::vector<std::string> romaji;
            std::vector<std::string> written;
            for (auto& s : spellingsOfPlace(place, prefectureSpellings_[place.pid]))
                (isRomaji(s) ? romaji : written).push_back(std::move(s));
            romaji_.addRow(romaji);
            written_.addRow(written);
            if (place.kind == PlaceKind::PrefectureCapital)
                continue;
            auto& rows = municipalityRows_[place.pid];
            if (rows.second == 0)
                rows.first = row;
            rows.second = row + 1;
        }
    }

    std::size_t rowCount() const { return written_.rowCount(); }

    // A romaji term is looked up among the romaji, any other among the kanji and kana.
    void lookUp(std::string_view term, std::size_t first, std::size_t end,
                std::vector<Quality>& best) const {
        (isRomaji(term) ? romaji_ : written_).lookUp(term, first, end, best);
    }

    // lookUp over one prefecture's rows: its own and its municipalities'.
    void lookUpInPrefecture(std::string_view term, int pid, std::vector<Quality>& best) const {
        const auto ownRow = static_cast<std::size_t>(pid - 1);
        lookUp(term, ownRow, ownRow + 1, best);
        lookUp(term, municipalityRows_[pid].first, municipalityRows_[pid].second, best);
    }

    // The spellings of a prefecture's name, pid 1 … 47.
    const std::vector<std::string>& prefectureSpellings(int pid) const {
        return prefectureSpellings_[pid];
    }
    // Its full name as an address starts with it, in kanji and in kana: 東京都, とうきょうと.
    const std::array<std::string, 2>& addressPrefixes(int pid) const { return addressPrefixes_[pid]; }

private:
    SpellingText romaji_;
    SpellingText written_;
    std::array<std::vector<std::string>, prefectureCount + 1> prefectureSpellings_;
    std::array<std::array<std::string, 2>, prefectureCount + 1> addressPrefixes_;
    // Per prefecture, its municipalities' rows [first, end): the table is in code order, and a
    // code starts with the prefecture's number.
    std::array<std::pair<std::size_t, std::size_t>, prefectureCount + 1> municipalityRows_{};
};

const SearchIndex& searchIndex() {
    static const SearchIndex index;
    return index;
}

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
            for (const auto& s : index.prefectureSpellings(pid))
                if (s.starts_with(spelling))
                    match.namesPrefecture[pid] = true;
            // An address runs the prefecture's full name and the place together: "東京都新宿区",
            // "北海道札幌". Without 都府県 it would split 沖縄市 into 沖縄 and 市.
            for (const auto& prefix : index.addressPrefixes(pid))
                if (spelling.size() > prefix.size() && spelling.starts_with(prefix))
                    index.lookUpInPrefecture(std::string_view(spelling).substr(prefix.size()), pid, match.own);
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

// Every term must match the row, by its own spellings or by naming its prefecture, and at least
// one by its own; the row is as good as its worst own match.
Quality combined(const std::vector<TermMatch>& terms, std::size_t row, int pid) {
    Quality worst = 0;
    bool anyOwn = false;
    for (const auto& m : terms) {
        if (m.own[row] != noMatch) {
            anyOwn = true;
            worst = std::max(worst, m.own[row]);
        } else if (!m.namesPrefecture[pid]) {
            return noMatch;
        }
    }
    return anyOwn ? worst : noMatch;
}

}  // namespace

std::vector<Match> searchPlaces(std::string_view query, std::size_t limit) {
    const std::string normalised = normaliseForSearch(query);
    const std::vector<std::string> terms = termsOf(normalised);
    if (terms.empty() || terms.size() > maxTerms || limit == 0)
        return {};
    const SearchIndex& index = searchIndex();
    std::vector<TermMatch> termMatches;
    for (const auto& term : terms)
        termMatches.push_back(matchTerm(index, term));
    // A ward typed with its blank or without, "札幌市 中央区" or "札幌市中央区", is one name.
    std::vector<Quality> whole(index.rowCount(), noMatch);
    if (terms.size() > 1)
        whole = matchTerm(index, withoutBlanks(normalised)).own;

    const auto places = allPlaces();
    // Kind, quality and row packed so that one integer sort ranks them; rows are in code order.
    std::vector<std::uint32_t> ranked;
    for (std::size_t row = 0; row < index.rowCount(); ++row) {
        const Quality quality = std::min(whole[row], combined(termMatches, row, places[row].pid));
        if (quality != noMatch)
            ranked.push_back(static_cast<std::uint32_t>(places[row].kind) << 24
                             | static_cast<std::uint32_t>(quality) << 16
                             | static_cast<std::uint32_t>(row));
    }
    std::sort(ranked.begin(), ranked.end());
    if (ranked.size() > limit)
        ranked.resize(limit);
    std::vector<Match> matches;
    matches.reserve(ranked.size());
    for (const auto key : ranked)
        matches.push_back({&places[key & 0xFFFF], static_cast<MatchQuality>((key >> 16) & 0xFF)});
    return matches;
}

std::vector<const Place*> bestMatches(std::string_view query) {
    std::vector<const Place*> best;
    const auto matches = searchPlaces(query);
    for (const auto& m : matches) {
        if (m.place->kind != matches.front().place->kind || m.quality != matches.front().quality)
            break;
        best.push_back(m.place);
    }
    return best;
}

}  // namespace horizontab::places
