#!/usr/bin/python3
"""Writes the exact moments of the 24 solar terms of 1900 to 2100: when the sun's apparent
ecliptic longitude of date (true equinox, true obliquity) reaches each multiple of 15
degrees, from sky.py at full precision, in JST = UTC + 9 h (sky.py's civil time).

Usage (Debian's python3 with python3-erfa):
  /usr/bin/python3 solar_terms.py > ../../tests/fixtures/solar-terms.csv"""

import math

import erfa

import sky


def longitude_at(tt):
    u, _, obliquity, _ = sky.sun_apparent(2400000.5, tt - 2400000.5)
    return sky.ecliptic_longitude(u, obliquity)


def main():
    print("longitude,jst")
    start = erfa.cal2jd(1899, 12, 25)[0] + erfa.cal2jd(1899, 12, 25)[1]
    end = erfa.cal2jd(2101, 1, 5)[0] + erfa.cal2jd(2101, 1, 5)[1]
    t = start
    lon_t = longitude_at(t)
    while t < end:
        b = t + 5  # the sun moves at most 1.02 degrees a day: one term at most a step
        lon_b = longitude_at(b)
        k_t, k_b = int(lon_t // 15), int(lon_b // 15)
        if k_t != k_b:
            target = (k_b % 24) * 15
            offset = lambda x: (longitude_at(x) - target + 180) % 360 - 180
            tt = sky.solve(offset, t, b, tolerance=1e-9)
            ut = sky.utc_of_tt(tt)
            y, m, d, f = erfa.jd2cal(ut + 9 / 24, 0.0)
            seconds = f * 86400
            hh, rest = divmod(seconds, 3600)
            mm, ss = divmod(rest, 60)
            print(f"{target},{int(y):04d}-{int(m):02d}-{int(d):02d} {int(hh):02d}:{int(mm):02d}:{ss:06.3f}")
        t, lon_t = b, lon_b


if __name__ == "__main__":
    main()
