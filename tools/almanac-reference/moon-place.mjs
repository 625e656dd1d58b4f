// The moon and the sun from astronomy-engine (its moon: the Improved Lunar Ephemeris after
// Brown, independent of ERFA's), with the almanac's own definitions: the moon's apparent
// place is where it was when its light left it, on the true equator and equinox of date; the
// sun's is corrected for light time and aberration; the observer stands on the ellipsoid.
import * as Astronomy from 'astronomy-engine';

export const RAD = Math.PI / 180;
const AU_KM = 149597870.7;
const LIGHT_KM_PER_DAY = 299792.458 * 86400;

export function utDaysAtJstMidnight(y, m, d) {
  const ms = Date.UTC(y, m - 1, d) - Date.UTC(2000, 0, 1, 12);
  return ms / 86400000 - 9 / 24;
}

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
  const hourAngle = (Astronomy.SiderealTime(time) - eq.ra) * 15 + lon;
  const phi = lat * RAD, delta = eq.dec * RAD, h = hourAngle * RAD;
  const sine = Math.sin(phi) * Math.sin(delta) + Math.cos(phi) * Math.cos(delta) * Math.cos(h);
  const altitude = Math.asin(Math.max(-1, Math.min(1, sine))) / RAD;
  const east = -Math.cos(delta) * Math.sin(h);
  const north = Math.cos(phi) * Math.sin(delta) - Math.sin(phi) * Math.cos(delta) * Math.cos(h);
  let azimuth = Math.atan2(east, north) / RAD;
  if (azimuth < 0) azimuth += 360;
  return { altitude, azimuth, hourAngle, range: eq.dist };
}

export function wrap180(x) {
  const r = x - 360 * Math.floor(x / 360);
  return r > 180 ? r - 360 : r;
}

export function bisect(f, a, b, tolerance = 1e-9) {
  let fa = f(a);
  for (let i = 0; i < 80 && b - a > tolerance; ++i) {
    const m = (a + b) / 2;
    const fm = f(m);
    if ((fm < 0) === (fa < 0)) { a = m; fa = fm; } else { b = m; }
  }
  return (a + b) / 2;
}

export { Astronomy };
