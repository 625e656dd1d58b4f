#pragma once

// The place of one row of allPlaces() by its number, made alone if it is not yet: the search
// ranks rows by number and makes only the places it gives back.

#include "places/PlaceIndex.h"

#include <cstddef>

namespace horizontab::places {

const Place& placeAt(std::size_t row);

}  // namespace horizontab::places
