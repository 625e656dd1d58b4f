#!/usr/bin/python3
"""Writes ΔT (TT - UT1, seconds) after the last observed year, as sky.py continues the record
on its own: every half year from the last observed value to 2050, where the long-term model
takes over, and a few years beyond. Every time the program gives past the record rests on it.

Usage (Debian's python3 with python3-erfa):
  /usr/bin/python3 delta_t.py > ../../tests/fixtures/delta-t-forecast.csv"""

import sky


def main():
    print("year,delta_t_seconds")
    halves = int((2050 - sky.LAST_YEAR) * 2)
    years = [sky.LAST_YEAR + k / 2 for k in range(halves + 1)] + [2075, 2100, 2150, 2500, 5000, 9999]
    for year in years:
        print(f"{year:g},{sky.delta_t(year):.6f}")


if __name__ == "__main__":
    main()
