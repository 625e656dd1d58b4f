#pragma once

// The places of `places QUERY`, best match first.

#include "cli/Json.h"
#include "places/PlaceIndex.h"

#include <QString>

#include <vector>

namespace horizontab::cli {

// An array of {"name", "pref", "kana", "lgcode", "lon", "lat"}.
Json placesJson(const std::vector<places::Match>& matches);

// A header line, then one place a line in aligned columns: the name --place takes, its
// reading, its local government code and its coordinates as the main window would be given
// them. Nothing at all when nothing was found.
QString placesText(const std::vector<places::Match>& matches);

}  // namespace horizontab::cli
