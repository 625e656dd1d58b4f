#pragma once

#include "almanac/SkyLight.h"

#include <QColor>
#include <QFont>

namespace horizontab::chart {

// Paper and ink of every picture the program draws: the charts and the explanation diagrams.
inline const QColor kPaper{255, 255, 255};
inline const QColor kInk{40, 40, 48};
inline const QColor kGuide{150, 150, 160};

// Lettering in pixels of the picture, not points, so that it keeps its size on a pixmap,
// an SVG or a printer whatever resolution the device reports.
QFont chartFont(double pixelSize, bool bold = false);

// The sun's events keep one colour in every picture: the day window's two and the year chart.
inline const QColor kSunriseColour{224, 120, 0};
inline const QColor kTransitColour{190, 30, 30};
inline const QColor kSunsetColour{150, 40, 140};
// The moon beside the sun: its altitude and path in the day window, its phases on the year chart.
inline const QColor kMoonColour{0, 128, 110};
// The present: the line of the current time in the day's chart and of today in the year's.
inline const QColor kNowColour{220, 0, 60};

// The sky at each level of light, night to day, in every chart that shades it.
QColor skyColour(almanac::Light level);
// The blue and the golden hour, laid over the sky's colour.
QColor tintColour(almanac::Tint tint);
// The colour a span shows: its light with its tint over it.
QColor spanColour(almanac::Light level, almanac::Tint tint);

}  // namespace horizontab::chart
