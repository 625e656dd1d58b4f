/*
 * Samples one place's sun for 24 hours around the meridian passage found near the local mean noon,
 * adding samples at both culminations, and builds the rise/set altitude level including the
 * observer's dip.
 */
#include "almanac/PlaceDay.h"

#include <cmath>

namespace horizontab::almanac {

namespace {

constexpr double kRefractionDegrees = 35.0 / 60 + 8.0 / 3600;
constexpr double kSemiDiameterDegreesAtOneAu = 0.266994;
constexpr double kDipArcMinutesPerRootMetre = 1.76;

double meridianPassageNear(const SunSky& sky, double guess)
{
    double t = guess;
    for (int i = 0; i < 5; ++i) {
        // A Newton step: the hour angle in degrees over 15.0411°/h is the hours left to the
        // passage. It takes five steps at most and stops once a step is under 1e-9 h.
        const double step = sky.at(t).hourAngle / kHourAngleDegreesPerHour;
        t -= step;
        if (std::fabs(step) < 1e-9) {
            break;
        }
    }
    return t;
}

}  // namespace

PlaceDay samplePlaceDay(const SunSky& sky, double longitude)
{
    // Local mean noon in JST (UTC+9). At longitude 135 it is 12 h; at 139.74 it is 21 − 9.316 =
    // 11.684 h.
    const double meanNoon = 12 + 9 - longitude / 15;
    const double centre = meridianPassageNear(sky, meanNoon);
    PlaceDay day{sky, centre, SkySamples(sky.track(), centre - 12, centre + 12, kPlaceDaySampleStepHours), centre};
    // Hour angles 0 and 180 are the culminations, so once these are added the altitude only rises
    // or only falls between neighbouring samples.
    for (const double hourAngle : {0.0, 180.0}) {
        for (const double t : hourAngleCrossings(day.samples, hourAngle)) {
            day.samples.add(t);
        }
    }
    return day;
}

double dipDegrees(double elevationM)
{
    // At 100 m the dip is 1.76 × 10 = 17.6′, about 0.293°.
    return kDipArcMinutesPerRootMetre / 60 * std::sqrt(elevationM);
}

AltitudeLevel riseSetLevel(double elevationM)
{
    const double dip = dipDegrees(elevationM);
    // The level is worked out per place because the semi-diameter scales with 1/distanceAu. At 1
    // au and 0 m it is −0.58556 − 0.26699 = −0.85255°.
    return [dip](const SkyPlace& p) { return -kRefractionDegrees - kSemiDiameterDegreesAtOneAu / p.distanceAu - dip; };
}

}  // namespace horizontab::almanac
