// The search over the place index. Every row's names, readings and romaji are folded once into
// one text, each spelling on a line of its own; a query term is then a single memmem pass over
// it, and where it hits, the line boundaries say whether the hit is a whole spelling (exact), the
// start of one (prefix) or inside one (substring).

#include "places/PlaceData.h"
#include "places/PlaceIndex.h"
#include "places/Romaji.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace horizontab::places {

namespace {

constexpr char keyEnd = '\n';  // normaliseForSearch turns every control character into a blank
constexpr std::size_t maxTerms = 16;
constexpr std::size_t prefectureCount = 47;

using Quality = std::uint8_t;
constexpr Quality noMatch = 3;
Quality qualityOf(MatchQuality q) { return static_cast<Quality>(q); }

std::string withoutBlanks(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != ' ')
            out.push_back(c);
    return out;
}

std::string_view lastWord(std::string_view text) {
    const auto blank = text.rfind(' ');
    return blank == std::string_view::npos ? text : text.substr(blank + 1);
}

// The ending of a name and the readings it may have, so that "札幌", "さっぽろ" and "sapporo"
// name 札幌市 exactly.
struct Suffix {
    std::string_view name;
    std::array<std::string_view, 2> readings;
};
constexpr std::array<Suffix, 7> nameSuffixes = {{
    {"市", {"し", ""}},
    {"区", {"く", ""}},
    {"町", {"ちょう", "まち"}},
    {"村", {"そん", "むら"}},
    {"都", {"と", ""}},
    {"府", {"ふ", ""}},
    {"県", {"けん", ""}},
}};

void addKey(std::vector<std::string>& keys, std::string key) {
    if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end())
        keys.push_back(std::move(key));
}

void addReading(std::vector<std::string>& keys, std::string_view kana) {
    addKey(keys, std::string(kana));
    const std::string typed = foldRomaji(hiraganaToHepburn(kana));
    addKey(keys, typed);
    addKey(keys, collapseLongVowels(typed));
}

// A name (folded, without blanks) and its reading, with and without the ending.
void addName(std::vector<std::string>& keys, std::string_view name, std::string_view kana) {
    addKey(keys, std::string(name));
    addReading(keys, kana);
    for (const auto& suffix : nameSuffixes) {
        if (name.size() <= suffix.name.size() || !name.ends_with(suffix.name))
            continue;
        addKey(keys, std::string(name.substr(0, name.size() - suffix.name.size())));
        for (const auto reading : suffix.readings)
            if (!reading.empty() && kana.size() > reading.size() && kana.ends_with(reading))
                addReading(keys, kana.substr(0, kana.size() - reading.size()));
    }
}

std::vector<std::string> spellingsOfPrefecture(const data::PrefectureRow& p) {
    std::vector<std::string> keys;
    addName(keys, normaliseForSearch(p.pref), normaliseForSearch(p.prefKana));
    addKey(keys, foldRomaji(normaliseForSearch(p.prefEnglish)));
    return keys;
}

std::vector<std::string> placeKeys(const Place& place, const std::vector<std::string>& prefKeys) {
    std::vector<std::string> keys;
    const std::string name = normaliseForSearch(place.name);
    const std::string kana = normaliseForSearch(place.kana);
    addName(keys, withoutBlanks(name), withoutBlanks(kana));
    if (place.kind == PlaceKind::Ward)
        addName(keys, lastWord(name), lastWord(kana));
    // The prefecture's row is as much the prefecture as its capital: "東京都", "tokyo".
    if (place.kind == PlaceKind::PrefectureCapital)
        for (const auto& k : prefKeys)
            addKey(keys, k);
    return keys;
}

class SearchIndex {
public:
    SearchIndex() {
        const auto prefectures = data::prefectureRows();
        for (const auto& p : prefectures) {
            prefectureKeys_[p.pid] = spellingsOfPrefecture(p);
            addressPrefixes_[p.pid] = {normaliseForSearch(p.pref), normaliseForSearch(p.prefKana)};
        }
        const auto places = allPlaces();
        rowStart_.reserve(places.size() + 1);
        text_.push_back(keyEnd);
        for (std::size_t row = 0; row < places.size(); ++row) {
            const Place& place = places[row];
            rowStart_.push_back(static_cast<std::uint32_t>(text_.size()));
            for (const auto& key : placeKeys(place, prefectureKeys_[place.pid])) {
                text_ += key;
                text_.push_back(keyEnd);
            }
            if (place.kind == PlaceKind::PrefectureCapital)
                continue;
            auto& rows = municipalityRows_[place.pid];
            if (rows.second == 0)
                rows.first = row;
            rows.second = row + 1;
        }
        rowStart_.push_back(static_cast<std::uint32_t>(text_.size()));
    }

