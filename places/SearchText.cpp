// normaliseForSearch: the one folding of text that both the place names and the user's query
// go through, so a match never depends on the width or script the user typed in.

#include "places/PlaceIndex.h"
#include "places/Romaji.h"
#include "places/Utf8.h"

#include <array>

namespace horizontab::places {

namespace {

// Half-width katakana U+FF61 … U+FF9F and their full-width forms (NFKC); ﾞ and ﾟ become the
// combining marks, which the folding composes with the kana before them.
constexpr std::array<char16_t, 63> fullWidthOfHalfWidth = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3,  // ｡ ｢ ｣ ､ ･ ｦ ｧ ｨ
    0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC,  // ｩ ｪ ｫ ｬ ｭ ｮ ｯ ｰ
    0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF,  // ｱ ｲ ｳ ｴ ｵ ｶ ｷ ｸ
    0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF,  // ｹ ｺ ｻ ｼ ｽ ｾ ｿ ﾀ
    0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD,  // ﾁ ﾂ ﾃ ﾄ ﾅ ﾆ ﾇ ﾈ
    0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF,  // ﾉ ﾊ ﾋ ﾌ ﾍ ﾎ ﾏ ﾐ
    0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9, 0x30EA,  // ﾑ ﾒ ﾓ ﾔ ﾕ ﾖ ﾗ ﾘ
    0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x3099, 0x309A,          // ﾙ ﾚ ﾛ ﾜ ﾝ ﾞ ﾟ
};

constexpr char32_t voicedMark = 0x3099;         // combining ゛
constexpr char32_t semiVoicedMark = 0x309A;     // combining ゜
constexpr char32_t spacingVoicedMark = 0x309B;  // ゛
constexpr char32_t spacingSemiVoicedMark = 0x309C;
constexpr char32_t longVowelMark = 0x30FC;      // ー

// What NFKC gives for the forms a Japanese keyboard or a pasted text brings.
char32_t compatibilityForm(char32_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E)  // full-width ASCII
        return c - 0xFEE0;
    if (c >= 0xFF61 && c <= 0xFF9F)
        return fullWidthOfHalfWidth[c - 0xFF61];
    if (c == spacingVoicedMark)
        return voicedMark;
    if (c == spacingSemiVoicedMark)
        return semiVoicedMark;
    return c;
}

bool isBlank(char32_t c) {
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0x3000 || (c >= 0x2000 && c <= 0x200B)
           || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0xFEFF;
}

// Katakana to hiragana; the small ヵ and ヶ of place names (六ヶ所, 金ケ崎) to か and け, as
// people read and type them.
char32_t hiraganaOf(char32_t c) {
    if (c >= 0x30A1 && c <= 0x30F6)
        c -= 0x60;
    else if (c == 0x30FD || c == 0x30FE)  // ヽ ヾ
        c -= 0x60;
    if (c == 0x3095)
        return 0x304B;
    if (c == 0x3096)
        return 0x3051;
    return c;
}

char32_t lowerCase(char32_t c) {
    if (c >= 'A' && c <= 'Z')
        return c + ('a' - 'A');
    // Â Ê Î Ô Û and Ā Ē Ī Ō Ū of romaji written with its long vowels marked.
    if (c == 0xC2 || c == 0xCA || c == 0xCE || c == 0xD4 || c == 0xDB)
        return c + 0x20;
    if (c == 0x100 || c == 0x112 || c == 0x12A || c == 0x14C || c == 0x16A)
        return c + 1;
    return c;
}

// か + ゛ → が, は + ゜ → ぱ; 0 where the pair does not compose.
char32_t composed(char32_t kana, char32_t mark) {
    const bool haRow = kana >= 0x306F && kana <= 0x307B && (kana - 0x306F) % 3 == 0;
    if (mark == semiVoicedMark)
        return haRow ? kana + 2 : 0;
    if ((kana >= 0x304B && kana <= 0x3061 && (kana - 0x304B) % 2 == 0)  // か … ち
        || kana == 0x3064 || kana == 0x3066 || kana == 0x3068           // つ て と
        || haRow || kana == 0x309D)                                     // は … ほ, ゝ
        return kana + 1;
    if (kana == 0x3046)  // う
        return 0x3094;
    return 0;
}

// ー after a kana lengthens its vowel as the reading spells it: とーきょー → とうきょう.
char32_t longVowelKana(char vowel) {
    switch (vowel) {
    case 'a': return 0x3042;
    case 'i': case 'e': return 0x3044;
    case 'u': case 'o': return 0x3046;
    default: return 0;
    }
}

}  // namespace

std::string normaliseForSearch(std::string_view text) {
    std::u32string folded;
    for (char32_t c : decodeUtf8(text)) {
        c = lowerCase(hiraganaOf(compatibilityForm(c)));
        if (isBlank(c)) {
            if (!folded.empty() && folded.back() != ' ')
                folded.push_back(' ');
            continue;
        }
        if ((c == voicedMark || c == semiVoicedMark) && !folded.empty()) {
            if (const char32_t k = composed(folded.back(), c)) {
                folded.back() = k;
                continue;
            }
        }
        if (c == longVowelMark && !folded.empty()) {
            if (const char32_t k = longVowelKana(vowelOfHiragana(folded.back()))) {
                folded.push_back(k);
                continue;
            }
        }
        folded.push_back(c);
    }
    if (!folded.empty() && folded.back() == ' ')
        folded.pop_back();
    std::string out;
    out.reserve(folded.size() * 3);
    for (const char32_t c : folded)
        appendUtf8(out, c);
    return out;
}

}  // namespace horizontab::places
