// Writes tests/fixtures/almanac-reference.csv: the sun's day at a spread of places and dates
// from an independent high-precision ephemeris (astronomy-engine, pinned in package.json),
// with the almanac's own definitions:
//   - the sun's geocentric apparent place of date and apparent sidereal time;
//   - sunrise and sunset: the centre at -(semi-diameter) - refraction + parallax - dip, with
//     the semi-diameter 0.266994 deg and the parallax 0.00244828 deg at 1 AU, the refraction
//     at the horizon 0.585556 deg and the dip 1.76' x sqrt(metres): the upper limb on the
//     apparent horizon;
//   - the twilight crossings and the transit altitude: the centre, geometric, no refraction;
//   - azimuth from north through east; times in hours JST from 0 h JST of the date.
// Usage: npm ci && node generate.mjs > ../../tests/fixtures/almanac-reference.csv
import * as Astronomy from 'astronomy-engine';
import { bisect, horizonOf, mulberry32, utDaysAtJstMidnight, wrap180 } from './common.mjs';

const LEVELS = [-18, -12, -(7 + 21 / 60 + 40 / 3600), -6, -4, 6];

function sunAt(base, hours, lat, lon) {
  const time = new Astronomy.AstroTime(base + hours / 24);
  const rotation = Astronomy.Rotation_EQJ_EQD(time);
  const vector = Astronomy.RotateVector(rotation, Astronomy.GeoVector(Astronomy.Body.Sun, time, true));
  const eq = Astronomy.EquatorFromVector(vector);
  return { ...horizonOf(time, eq, lat, lon), dist: eq.dist };
}

function dayEvents(c) {
  const base = utDaysAtJstMidnight(c.year, c.month, c.day);
  const sun = (t) => sunAt(base, t, c.lat, c.lon);
  // The true transit near the mean noon of the longitude, by Newton steps on the hour angle.
  let transit = 12 + (135 - c.lon) / 15;
  for (let i = 0; i < 8; ++i) transit -= wrap180(sun(transit).hourAngle) / 15.0411;
  const rows = [['transit', '', transit, sun(transit).altitude]];

  const dip = 1.76 / 60 * Math.sqrt(c.elevation);
  const riseSetLevel = (s) => -0.266994 / s.dist - 0.585556 + 0.00244828 / s.dist - dip;
  const levels = [{ name: 'riseset', at: riseSetLevel }, ...LEVELS.map((a) => ({ name: String(a), at: () => a }))];
  // Every crossing in a window a little wider than the place's day, so that the almanac's
  // day, centred on its own estimate of the transit, lies inside it.
  const start = transit - 13, step = 1 / 30, steps = 26 * 30;
  const samples = [];
  for (let k = 0; k <= steps; ++k) samples.push(sun(start + k * step));
  for (const level of levels) {
    const above = (s) => s.altitude - level.at(s);
    for (let k = 0; k < steps; ++k) {
      const a = above(samples[k]), b = above(samples[k + 1]);
      if ((a < 0) === (b < 0)) continue;
      const t = bisect((x) => above(sun(x)), start + k * step, start + (k + 1) * step);
      const rising = a < 0;
      if (level.name === 'riseset') rows.push([rising ? 'rise' : 'set', '', t, sun(t).azimuth]);
      else rows.push([rising ? 'up' : 'down', level.name, t, '']);
    }
  }
  return rows;
}

const cases = [
  { lon: 139.74, lat: 35.66, elevation: 0, year: 2024, month: 3, day: 20 },
  { lon: 139.74, lat: 35.66, elevation: 0, year: 2024, month: 6, day: 21 },
  { lon: 139.74, lat: 35.66, elevation: 0, year: 2024, month: 12, day: 21 },
  { lon: 138.7274, lat: 35.3606, elevation: 3776, year: 2024, month: 1, day: 1 },
  { lon: -0.1276, lat: 51.5072, elevation: 0, year: 2024, month: 6, day: 21 },
  { lon: 151.2093, lat: -33.8688, elevation: 0, year: 2024, month: 6, day: 21 },
  { lon: -78.4678, lat: -0.1807, elevation: 2850, year: 2024, month: 9, day: 22 },
  { lon: 103.8198, lat: 1.3521, elevation: 0, year: 2024, month: 6, day: 21 },
  { lon: 18.9553, lat: 69.6492, elevation: 0, year: 2024, month: 3, day: 1 },
  { lon: -21.9426, lat: 64.1466, elevation: 0, year: 2024, month: 12, day: 21 },
  { lon: 139.74, lat: 72, elevation: 0, year: 2024, month: 5, day: 7 },
  { lon: 139.74, lat: 72, elevation: 0, year: 2024, month: 8, day: 10 },
];
const random = mulberry32(20240320);
const between = (lo, hi) => lo + (hi - lo) * random();
const randomDate = () => {
  const year = 1995 + Math.floor(random() * 41), month = 1 + Math.floor(random() * 12);
  return { year, month, day: 1 + Math.floor(random() * 28) };
};
const round = (x, digits) => Number(x.toFixed(digits));
for (let i = 0; i < 160; ++i) {
  const elevation = i % 4 === 3 ? round(between(0, 4000), 0) : 0;
  cases.push({ lon: round(between(-180, 180), 4), lat: round(between(-60, 60), 4), elevation, ...randomDate() });
}
for (let i = 0; i < 40; ++i) {
  const lat = round((random() < 0.5 ? -1 : 1) * between(60, 72), 4);
  cases.push({ lon: round(between(-180, 180), 4), lat, elevation: 0, ...randomDate() });
}

const lines = ['case,longitude,latitude,elevation,year,month,day,event,level,hours,value'];
cases.forEach((c, id) => {
  for (const [event, level, hours, value] of dayEvents(c)) {
    const v = value === '' ? '' : value.toFixed(6);
    lines.push([id, c.lon, c.lat, c.elevation, c.year, c.month, c.day, event, level, hours.toFixed(8), v].join(','));
  }
});
console.log(lines.join('\n'));
