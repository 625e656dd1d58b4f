#!/usr/bin/python3
"""Writes sun-day-events.csv and sun-day-polar.csv into the folder given (the tests'
fixtures): the sun's day at seeded place-dates as the program defines it, from sky.py at full
precision with the root found to 1e-9 hours.

  - the place's day: 24 hours centred on the passage of the meridian nearest the local mean
    noon (21 - longitude/15 h JST);
  - sunrise and sunset: the centre at -35'08" - 0.266994 deg/r - 1.76' sqrt(h), topocentric;
  - the six crossings and the transit altitude: the centre, topocentric, geometric;
  - azimuth from north through east; times in hours JST from 0 h JST of the date.

Each crossing comes with the rate of the altitude (degrees a minute), so the test can tell a
grazing one. The polar file gives the day's polar state, how near its limb came to the
horizon (arcseconds), and for a polar day the next date with a sunset or sunrise.

Usage (Debian's python3 with python3-erfa): /usr/bin/python3 day_events.py ../../tests/fixtures"""

import math
import random
import sys

import erfa

import sky

STEP_HOURS = 15 / 60
CHOSEN = [
    (139.74, 35.66, 0, (2024, 3, 20)),
    (139.74, 35.66, 0, (2024, 6, 21)),
    (139.74, 35.66, 0, (2024, 12, 21)),
    (138.7274, 35.3606, 3776, (2024, 1, 1)),
    (141.3544, 43.0621, 0, (2025, 2, 3)),
    (127.6809, 26.2124, 0, (2026, 7, 15)),
    (103.8198, 1.3521, 0, (2024, 6, 21)),
    (151.2093, -33.8688, 0, (2024, 6, 21)),
    (-0.1276, 51.5072, 35, (1900, 1, 1)),
    (-120.0, 66.0, 0, (2024, 6, 21)),
    (25.0, -65.9, 1200, (2100, 12, 31)),
    (179.9, 10.0, 0, (2024, 3, 20)),
    (-179.9, -10.0, 0, (2024, 9, 22)),
]


def seeded_cases():
    rng = random.Random(20261213)
    cases = list(CHOSEN)
    for k in range(300):
        lon = round(rng.uniform(-180, 180), 4)
        lat = round(rng.uniform(-66, 66), 4)
        elevation = 0 if k % 3 == 0 else round(rng.uniform(0, 3776))
        jd = rng.uniform(erfa.cal2jd(1900, 1, 1)[1], erfa.cal2jd(2100, 12, 31)[1])
        y, m, d, _ = erfa.jd2cal(2400000.5, math.floor(jd))
        cases.append((lon, lat, elevation, (int(y), int(m), int(d))))
    # Beyond the polar circles, mostly near the solstices: polar days and nights and their ends.
    for k in range(40):
        lon = round(rng.uniform(-180, 180), 4)
        lat = round(rng.choice([-1, 1]) * rng.uniform(62, 78), 4)
        elevation = 0 if k % 2 == 0 else round(rng.uniform(0, 3776))
        year = rng.randint(1900, 2100)
        month = rng.choice([5, 6, 7, 11, 12, 1])
        cases.append((lon, lat, elevation, (year, month, rng.randint(1, 28))))
    return cases


def crossings(observer, base, samples, level):
    """Every crossing of level(place) within the samples: (hours, rising, place, rate)."""
    found = []
    above = lambda t: (lambda p: p["altitude"] - level(p))(sky.sun_seen(observer, base, t))
    for (ta, pa), (tb, pb) in zip(samples, samples[1:]):
        fa, fb = pa["altitude"] - level(pa), pb["altitude"] - level(pb)
        if (fa < 0) != (fb < 0):
            t = sky.solve(above, ta, tb, fa, fb)
            h = 30 / 3600
            rate = (above(t + h) - above(t - h)) / 1.0  # degrees a minute
            found.append((t, fa < 0, sky.sun_seen(observer, base, t), abs(rate)))
    return found


