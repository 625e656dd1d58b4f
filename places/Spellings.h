#pragma once

// The spellings a place is found by, folded as normaliseForSearch folds a query and without
// blanks: its name and reading, each also without its ending (札幌, さっぽろ for 札幌市), and
// the reading's romaji with long vowels as written and collapsed (toukyouto, tokyoto).

#include "places/PlaceData.h"
#include "places/PlaceIndex.h"

#include <string>
#include <vector>

namespace horizontab::places {

// 東京都, 東京, とうきょうと, とうきょう, toukyouto, tokyoto, toukyou, tokyo.
std::vector<std::string> spellingsOfPrefecture(const data::PrefectureRow& prefecture);

// A ward is also found by its own name (中央区 of 札幌市 中央区); a prefecture's row also by
// its prefecture's spellings, which are passed in.
std::vector<std::string> spellingsOfPlace(const Place& place,
                                          const std::vector<std::string>& prefectureSpellings);

std::string withoutBlanks(std::string_view text);

}  // namespace horizontab::places