    std::size_t rowCount() const { return rowStart_.size() - 1; }

    // Lowers qualities[row] to how well text matches a spelling of the row, for the rows
    // first … end - 1.
    void scan(std::string_view text, std::size_t first, std::size_t end,
              std::vector<Quality>& qualities) const {
        if (text.empty() || first >= end)
            return;
        const char* const base = text_.data();
        const char* at = base + rowStart_[first];
        const char* const stop = base + rowStart_[end];
        while (at < stop) {
            const void* hit = memmem(at, static_cast<std::size_t>(stop - at), text.data(), text.size());
            if (!hit)
                return;
            const auto offset = static_cast<std::uint32_t>(static_cast<const char*>(hit) - base);
            const std::size_t row = static_cast<std::size_t>(
                std::upper_bound(rowStart_.begin(), rowStart_.end(), offset) - rowStart_.begin() - 1);
            qualities[row] = std::min(qualities[row], classify(text, row));
            at = base + rowStart_[row + 1];
        }
    }

    // The spellings of a prefecture's name, pid 1 … 47.
    const std::vector<std::string>& prefectureKeys(int pid) const { return prefectureKeys_[pid]; }
    // Its name as an address starts with it, in kanji and in kana: 東京都, とうきょうと.
    const std::array<std::string, 2>& addressPrefixes(int pid) const { return addressPrefixes_[pid]; }

    // scan over one prefecture's rows: its own and its municipalities'.
    void scanPrefecture(std::string_view text, int pid, std::vector<Quality>& qualities) const {
        const auto ownRow = static_cast<std::size_t>(pid - 1);
        scan(text, ownRow, ownRow + 1, qualities);
        scan(text, municipalityRows_[pid].first, municipalityRows_[pid].second, qualities);
    }

private:
    Quality classify(std::string_view text, std::size_t row) const {
        Quality best = qualityOf(MatchQuality::Substring);
        std::string_view keys(text_.data() + rowStart_[row], rowStart_[row + 1] - rowStart_[row]);
        while (!keys.empty()) {
            const auto end = keys.find(keyEnd);
            const std::string_view key = keys.substr(0, end);
            if (key == text)
                return qualityOf(MatchQuality::Exact);
            if (key.starts_with(text))
                best = qualityOf(MatchQuality::Prefix);
            keys.remove_prefix(end + 1);
        }
        return best;
    }

    std::string text_;
    std::vector<std::uint32_t> rowStart_;
    std::array<std::vector<std::string>, prefectureCount + 1> prefectureKeys_;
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
std::vector<std::string> spellingsOf(std::string_view term) {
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
    for (const auto& spelling : spellingsOf(term)) {
        index.scan(spelling, 0, index.rowCount(), match.own);
        for (int pid = 1; pid <= static_cast<int>(prefectureCount); ++pid) {
            for (const auto& key : index.prefectureKeys(pid))
                if (key.starts_with(spelling))
                    match.namesPrefecture[pid] = true;
            // An address runs the prefecture's full name and the place together: "東京都新宿区",
            // "北海道札幌". Without 都府県 it would split 沖縄市 into 沖縄 and 市.
            for (const auto& prefix : index.addressPrefixes(pid))
                if (spelling.size() > prefix.size() && spelling.starts_with(prefix))
                    index.scanPrefecture(std::string_view(spelling).substr(prefix.size()), pid, match.own);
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

int kindRank(PlaceKind kind) { return static_cast<int>(kind); }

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
    // kind, quality and row packed so that one integer sort ranks them.
    std::vector<std::uint32_t> ranked;
    for (std::size_t row = 0; row < index.rowCount(); ++row) {
        const int pid = places[row].pid;
        Quality termsQuality = 0;
        bool anyOwn = false;
        bool allMatch = true;
        for (const auto& m : termMatches) {
            if (m.own[row] != noMatch) {
                anyOwn = true;
                termsQuality = std::max(termsQuality, m.own[row]);
            } else if (!m.namesPrefecture[pid]) {
                allMatch = false;
                break;
            }
        }
        const Quality quality = std::min(whole[row], allMatch && anyOwn ? termsQuality : noMatch);
        if (quality == noMatch)
            continue;
        ranked.push_back(static_cast<std::uint32_t>(kindRank(places[row].kind)) << 24
                         | static_cast<std::uint32_t>(quality) << 16 | static_cast<std::uint32_t>(row));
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
