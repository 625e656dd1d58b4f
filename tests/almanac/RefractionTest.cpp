#include "almanac/sky/Refraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace horizontab::almanac {
namespace {

TEST(Refraction, SaemundssonsValuesHeldBelowMinusOneDegreeAndTaperedToTheNadir)
{
    const struct {
        double geometric;
        double arcMinutes;
    } cases[] = {
        {0, 28.9819},     // the body's centre on the airless horizon is seen half a degree up
        {10, 5.4077},
        {45, 1.0127},
        {89.9, 0},        // the formula's tangent turns over: held at zero
        {-1, 38.7948},
        {-45.5, 19.3974},  // half the value at -1°
        {-90, 0},
        {91, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(refractionDegrees(c.geometric) * 60, c.arcMinutes, 5e-4) << c.geometric;
    }
}

// Bennett's formula goes the other way, from the apparent altitude; the two agree within a
// tenth of an arcminute wherever a body can be seen.
TEST(Refraction, BennettsFormulaLeadsBackFromTheApparentAltitude)
{
    for (double h = -0.5; h <= 89; h += 0.25) {
        const double apparent = apparentAltitude(h);
        const double bennett = 1 / std::tan((apparent + 7.31 / (apparent + 4.4)) * M_PI / 180) / 60;
        EXPECT_NEAR(apparent - bennett, h, 0.1 / 60) << h;
    }
}

}  // namespace
}  // namespace horizontab::almanac
