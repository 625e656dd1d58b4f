"""The calendars of `horizontab day` and `table` read back by Python's icalendar, as a calendar
program reads them, and held against the JSON of the same days."""

import datetime
import json
import subprocess
import sys

import icalendar

BINARY = sys.argv[1]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(*arguments):
    result = subprocess.run([BINARY, *arguments], capture_output=True, env={"LANG": "C.UTF-8"}, check=False)
    return result.returncode, result.stdout, result.stderr.decode()


def calendar(*arguments):
    status, out, err = run(*arguments)
    check(status == 0, f"{arguments}: exit {status}: {err}")
    check(b"\n" not in out.replace(b"\r\n", b""), f"{arguments}: a line ends without CR")
    for line in out.split(b"\r\n"):
        check(len(line) <= 75, f"{arguments}: a line of {len(line)} octets")
        line.decode("utf-8")  # a fold inside a character would fail here
    return out, icalendar.Calendar.from_ical(out)


def events(cal):
    return [c for c in cal.walk() if c.name == "VEVENT"]


def utc(iso):
    return datetime.datetime.fromisoformat(iso).astimezone(datetime.timezone.utc)


SAPPORO = ["--place", "札幌"]
RANGE = ["--from", "2025-03-18", "--to", "2025-03-22"]

raw, cal = calendar("day", *SAPPORO, *RANGE, "--format", "ics", "--events", "sunrise,sunset,solar_terms,moon_phases")
check(str(cal["VERSION"]) == "2.0" and "PRODID" in cal, "VERSION and PRODID")
found = events(cal)
summaries = [str(e["SUMMARY"]) for e in found]
check(summaries.count("日の出（北海道庁）") == 5 and summaries.count("日の入り（北海道庁）") == 5, f"{summaries}")
check("春分" in summaries and "下弦" in summaries, f"the term and the phase: {summaries}")
check(len(found) == 12, f"{len(found)} events")
uids = [str(e["UID"]) for e in found]
check(len(set(uids)) == len(uids), "unique UIDs")
check(all("DTSTAMP" in e for e in found), "DTSTAMP in every event")

# The same moments as the JSON of the same days, to the second.
status, out, _ = run("day", *SAPPORO, *RANGE, "--format", "json")
days = json.loads(out)
starts = {(str(e["SUMMARY"]), e["DTSTART"].dt) for e in found}
for day in days:
    for key, name in (("sunrise", "日の出（北海道庁）"), ("sunset", "日の入り（北海道庁）")):
        check((name, utc(day[key]["time"])) in starts, f"{day['date']} {key}")
term = [e for e in found if str(e["SUMMARY"]) == "春分"][0]
check(term["DTSTART"].dt == utc("2025-03-20T18:01:00+09:00"), f"春分 at {term['DTSTART'].dt}")

# Made again, the same UIDs: a calendar program replaces the events rather than doubling them.
_, again = calendar("day", *SAPPORO, *RANGE, "--format", "ics", "--events", "sunrise,sunset,solar_terms,moon_phases")
check([str(e["UID"]) for e in events(again)] == uids, "stable UIDs")

# A year of table: a sunrise and a sunset a day, the 24 terms; no phases unless asked for.
_, year = calendar("table", "--lon", "139.74", "--lat", "35.66", "--year", "2025", "--format", "ics")
check(len(events(year)) == 365 * 2 + 24, f"{len(events(year))} events in the year")
_, sunsets = calendar("table", "--place", "那覇", "--year", "2024", "--month", "2", "--format", "ics", "--events", "sunset")
check(len(events(sunsets)) == 29, f"{len(events(sunsets))} sunsets in February 2024")

for arguments, message in (
    (["day", *SAPPORO, "--format", "ics", "--events", "sunrise,noon"], "horizontab: invalid --events: sunrise,noon"),
    (["day", *SAPPORO, "--events", "sunrise"], "horizontab: --events goes with --format ics"),
):
    status, out, err = run(*arguments)
    check(status == 2 and out == b"" and err.startswith(message), f"{arguments}: {status} {err}")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
