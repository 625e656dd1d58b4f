#pragma once

// Romaji for the search: the readings spelt in Hepburn, and typed romaji folded to the same
// spelling, so "sapporo", "toukyou", "tokyo" and Kunrei "tiba" all meet the reading.

#include <string>
#include <string_view>

namespace horizontab::places {

// Hepburn of a hiragana reading, long vowels as written: とうきょう "toukyou", しゃ "sha",
// ち "chi", つ "tsu", ふ "fu", じ "ji", ん "n", っ doubling the next consonant (っち "tchi").
// Characters that are not hiragana pass through.
std::string hiraganaToHepburn(std::string_view hiragana);

// The one spelling romaji is compared in. Kunrei and keyboard spellings become Hepburn (si shi,
// ti chi, tu tsu, hu fu, zi ji, di ji, du zu, sya sha, tyo cho, jya ja, cchi tchi); a run of n
// becomes one n, so that "n'", "nn" and Hepburn's ん before a vowel meet; m before b, m or p
// becomes n (gumma, shimbashi); vowels with a macron or circumflex lose it; hyphens and apostrophes
// go. Expects lower case (normaliseForSearch gives it).
std::string foldRomaji(std::string_view romaji);

// Long vowels collapsed, as most people type them: ou, oo and oh become o, uu becomes u
// ("toukyou" and "tōkyō" → "tokyo").
std::string collapseLongVowels(std::string_view folded);

// True for text typed in romaji: ASCII letters, maybe with apostrophes, hyphens and vowels
// with a macron or circumflex.
bool isRomaji(std::string_view text);

// True when a syllable starts at byte `at` of folded romaji: at the start, after a vowel, after
// ん before a consonant, or at a consonant doubled by っ. "osaka" starts one in "higashiosaka"
// (ひがし|お) but not in "kosaka" (こ|さ).
bool startsSyllable(std::string_view romaji, std::size_t at);

// The vowel a hiragana syllable ends in ('a' … 'o'), or 0 (ん, っ, anything else).
char vowelOfHiragana(char32_t c);

}  // namespace horizontab::places
