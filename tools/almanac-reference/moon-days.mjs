// Writes tests/fixtures/moon-days.csv: the moon's day on the JST calendar date at a spread of
// places and dates, from the independent ephemeris of moon-place.mjs. As the almanac publishes
// the moon, each time rounded to the minute belongs to the date that minute names, so the day
// runs from half a minute before its 0:00 to half a minute before 24:00:
//   - moonrise and moonset: the upper limb on the apparent horizon, the centre at
//     -asin(1737.4 km / distance from the observer) - 35'08" - 1.76' x sqrt(metres);
//     the first of each in the date, its azimuth, and how fast the altitude changes there
//     (degrees a minute), since a time is only as sharp as that;
//   - the transit: topocentric hour angle 0, the first in the date, with its altitude
//     (centre, geometric);
//   - an event without a time: next_day, always_up or always_down in the value column.
// Usage: npm ci && node moon-days.mjs > ../../tests/fixtures/moon-days.csv
import { RAD, bisect, mulberry32, utDaysAtJstMidnight, wrap180 } from './common.mjs';
import { Astronomy, moonSeenFrom } from './moon-place.mjs';

const REFRACTION = 35 / 60 + 8 / 3600;
const MOON_RADIUS_KM = 1737.4;
const AU_KM = 149597870.7;
const STEPS = 24 * 60;  // a minute apart
const HALF_MINUTE = 0.5 / 60;  // hours

function dayEvents(c) {
  const base = utDaysAtJstMidnight(c.year, c.month, c.day);
  const moon = (hours) => moonSeenFrom(new Astronomy.AstroTime(base + hours / 24), c.lat, c.lon, c.elevation);
  const dip = 1.76 / 60 * Math.sqrt(c.elevation);
  const above = (m) => m.altitude + Math.asin(MOON_RADIUS_KM / (m.range * AU_KM)) / RAD + REFRACTION + dip;
  const samples = [];
  const at = (k) => 24 * k / STEPS - HALF_MINUTE;
  for (let k = 0; k <= STEPS; ++k) samples.push(moon(at(k)));

  const rows = [];
  let rise = null, set = null, transit = null;
  for (let k = 0; k < STEPS; ++k) {
    const a = above(samples[k]), b = above(samples[k + 1]);
    if ((a < 0) !== (b < 0)) {
      const t = bisect((x) => above(moon(x)), at(k), at(k + 1), 1e-9, 80);
      const rate = Math.abs(moon(t + 0.5 / 60).altitude - moon(t - 0.5 / 60).altitude);
      const event = { t, azimuth: moon(t).azimuth, rate };
      if (a < 0 && rise === null) rise = event;
      if (a >= 0 && set === null) set = event;
    }
    const ha = wrap180(samples[k].hourAngle), hb = wrap180(samples[k + 1].hourAngle);
    if (transit === null && ha < 0 && hb >= 0 && hb - ha < 180) {
      const t = bisect((x) => wrap180(moon(x).hourAngle), at(k), at(k + 1), 1e-9, 80);
      transit = { t, altitude: moon(t).altitude };
    }
  }
  const lowest = Math.min(...samples.map(above)), highest = Math.max(...samples.map(above));
  const reason = lowest >= 0 ? 'always_up' : highest < 0 ? 'always_down' : 'next_day';
  const fixed = (x, digits) => x.toFixed(digits);
  rows.push(rise ? ['rise', fixed(rise.t, 8), fixed(rise.azimuth, 6), fixed(rise.rate, 5)] : ['rise', '', reason, '']);
  rows.push(set ? ['set', fixed(set.t, 8), fixed(set.azimuth, 6), fixed(set.rate, 5)] : ['set', '', reason, '']);
  rows.push(transit ? ['transit', fixed(transit.t, 8), fixed(transit.altitude, 6), ''] : ['transit', '', 'next_day', '']);
  return rows;
}

const tokyo = { lon: 139.7414, lat: 35.6581, elevation: 0 };
const cases = [
  { name: 'ordinary', ...tokyo, year: 2024, month: 3, day: 20 },
  { name: 'no-moonrise', ...tokyo, year: 2024, month: 3, day: 2 },
  { name: 'no-moonset', ...tokyo, year: 2024, month: 3, day: 16 },
  { name: 'always-up', lon: 18.9553, lat: 69.6492, elevation: 0, year: 2025, month: 1, day: 12 },
  { name: 'always-down', lon: 18.9553, lat: 69.6492, elevation: 0, year: 2025, month: 1, day: 26 },
  { name: 'southern', lon: 151.2093, lat: -33.8688, elevation: 0, year: 2024, month: 6, day: 21 },
  { name: 'fuji', lon: 138.7274, lat: 35.3606, elevation: 3776, year: 2024, month: 1, day: 1 },
  // A moonset at 23:59:55 on the 17th, published as 0:00 of the 18th.
  { name: 'set-rounded-away', ...tokyo, year: 2026, month: 12, day: 17 },
  { name: 'set-rounded-in', ...tokyo, year: 2026, month: 12, day: 18 },
];
const random = mulberry32(20240923);
const between = (lo, hi) => lo + (hi - lo) * random();
const randomDate = () => {
  const year = 1995 + Math.floor(random() * 41), month = 1 + Math.floor(random() * 12);
  return { year, month, day: 1 + Math.floor(random() * 28) };
};
const round = (x, digits) => Number(x.toFixed(digits));
for (let i = 0; i < 120; ++i) {
  const elevation = i % 4 === 3 ? round(between(0, 4000), 0) : 0;
  cases.push({ name: 'random', lon: round(between(-180, 180), 4), lat: round(between(-60, 60), 4), elevation, ...randomDate() });
}
for (let i = 0; i < 30; ++i) {
  const lat = round((random() < 0.5 ? -1 : 1) * between(60, 72), 4);
  cases.push({ name: 'random-high', lon: round(between(-180, 180), 4), lat, elevation: 0, ...randomDate() });
}

const lines = ['case,name,longitude,latitude,elevation,year,month,day,event,hours,value,rate'];
cases.forEach((c, id) => {
  for (const row of dayEvents(c)) {
    lines.push([id, c.name, c.lon, c.lat, c.elevation, c.year, c.month, c.day, ...row].join(','));
  }
});
process.stdout.write(lines.join('\n') + '\n');
