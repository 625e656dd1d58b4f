#pragma once

#include "almanac/SkyLight.h"

#include <QColor>
#include <QFont>

#include <array>

namespace horizontab::chart {

// Every colour a chart draws with. The screen's palette shades the night deep blue, as the
// sky looks; on paper that is a page of solid ink, so printing has a light palette of its own
// whose night is a pale grey and whose twilights are tints, still told apart step by step.
struct ChartPalette {
    QColor paper;
    QColor ink;
    QColor guide;
    QColor grid;  // faint lines across a plot: the hours
    QColor rule;  // a plot's divisions: the months
    // The sun's events keep one colour in every picture: the day window's two and the year chart.
    QColor sunrise;
    QColor transit;
    QColor sunset;
    // The moon beside the sun: its altitude and path in the day window, its phases on the year chart.
    QColor moon;
    // The sun's own path and disc in the day window's pictures.
    QColor sunPath;
    QColor sunDisc;
    // The moon's phase as a disc: its lit side, its dark side and its rim.
    QColor moonLit;
    QColor moonShadow;
    QColor moonRim;
    // Notes under the values, quieter than the ink.
    QColor note;
    // The present: the line of the current time in the day's chart and of today in the year's.
    QColor now;
    QColor termTick;
    // Night, the astronomical, nautical and civil twilights, and day.
    std::array<QColor, 5> sky;
    // The blue and the golden hour, laid over the sky's colour.
    QColor blueTint;
    QColor goldenTint;

    QColor skyColour(almanac::Light level) const;
    QColor tintColour(almanac::Tint tint) const;
    // The colour a span shows: its light with its tint over it.
    QColor spanColour(almanac::Light level, almanac::Tint tint) const;

    bool operator==(const ChartPalette&) const = default;
};

inline constexpr ChartPalette kScreenPalette{
    .paper = {255, 255, 255},
    .ink = {40, 40, 48},
    .guide = {150, 150, 160},
    .grid = {128, 128, 150, 80},
    .rule = {96, 96, 120, 150},
    .sunrise = {224, 120, 0},
    .transit = {190, 30, 30},
    .sunset = {150, 40, 140},
    .moon = {0, 128, 110},
    .sunPath = {214, 78, 18},
    .sunDisc = {255, 200, 40},
    .moonLit = {0xF6, 0xE7, 0xA6},
    .moonShadow = {0x5A, 0x60, 0x6E},
    .moonRim = {0x30, 0x34, 0x3C},
    .note = {0x55, 0x55, 0x55},
    .now = {220, 0, 60},
    .termTick = {60, 110, 60},
    .sky = {{{31, 40, 72}, {52, 68, 112}, {86, 110, 160}, {150, 175, 214}, {232, 242, 252}}},
    .blueTint = {30, 80, 230, 110},
    .goldenTint = {255, 176, 40, 120},
};

// The same picture on paper or, where the user asks, on screen: nothing darker than a pale
// grey fills an area, so that only the lines and the lettering take ink.
inline constexpr ChartPalette kLightPalette{
    .paper = {255, 255, 255},
    .ink = {30, 30, 36},
    .guide = {130, 130, 140},
    .grid = {90, 90, 110, 70},
    .rule = {80, 80, 100, 150},
    .sunrise = {214, 110, 0},
    .transit = {190, 30, 30},
    .sunset = {150, 40, 140},
    .moon = {0, 120, 100},
    .sunPath = {214, 78, 18},
    .sunDisc = {255, 200, 40},
    .moonLit = {0xFB, 0xF0, 0xC0},
    .moonShadow = {0xB4, 0xB8, 0xC4},
    .moonRim = {0x30, 0x34, 0x3C},
    .note = {0x55, 0x55, 0x55},
    .now = {220, 0, 60},
    .termTick = {50, 110, 50},
    .sky = {{{204, 206, 214}, {217, 222, 238}, {229, 235, 248}, {241, 245, 253}, {255, 255, 255}}},
    .blueTint = {60, 110, 240, 70},
    .goldenTint = {255, 180, 50, 110},
};

// The screen palette's colours by name, for the pictures that only ever show it.
inline constexpr QColor kPaper = kScreenPalette.paper;
inline constexpr QColor kInk = kScreenPalette.ink;
inline constexpr QColor kGuide = kScreenPalette.guide;
inline constexpr QColor kSunriseColour = kScreenPalette.sunrise;
inline constexpr QColor kTransitColour = kScreenPalette.transit;
inline constexpr QColor kSunsetColour = kScreenPalette.sunset;
inline constexpr QColor kMoonColour = kScreenPalette.moon;
inline constexpr QColor kNowColour = kScreenPalette.now;

// Lettering in pixels of the picture, not points, so that it keeps its size on a pixmap,
// an SVG or a printer whatever resolution the device reports.
QFont chartFont(double pixelSize, bool bold = false);

// The screen palette's sky at each level of light, and a span's light with its tint over it.
QColor skyColour(almanac::Light level);
QColor spanColour(almanac::Light level, almanac::Tint tint);

}  // namespace horizontab::chart
