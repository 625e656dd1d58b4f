#pragma once

#include <QColor>

namespace horizontab {

// The sun's events keep one colour in every picture: the day window's two and the year chart.
inline const QColor kSunriseColour{224, 120, 0};
inline const QColor kTransitColour{190, 30, 30};
inline const QColor kSunsetColour{150, 40, 140};
// The present: the line of the current time in the day's chart and of today in the year's.
inline const QColor kNowColour{220, 0, 60};

}  // namespace horizontab