def day_samples(observer, base, centre):
    times = [centre - 12 + k * STEP_HOURS for k in range(int(round(24 / STEP_HOURS)) + 1)]
    for guess in (centre - 12, centre + 12):
        t = sky.hour_angle_passage(observer, base, guess, 180.0)
        if centre - 12 < t < centre + 12:
            times.append(t)
    times.append(centre)
    times = sorted(set(times))
    return [(t, sky.sun_seen(observer, base, t)) for t in times]


def extreme_above(observer, base, centre, lowest):
    """The least (lowest) or greatest altitude above the rise/set level in the place's day:
    at its lower culminations or its ends, or at its transit."""
    if not lowest:
        p = sky.sun_seen(observer, base, centre)
        return p["altitude"] - sky.rise_set_level(observer, p)
    values = []
    for guess in (centre - 12, centre + 12):
        t = sky.hour_angle_passage(observer, base, guess, 180.0)
        t = min(max(t, centre - 12), centre + 12)
        p = sky.sun_seen(observer, base, t)
        values.append(p["altitude"] - sky.rise_set_level(observer, p))
    return min(values)


def next_change(observer, date, centre, polar):
    """The first later date whose place's day leaves the polar state, and how near the
    deciding altitude came to the level then and the day before (arcseconds)."""
    base = sky.jd_of_jst_midnight(*date)
    lowest = polar == "midnight_sun"
    previous_margin = None
    for n in range(1, 367):
        c = sky.hour_angle_passage(observer, base, centre + 24 * n)
        value = extreme_above(observer, base, c, lowest)
        changed = value < 0 if lowest else value >= 0
        if changed:
            y, m, d, _ = erfa.jd2cal(base, n + 0.5)
            return f"{int(y):04d}-{int(m):02d}-{int(d):02d}", min(abs(value), previous_margin or abs(value)) * 3600
        previous_margin = abs(value)
    return "", 0.0


def main(folder):
    events = open(f"{folder}/sun-day-events.csv", "w", encoding="utf-8")
    polar_file = open(f"{folder}/sun-day-polar.csv", "w", encoding="utf-8")
    columns = "case,longitude,latitude,elevation,year,month,day"
    print(columns + ",event,level,hours,altitude,azimuth,rate", file=events)
    print(columns + ",polar,margin_arcsec,next_change,next_margin_arcsec", file=polar_file)
    for case, (lon, lat, elevation, date) in enumerate(seeded_cases()):
        observer = sky.Observer(lon, lat, elevation)
        base = sky.jd_of_jst_midnight(*date)
        centre = sky.hour_angle_passage(observer, base, 21 - lon / 15)
        head = f"{case},{lon},{lat},{elevation},{date[0]},{date[1]},{date[2]}"
        transit = sky.sun_seen(observer, base, centre)
        print(f"{head},transit,,{centre:.9f},{transit['altitude']:.7f},{transit['azimuth']:.7f},", file=events)

        samples = day_samples(observer, base, centre)
        rise_set = crossings(observer, base, samples, lambda p: sky.rise_set_level(observer, p))
        for t, rising, p, rate in rise_set:
            print(f"{head},{'rise' if rising else 'set'},,{t:.9f},,{p['azimuth']:.7f},{rate:.6f}", file=events)
        for level in sky.LEVELS:
            for t, rising, p, rate in crossings(observer, base, samples, lambda p, a=level: a):
                print(f"{head},{'up' if rising else 'down'},{level!r},{t:.9f},,,{rate:.6f}", file=events)

        polar = "none"
        lowest = min(p["altitude"] - sky.rise_set_level(observer, p) for _, p in samples)
        highest = max(p["altitude"] - sky.rise_set_level(observer, p) for _, p in samples)
        margin = min(abs(lowest), abs(highest)) * 3600
        if not rise_set:
            polar = "midnight_sun" if lowest >= 0 else "polar_night"
        change, change_margin = next_change(observer, date, centre, polar) if polar != "none" else ("", 0.0)
        print(f"{head},{polar},{margin:.3f},{change},{change_margin:.3f}", file=polar_file)
        events.flush()
        polar_file.flush()


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
