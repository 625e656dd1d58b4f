#pragma once

#include <cmath>

namespace horizontab {

constexpr double kTwipsPerInch = 1440.0;

// Twips (1/1440 inch) in the units of a device with the given dots per inch, unrounded: the
// printer places text at fractions of its dots.
inline double twipsToDeviceUnits(double twips, double dpi)
{
    return twips * dpi / kTwipsPerInch;
}

// Window geometry is laid out in twips; Qt reports a logical DPI of 96, so a twip is 1/15 of
// a device-independent pixel.
inline int twipsToPixels(double twips, double logicalDpi = 96.0)
{
    return static_cast<int>(std::lround(twipsToDeviceUnits(twips, logicalDpi)));
}

}  // namespace horizontab
