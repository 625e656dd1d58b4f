#pragma once

// The names the program suggests for the files it saves.

#include "almanac/CivilDate.h"
#include "almanac/Observer.h"

#include <QString>

namespace horizontab::text {

// The place as part of a file name: its name where it has one, else its coordinates as
// 東経139.74_北緯35.66 (西経, 南緯 for negative values). A name comes from a list or the user,
// so what file systems refuse or hide is taken out: '/', '\', ':', '*', '?', '"', '<', '>',
// '|' and control characters become '_', and leading dots go.
QString placeForFileName(const QString& placeName, const almanac::Observer& observer);

// 太陽の一日_新宿区（東京都）_2025-06-21.png: the day window's pictures of one day.
QString dayFileName(const QString& placeName, const almanac::Observer& observer, const almanac::CivilDate& date,
    const QString& suffix);

}  // namespace horizontab::text
