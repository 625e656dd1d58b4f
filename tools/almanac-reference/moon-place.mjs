// The moon and the sun from astronomy-engine (its moon: the Improved Lunar Ephemeris after
// Brown, independent of ERFA's), with the almanac's own definitions: the moon's apparent
// place is where it was when its light left it, on the true equator and equinox of date; the
// sun's is corrected for light time and aberration; the observer stands on the ellipsoid.
import * as Astronomy from 'astronomy-engine';
import { RAD, horizonOf } from './common.mjs';

const AU_KM = 149597870.7;
const LIGHT_KM_PER_DAY = 299792.458 * 86400;

export function moonOfDate(time) {
  const geometric = Astronomy.GeoMoon(time);
  const lightDays = geometric.Length() * AU_KM / LIGHT_KM_PER_DAY;
  const seen = Astronomy.GeoMoon(time.AddDays(-lightDays));
  return Astronomy.RotateVector(Astronomy.Rotation_EQJ_EQD(time), seen);
}

export function sunOfDate(time) {
  return Astronomy.RotateVector(Astronomy.Rotation_EQJ_EQD(time), Astronomy.GeoVector(Astronomy.Body.Sun, time, true));
}

export function eclipticLongitudeOfDate(time, vectorOfDate) {
  const v = Astronomy.RotateVector(Astronomy.Rotation_EQD_ECT(time), vectorOfDate);
  const lon = Math.atan2(v.y, v.x) / RAD;
  return lon < 0 ? lon + 360 : lon;
}

// The moon from the observer: altitude (geometric, of the centre), azimuth from north through
// east, hour angle, and the distance from the observer in AU.
export function moonSeenFrom(time, lat, lon, elevation) {
  const observer = new Astronomy.Observer(lat, lon, elevation);
  const moon = moonOfDate(time);
  const place = Astronomy.ObserverVector(time, observer, true);
  const v = new Astronomy.Vector(moon.x - place.x, moon.y - place.y, moon.z - place.z, time);
  const eq = Astronomy.EquatorFromVector(v);
  return { ...horizonOf(time, eq, lat, lon), range: eq.dist };
}

export { Astronomy };
