#pragma once

// How far the air lifts a body above its airless (geometric) altitude, at any altitude: the
// sun and the moon on a summit, at an eclipse's contacts, anywhere a picture or a table shows
// an apparent altitude. The rise and set of the day tables keep the horizon's own fixed 35′08″
// (Horizon), which is what the national almanac uses there.

namespace horizontab::almanac {

// Sæmundsson's formula (Sky & Telescope 72, 1986, p. 70), the inverse of Bennett's within a
// tenth of an arcminute, for 10 °C and 1010 hPa:
//     R = 1.02′ / tan(h + 10.3° / (h + 5.11°)),  h the geometric altitude in degrees.
// Below −1° the formula would soon diverge: it is held at its value for −1° and tapers to zero
// at −90° by (h + 90°) / 89° — a line of sight that runs down from a summit. Never negative;
// outside −90° to 90° (or NaN) nothing is added. Degrees in and out.
double refractionDegrees(double geometricAltitude);

// The altitude at which the body is seen: geometric + refractionDegrees(geometric).
double apparentAltitude(double geometricAltitude);

}  // namespace horizontab::almanac
