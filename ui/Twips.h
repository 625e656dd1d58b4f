#pragma once

#include <cmath>

namespace horizontab {

// Window geometry is laid out in twips (1/1440 inch); Qt reports a logical DPI of 96, so a
// twip is 1/15 of a device-independent pixel.
inline int twipsToPixels(double twips, double logicalDpi = 96.0)
{
    return static_cast<int>(std::lround(twips * logicalDpi / 1440.0));
}

}  // namespace horizontab
