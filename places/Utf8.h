#pragma once

// UTF-8 to code points and back, for the search's text folding.

#include <string>
#include <string_view>

namespace horizontab::places {

// Malformed sequences, surrogates and overlong forms each become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t c);

}  // namespace horizontab::places
