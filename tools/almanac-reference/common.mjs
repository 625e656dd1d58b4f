// What the reference generators share: JST dates as astronomy-engine's time, the horizon of a
// place of date, root finding by bisection and a small deterministic random generator.
import * as Astronomy from 'astronomy-engine';

export const RAD = Math.PI / 180;

// astronomy-engine's UT days (from J2000.0) at 0 h JST of a date.
export function utDaysAtJstMidnight(y, m, d) {
  const ms = Date.UTC(y, m - 1, d) - Date.UTC(2000, 0, 1, 12);
  return ms / 86400000 - 9 / 24;
}

// A place of date (right ascension in hours, declination in degrees) as seen at a geodetic
// latitude and longitude: altitude (geometric), azimuth from north through east, hour angle.
export function horizonOf(time, eq, lat, lon) {
  const hourAngle = (Astronomy.SiderealTime(time) - eq.ra) * 15 + lon;
  const phi = lat * RAD, delta = eq.dec * RAD, h = hourAngle * RAD;
  const sine = Math.sin(phi) * Math.sin(delta) + Math.cos(phi) * Math.cos(delta) * Math.cos(h);
  const altitude = Math.asin(Math.max(-1, Math.min(1, sine))) / RAD;
  const east = -Math.cos(delta) * Math.sin(h);
  const north = Math.cos(phi) * Math.sin(delta) - Math.sin(phi) * Math.cos(delta) * Math.cos(h);
  let azimuth = Math.atan2(east, north) / RAD;
  if (azimuth < 0) azimuth += 360;
  return { altitude, azimuth, hourAngle };
}

export function wrap180(x) {
  const r = x - 360 * Math.floor(x / 360);
  return r > 180 ? r - 360 : r;
}

export function bisect(f, a, b, tolerance = 1e-8, steps = 60) {
  let fa = f(a);
  for (let i = 0; i < steps && b - a > tolerance; ++i) {
    const m = (a + b) / 2;
    const fm = f(m);
    if ((fm < 0) === (fa < 0)) { a = m; fa = fm; } else { b = m; }
  }
  return (a + b) / 2;
}

// A small deterministic generator, so that a fixture is the same on every run.
export function mulberry32(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
