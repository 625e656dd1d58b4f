#include "almanac/DayCurve.h"
#include "almanac/SunModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace horizontab::almanac {
namespace {

// The interpolated course is only ever used to bracket and to take a slope; still it must
// follow the core closely enough that no crossing slips between two samples unnoticed.
TEST(DayCurve, FollowsTheCoreToAHundredMillionthOfADegreeAllDay)
{
    const struct {
        Observer observer;
        CivilDate date;
    } cases[] = {
        {{139.74, 35.66, 0}, {2024, 3, 20}},   // right ascension passes 0
        {{-179.5, -65, 0}, {2031, 9, 23}},     // the far west: the day begins the previous JST day
        {{180, 89.9, 0}, {2024, 6, 21}},
        {{12.5, 0, 0}, {1995, 12, 31}},
    };
    for (const auto& c : cases) {
        SunModel model(c.observer, c.date);
        const double start = 12 - c.observer.longitude / 15 - 3;
        const DayCurve curve(model, start - 12, c.observer.latitude);
        double worst = 0;
        for (double t = curve.start(); t <= curve.end(); t += 0.37) {
            const SunSample exact = model.at(t);
            const DayCurve::Point p = curve.at(t);
            worst = std::max({worst, std::fabs(curve.altitude(p) - exact.altitude),
                std::fabs(p.declination - exact.declination), std::fabs(wrapTo180(p.hourAngle - exact.hourAngle)),
                std::fabs(p.horizonAltitude - exact.horizonAltitude)});
        }
        EXPECT_LT(worst, 1e-8) << c.observer.longitude << " " << c.date.year;
    }
}

TEST(DayCurve, AzimuthCountsFromNorthThroughEast)
{
    EXPECT_NEAR(azimuthDegrees(35, 0, 0), 180, 1e-12);    // transit south of the zenith
    EXPECT_NEAR(azimuthDegrees(-35, 0, 0), 0, 1e-12);     // north of it
    EXPECT_NEAR(azimuthDegrees(0, 0, -90), 90, 1e-12);    // rising due east on the equator
    EXPECT_NEAR(azimuthDegrees(0, 0, 90), 270, 1e-12);
    EXPECT_NEAR(wrapTo180(-357), 3, 1e-12);
    EXPECT_NEAR(wrapTo180(540), 180, 1e-12);
}

}  // namespace
}  // namespace horizontab::almanac
