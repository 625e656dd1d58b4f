// Writes the moments at which the sun's apparent ecliptic longitude reaches each multiple of
// 15 degrees, in JST, as an independent reference for the almanac's 24 solar terms.
// Usage: npm ci && node solar-terms.mjs > ../../tests/fixtures/solar-terms-reference.csv
// (other years: node solar-terms.mjs 2000 2050)
import { MakeTime, SearchSunLongitude } from 'astronomy-engine';

const years = process.argv.slice(2).map(Number);
const referenceYears = years.length > 0 ? years : [2024, 2030];
const jstOffsetDays = 9 / 24;

function pad(n, width = 2) {
  return String(n).padStart(width, '0');
}

// The JST calendar date and clock time of a moment, to the whole second.
function jstText(time) {
  const ms = Math.round((time.ut + jstOffsetDays) * 86400) * 1000;
  const d = new Date(Date.UTC(2000, 0, 1, 12) + ms);
  return `${d.getUTCFullYear()}-${pad(d.getUTCMonth() + 1)}-${pad(d.getUTCDate())} `
    + `${pad(d.getUTCHours())}:${pad(d.getUTCMinutes())}:${pad(d.getUTCSeconds())}`;
}

const rows = ['year,longitude,jst'];
for (const year of referenceYears) {
  // From 0 h JST of 1 January to 0 h JST of the next 1 January.
  const start = MakeTime(new Date(Date.UTC(year, 0, 1) - 9 * 3600 * 1000));
  const end = MakeTime(new Date(Date.UTC(year + 1, 0, 1) - 9 * 3600 * 1000));
  const found = [];
  for (let longitude = 0; longitude < 360; longitude += 15) {
    let time = SearchSunLongitude(longitude, start, 366);
    if (time.ut >= end.ut) {
      continue;
    }
    found.push({ longitude, time });
  }
  found.sort((a, b) => a.time.ut - b.time.ut);
  for (const { longitude, time } of found) {
    rows.push(`${year},${longitude},${jstText(time)}`);
  }
}
process.stdout.write(rows.join('\n') + '\n');
