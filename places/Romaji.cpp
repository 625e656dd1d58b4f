/*
 * Turns hiragana readings into Hepburn romaji, and folds romaji a user types into that same
 * spelling so the two compare byte for byte. hiraganaToHepburn decodes the reading and looks each
 * kana up in a table indexed from U+3041. It keeps one string per kana, so that small kana, っ and
 * ー can change or repeat the syllable before them. foldRomaji strips marks and separators,
 * respells Kunrei and keyboard forms through a first-match table, merges runs of n and turns m
 * before b, m or p into n. collapseLongVowels is a separate step on top of that. startsSyllable
 * grades where a substring hit begins, and vowelOfHiragana gives the vowel that ー lengthens.
 */
#include "places/Romaji.h"

#include "places/Utf8.h"

#include <array>
#include <vector>

namespace horizontab::places {

namespace {

// Index 0 of hiraganaRomaji; romajiOf subtracts it from a code point.
constexpr char32_t firstHiragana = 0x3041;  // ぁ
// Its table entry is empty, so hiraganaToHepburn handles it before any lookup, and vowelOfHiragana
// gives 0 for it.
constexpr char32_t smallTsu = 0x3063;       // っ
// Used only in hiraganaToHepburn, where it repeats the vowel of the syllable before it.
constexpr char32_t longVowelMark = 0x30FC;  // ー

// U+3041 ぁ … U+3096 ゖ. Small kana are marked by a leading '_': they change the syllable
// before them (しゃ, ふぁ, くゎ).
constexpr std::array<const char*, 86> hiraganaRomaji = {
    "_a", "a", "_i", "i", "_u", "u", "_e", "e", "_o", "o",                 // ぁ … お
    "ka", "ga", "ki", "gi", "ku", "gu", "ke", "ge", "ko", "go",            // か … ご
    "sa", "za", "shi", "ji", "su", "zu", "se", "ze", "so", "zo",          // さ … ぞ
    "ta", "da", "chi", "ji", "", "tsu", "zu", "te", "de", "to", "do",     // た … ど (っ apart)
    "na", "ni", "nu", "ne", "no",                                         // な … の
    "ha", "ba", "pa", "hi", "bi", "pi", "fu", "bu", "pu",                 // は … ぷ
    "he", "be", "pe", "ho", "bo", "po",                                   // へ … ぽ
    "ma", "mi", "mu", "me", "mo",                                         // ま … も
    "_ya", "ya", "_yu", "yu", "_yo", "yo",                                // ゃ … よ
    "ra", "ri", "ru", "re", "ro",                                         // ら … ろ
    "_wa", "wa", "i", "e", "o", "n", "vu", "ka", "ke",                    // ゎ … ゖ
};

// Null for every code point outside U+3041 … U+3096, katakana included, and callers then treat the
// character as not hiragana.
const char* romajiOf(char32_t c) {
    if (c < firstHiragana || c >= firstHiragana + hiraganaRomaji.size())
        return nullptr;
    return hiraganaRomaji[c - firstHiragana];
}

// Lower-case ASCII only; callers pass bytes of romaji built from the table.
bool isVowel(char c) { return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o'; }

// A small kana joins the syllable before it: き+ゃ kya, し+ゃ sha, ふ+ぁ fa, て+ぃ ti.
void joinSmallKana(std::string& previous, std::string_view small) {
    // Precondition: small is non-empty, as romaji + 1 of a '_' entry always is. Traced cases: a
    // previous syllable shorter than two letters, or not ending in a vowel, is kept and small
    // appended (ん+ゃ: nya). A yoon after a syllable not ending in i is appended too (か+ゃ: kaya).
    // Otherwise the vowel is dropped, and after sh, ch or j the y as well (し+ゃ: sh + a = sha; き+ゃ:
    // k + ya = kya; く+ゎ: k + wa = kwa).
    const bool yoon = small.front() == 'y';
    if (previous.size() < 2 || !isVowel(previous.back())) {
        previous += small;
        return;
    }
    if (yoon && previous.back() != 'i') {
        previous += small;
        return;
    }
    previous.pop_back();
    const bool palatalConsonant = previous.ends_with("sh") || previous.ends_with("ch")
                                  || previous.ends_with('j');
    previous += yoon && palatalConsonant ? small.substr(1) : small;
}

// Hepburn writes a doubled ch as tch.
std::string doubledConsonant(const std::string& syllable) {
    // ち chi becomes tchi, and any other syllable led by a consonant gets its first letter doubled
    // (ぽ po → ppo). A syllable led by a vowel, or by a byte outside a … z such as a passed-through
    // non-ASCII character, comes back unchanged, so っ before it leaves no trace.
    if (syllable.starts_with("ch"))
        return "t" + syllable;
    const char first = syllable.empty() ? '\0' : syllable.front();
    if (first >= 'a' && first <= 'z' && !isVowel(first))
        return first + syllable;
    return syllable;
}

// at may equal text.size(), which gives an empty view; beyond that, substr throws
// std::out_of_range.
bool startsWith(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.substr(at, prefix.size()) == prefix;
}

// Kunrei and keyboard spellings and their Hepburn, tried in order at each position. The
// Hepburn digraphs come first and stay, so "shi", "chi" and "tsu" are never split again.
struct Respelling {
    std::string_view typed;
    std::string_view hepburn;
};
// The first match wins, and its Hepburn is appended without being scanned again ("tiba": ti → chi,
// then b, a = chiba). "ch" and "cch" sit before "c", or chi would become khi and cchi kchi.
constexpr std::array<Respelling, 18> respellings = {{
    {"sh", "sh"}, {"ch", "ch"}, {"ts", "ts"},
    {"si", "shi"}, {"zi", "ji"}, {"ti", "chi"}, {"tu", "tsu"}, {"hu", "fu"},
    {"di", "ji"}, {"du", "zu"},
    {"sy", "sh"}, {"ty", "ch"}, {"cy", "ch"}, {"zy", "j"}, {"jy", "j"}, {"dy", "j"},
    {"cch", "tch"}, {"c", "k"},
}};

// Lower-case vowels with a macron or circumflex, as two UTF-8 bytes, and the plain vowel.
struct MarkedVowel {
    std::string_view utf8;
    char plain;
};
// Lower case only; normaliseForSearch lowers Ā … Ū and Â … Û to these before folding.
constexpr std::array<MarkedVowel, 10> markedVowels = {{
    {"\u0101", 'a'}, {"\u0113", 'e'}, {"\u012B", 'i'}, {"\u014D", 'o'}, {"\u016B", 'u'},
    {"\u00E2", 'a'}, {"\u00EA", 'e'}, {"\u00EE", 'i'}, {"\u00F4", 'o'}, {"\u00FB", 'u'},
}};

// Null when no marked vowel starts at byte at; otherwise the entry, whose utf8 size tells the
// caller how many bytes to skip.
const MarkedVowel* markedVowelAt(std::string_view text, std::size_t at) {
    for (const auto& v : markedVowels)
        if (startsWith(text, at, v.utf8))
            return &v;
    return nullptr;
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// Example: さっぽろ gives sa; っ sets doubleNext, so ぽ po becomes ppo; then ro, giving sapporo. とうきょう
// gives to, u, ki joined with ょ into kyo, then u: toukyou.
std::string hiraganaToHepburn(std::string_view hiragana) {
    std::vector<std::string> syllables;
    bool doubleNext = false;
    for (const char32_t c : decodeUtf8(hiragana)) {
        // っ adds no syllable of its own, and a っ at the end of the text is dropped.
        if (c == smallTsu) {
            doubleNext = true;
            continue;
        }
        const char* romaji = romajiOf(c);
        std::string syllable;
        // A small kana at the very start has nothing to join, so it stands as plain romaji (ゃ
        // alone is ya). A joined small kana skips the reset below, so doubleNext carries to the
        // next syllable.
        if (romaji && romaji[0] == '_') {
            if (!syllables.empty()) {
                joinSmallKana(syllables.back(), romaji + 1);
                continue;
            }
            syllable = romaji + 1;
        } else if (romaji) {
            syllable = romaji;
        } else if (c == longVowelMark && !syllables.empty() && isVowel(syllables.back().back())) {
            syllable = std::string(1, syllables.back().back());
        } else {
            // Anything else, kanji or katakana for instance, is re-encoded unchanged as one
            // syllable.
            appendUtf8(syllable, c);
        }
        if (doubleNext)
            syllable = doubledConsonant(syllable);
        doubleNext = false;
        syllables.push_back(std::move(syllable));
    }
    std::string out;
    for (const auto& s : syllables)
        out += s;
    return out;
}

// Three passes, each feeding the next: marks and separators, then respellings, then n and m.
std::string foldRomaji(std::string_view romaji) {
    // Plain ASCII letters first: marks and separators gone.
    std::string plain;
    for (std::size_t i = 0; i < romaji.size();) {
        if (const MarkedVowel* v = markedVowelAt(romaji, i)) {
            plain.push_back(v->plain);
            i += v->utf8.size();
            continue;
        }
        // Every byte except ' and - is kept, so upper case, digits and blanks pass through
        // untouched.
        if (romaji[i] != '\'' && romaji[i] != '-')
            plain.push_back(romaji[i]);
        ++i;
    }
    std::string hepburn;
    for (std::size_t i = 0; i < plain.size();) {
        const Respelling* found = nullptr;
        for (const auto& r : respellings) {
            if (startsWith(plain, i, r.typed)) {
                found = &r;
                break;
            }
        }
        if (found) {
            hepburn += found->hepburn;
            i += found->typed.size();
        } else {
            hepburn.push_back(plain[i++]);
        }
    }
    // Example, gumma: the first m stands before m and becomes n, and the second stands before a
    // and stays, giving gunma. A run of n is checked against out.back(), so only its first n is
    // kept: konnichiwa → konichiwa.
    std::string out;
    for (std::size_t i = 0; i < hepburn.size(); ++i) {
        const char c = hepburn[i];
        const char next = i + 1 < hepburn.size() ? hepburn[i + 1] : '\0';
        if (c == 'n' && !out.empty() && out.back() == 'n')
            continue;
        out.push_back(c == 'm' && (next == 'b' || next == 'p' || next == 'm') ? 'n' : c);
    }
    return out;
}

// Looks back at out, not at the input, so a whole run collapses: toukyou → t, o, (u dropped), k,
// y, o, (u dropped) = tokyo, and ooo → o. Every u after o or u is dropped, even where the two
// belong to different syllables.
std::string collapseLongVowels(std::string_view folded) {
    std::string out;
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const char c = folded[i];
        const char last = out.empty() ? '\0' : out.back();
        const char next = i + 1 < folded.size() ? folded[i + 1] : '\0';
        if (c == 'u' && (last == 'o' || last == 'u'))
            continue;
        if (c == 'o' && last == 'o')
            continue;
        // "ohno", "satoh": an h after o that starts no syllable.
        if (c == 'h' && last == 'o' && !isVowel(next) && next != 'y')
            continue;
        out.push_back(c);
    }
    return out;
}

// Empty text, or text of only apostrophes and hyphens, is not romaji; any blank or digit makes the
// result false.
bool isRomaji(std::string_view text) {
    bool anyLetter = false;
    for (std::size_t i = 0; i < text.size();) {
        if (const MarkedVowel* v = markedVowelAt(text, i)) {
            anyLetter = true;
            i += v->utf8.size();
            continue;
        }
        const char c = text[i];
        if (isAsciiLetter(c))
            anyLetter = true;
        else if (c != '\'' && c != '-')
            return false;
        ++i;
    }
    return anyLetter;
}

// at == 0 is true even on empty text, and at or past the end is false. Example: in sapporo, at = 3
// (the second p) follows p, so it starts po; in kosaka, at = 1 follows k and starts nothing.
bool startsSyllable(std::string_view romaji, std::size_t at) {
    if (at == 0 || at >= romaji.size())
        return at == 0;
    const char before = romaji[at - 1];
    const char c = romaji[at];
    if (isVowel(before))
        return true;
    if (before == 'n')  // "na" and "nya" are one syllable, "nk" two
        return !isVowel(c) && c != 'y';
    return before == c || (before == 't' && c == 'c');
}

// Gives the last letter of the kana's table romaji when that letter is a vowel: か ka gives a and ゃ
// _ya gives a. ん n, the empty entry of っ and any code point outside the table give 0.
char vowelOfHiragana(char32_t c) {
    const char* romaji = romajiOf(c);
    if (!romaji || romaji[0] == '\0')
        return '\0';
    const char last = std::string_view(romaji).back();
    return isVowel(last) ? last : '\0';
}

}  // namespace horizontab::places
