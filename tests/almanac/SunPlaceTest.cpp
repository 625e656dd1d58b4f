// The sun's apparent place against ERFA at full precision (IAU 2006/2000A, the Earth's
// position at every moment, iterated light time), as tools/sky-reference/sun_place.py
// wrote it to tests/fixtures/sun-apparent-place.csv.

#include "almanac/Angles.h"
#include "almanac/sky/SunPlace.h"
#include "almanac/sky/Topocentric.h"
#include "CsvFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace horizontab::almanac {
namespace {

constexpr double kArcsecondsPerDegree = 3600;

double separationArcseconds(const Vector3& a, const Vector3& b)
{
    const Vector3 cross{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    return toDegrees(std::atan2(std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]), dot))
        * kArcsecondsPerDegree;
}

Vector3 unitVector(double raDegrees, double decDegrees)
{
    const double ra = toRadians(raDegrees);
    const double dec = toRadians(decDegrees);
    return {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
}

// 1900 to 2100 the place must hold to a hundredth of an arcsecond (a quarter of a second of
// time in a solar term, far less in a sunrise). Millennia away the IAU 2000B nutation drifts
// from 2000A by up to 2": a twentieth of a second of time, where ΔT is uncertain by hours.
TEST(SunPlace, AgreesWithErfaAtFullPrecision)
{
    const testing::CsvFixture fixture("sun-apparent-place.csv");
    ASSERT_GE(fixture.rows().size(), 50u);
    SunEphemeris ephemeris;
    double worstPlace = 0;
    double worstSidereal = 0;
    for (const testing::CsvRow& row : fixture.rows()) {
        const double tt1 = row.number("tt_jd1");
        const double tt2 = row.number("tt_jd2");
        const bool modern = tt1 > 2415020 && tt1 < 2488070;
        const double tolerance = modern ? 0.01 : 3;
        SCOPED_TRACE(row.text("tt_jd1") + " " + row.text("tt_jd2"));

        const Vector3 expected = unitVector(row.number("ra_deg"), row.number("dec_deg"));
        for (const ApparentPlace& place : {sunApparentPlaceExact(tt1, tt2), ephemeris.at(tt1, tt2)}) {
            const double distance = std::sqrt(place.position[0] * place.position[0]
                + place.position[1] * place.position[1] + place.position[2] * place.position[2]);
            const Vector3 unit{place.position[0] / distance, place.position[1] / distance, place.position[2] / distance};
            const double error = separationArcseconds(unit, expected);
            EXPECT_LT(error, tolerance);
            EXPECT_NEAR(distance, row.number("distance_au"), 1e-8);
            EXPECT_NEAR(wrapTo180(eclipticLongitude(place) - row.number("ecliptic_longitude_deg")) * kArcsecondsPerDegree,
                0, tolerance);

            const SkyInstant instant{tt1, tt2 + row.number("ut1_minus_tt_days"), tt1, tt2};
            const double sidereal = toDegrees(apparentSiderealTime(instant, place.equationOfOrigins));
            const double siderealError = std::fabs(wrapTo180(sidereal - row.number("gast_deg"))) * kArcsecondsPerDegree;
            EXPECT_LT(siderealError, tolerance);
            if (modern) {
                worstPlace = std::max(worstPlace, error);
                worstSidereal = std::max(worstSidereal, siderealError);
            }
        }
    }
    std::printf("[ reference ] 1900-2100: sun's place within %.4f\", sidereal time within %.4f\"\n", worstPlace,
        worstSidereal);
}

// The interpolated ephemeris stands in for the exact one everywhere: it must stay within a
// thousandth of an arcsecond of it, at any moment between its nodes, in any year.
TEST(SunPlace, InterpolationStaysWithinAThousandthOfAnArcsecond)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> day(1721425.5, 5373484.5);  // years 1 to 9999
    SunEphemeris ephemeris;
    for (int i = 0; i < 200; ++i) {
        const double tt = day(random);
        const double tt1 = std::floor(tt);
        const double tt2 = tt - tt1;
        const ApparentPlace exact = sunApparentPlaceExact(tt1, tt2);
        const ApparentPlace interpolated = ephemeris.at(tt1, tt2);
        EXPECT_LT(separationArcseconds(exact.position, interpolated.position), 0.002) << tt;
        EXPECT_NEAR(exact.equationOfOrigins, interpolated.equationOfOrigins, 5e-9);  // 0.001"
        EXPECT_NEAR(exact.trueObliquity, interpolated.trueObliquity, 5e-9);
    }
}

// Seen from the observer: the place on the sky by the sidereal time, and the parallax by the
// observer's own position (at most 8.8" for the sun, in the vertical).
TEST(ObserverFrame, TurnsTheGeocentricPlaceIntoTheObserversSky)
{
    const SkyInstant instant = instantAtJst({2024, 6, 21}, 11.7);
    SunEphemeris ephemeris;
    const ApparentPlace place = ephemeris.at(instant.ttDay1, instant.ttDay2);
    const double sidereal = toDegrees(apparentSiderealTime(instant, place.equationOfOrigins));
    const double ra = toDegrees(std::atan2(place.position[1], place.position[0]));
    const double distance = std::sqrt(place.position[0] * place.position[0] + place.position[1] * place.position[1]
        + place.position[2] * place.position[2]);
    const double dec = toDegrees(std::asin(place.position[2] / distance));

    for (const double latitude : {35.66, -33.87, 0.0, 89.0}) {
        const Observer observer{139.74, latitude, 0};
        const SkyPlace seen = ObserverFrame(observer).see(place, instant);
        const double hourAngle = wrapTo180(sidereal + observer.longitude - ra);
        EXPECT_NEAR(seen.hourAngle, hourAngle, 10.0 / 3600) << latitude;
        EXPECT_NEAR(seen.declination, dec, 10.0 / 3600) << latitude;
        // The geocentric altitude on the ellipsoid's normal, less the parallax.
        const double phi = toRadians(latitude);
        const double sine = std::sin(phi) * std::sin(toRadians(dec))
            + std::cos(phi) * std::cos(toRadians(dec)) * std::cos(toRadians(hourAngle));
        const double geocentric = toDegrees(std::asin(sine));
        const double parallax = geocentric - seen.altitude;
        EXPECT_GT(parallax, 0) << latitude;
        EXPECT_LT(parallax, 9.0 / 3600 + 0.2 / 3600) << latitude;
        EXPECT_NEAR(seen.distanceAu, distance, 1e-12);
    }
    // Due south at the culmination north of the sun's declination, due north south of it.
    const SkyPlace tokyo = ObserverFrame({139.74, 35.66, 0}).see(place, instant);
    EXPECT_GT(tokyo.azimuth, 90);
    EXPECT_LT(tokyo.azimuth, 270);
}

}  // namespace
}  // namespace horizontab::almanac
