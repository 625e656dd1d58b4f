#!/usr/bin/python3
"""Writes the exact sunrise and sunset of every day of 2024 to 2026 at Tokyo, Sapporo and
Naha (0 m), in hours JST from 0 h of the date, from sky.py at full precision: the test
compares the minutes they round to.

Usage (Debian's python3 with python3-erfa):
  /usr/bin/python3 rise_set_minutes.py > ../../tests/fixtures/rise-set-minutes.csv"""

import erfa

import sky

PLACES = [("東京", 139.74, 35.66), ("札幌", 141.3544, 43.0621), ("那覇", 127.6809, 26.2124)]


def main():
    print("place,longitude,latitude,date,sunrise,sunset")
    first = int(sum(erfa.cal2jd(2024, 1, 1)))
    last = int(sum(erfa.cal2jd(2026, 12, 31)))
    for name, lon, lat in PLACES:
        observer = sky.Observer(lon, lat, 0)
        centre = 21 - lon / 15
        for jd in range(first, last + 1):
            y, m, d, _ = erfa.jd2cal(jd + 0.5, 0.0)
            base = sky.jd_of_jst_midnight(y, m, d)
            centre = sky.hour_angle_passage(observer, base, centre)
            above = lambda t: (lambda p: p["altitude"] - sky.rise_set_level(observer, p))(
                sky.sun_seen(observer, base, t))
            rise = sky.solve(above, centre - 11.9, centre)
            set_ = sky.solve(lambda t: -above(t), centre, centre + 11.9)
            print(f"{name},{lon},{lat},{y:04d}-{m:02d}-{d:02d},{rise:.9f},{set_:.9f}")


if __name__ == "__main__":
    main()
