#!/usr/bin/python3
"""Writes tests/fixtures/sun-apparent-place.csv: the sun's apparent right ascension,
declination, distance and ecliptic longitude of date, and the apparent sidereal time, at
seeded moments from the year 1 to 9999 (most of them 1900-2100), from sky.py.
Usage (Debian's python3 with python3-erfa): /usr/bin/python3 sun_place.py > ../../tests/fixtures/sun-apparent-place.csv"""

import math
import random

import sky

rng = random.Random(20261213)
print("tt_jd1,tt_jd2,ut1_minus_tt_days,ra_deg,dec_deg,distance_au,ecliptic_longitude_deg,gast_deg")
for k in range(60):
    if k < 50:
        tt = 2415020.5 + rng.uniform(0, 73050)  # 1900 to 2100
    else:
        tt = 1721425.5 + rng.uniform(0, 3652059)  # 1 to 9999
    dut = -rng.uniform(0, 300) / sky.SECONDS_PER_DAY  # any UT1 a little behind TT
    tt1, tt2 = math.floor(tt), tt - math.floor(tt)
    u, distance, obliquity, _ = sky.sun_apparent(tt1, tt2)
    ra = math.degrees(math.atan2(u[1], u[0])) % 360.0
    dec = math.degrees(math.asin(u[2]))
    g = math.degrees(sky.gast(tt1, tt2 + dut, tt1, tt2))
    print(f"{tt1:.1f},{tt2:.12f},{dut:.12f},{ra:.10f},{dec:.10f},{distance:.12f},"
          f"{sky.ecliptic_longitude(u, obliquity):.10f},{g:.10f}")
