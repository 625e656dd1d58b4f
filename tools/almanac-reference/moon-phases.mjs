// Writes tests/fixtures/moon-phases.csv: the moments the apparent ecliptic longitude of the
// moon less the sun's is 0, 90, 180 and 270 degrees (朔, 上弦, 望, 下弦), from the independent
// ephemeris of moon-place.mjs, as TT in days from J2000.0 (so that no model of ΔT enters).
// Usage: npm ci && node moon-phases.mjs > ../../tests/fixtures/moon-phases.csv
// (other years: node moon-phases.mjs 1990 2040)
import { bisect, wrap180 } from './common.mjs';
import { Astronomy, eclipticLongitudeOfDate, moonOfDate, sunOfDate } from './moon-place.mjs';

const years = process.argv.slice(2).map(Number);
const referenceYears = years.length > 0 ? years : [1990, 2024, 2025, 2026, 2049];

function elongation(ttDays) {
  const time = Astronomy.AstroTime.FromTerrestrialTime(ttDays);
  const d = eclipticLongitudeOfDate(time, moonOfDate(time)) - eclipticLongitudeOfDate(time, sunOfDate(time));
  return d < 0 ? d + 360 : d;
}

const rows = ['year,phase,tt_days'];
for (const year of referenceYears) {
  // TT of 1 January 0 h JST, a day each side: the test takes the moments inside the year.
  const from = Astronomy.MakeTime(new Date(Date.UTC(year, 0, 1) - 9 * 3600 * 1000)).tt - 1;
  const to = Astronomy.MakeTime(new Date(Date.UTC(year + 1, 0, 1) - 9 * 3600 * 1000)).tt + 1;
  for (let a = from; a < to; a += 0.25) {
    const ea = elongation(a), eb = elongation(a + 0.25);
    const target = 90 * (Math.floor(ea / 90) + 1);
    if ((eb < ea ? eb + 360 : eb) < target) continue;
    const t = bisect((x) => wrap180(elongation(x) - target), a, a + 0.25, 1e-9, 80);
    rows.push([year, (target / 90) % 4, t.toFixed(8)].join(','));
  }
}
process.stdout.write(rows.join('\n') + '\n');
