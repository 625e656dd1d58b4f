#!/bin/bash
# Writes what the command line answers to a fixed set of commands, one file per command, so that
# two builds can be compared byte for byte before and after a change that must not change them:
#   tools/cli-golden.sh build/horizontab /tmp/before
#   tools/cli-golden.sh build/horizontab /tmp/after && diff -r /tmp/before /tmp/after
# Each file holds the command, its stdout, its stderr and its exit status. The calendars' DTSTAMP
# (the moment a file was made) is the one line that changes from run to run; it is blanked.
set -u
program=$(realpath "${1:?usage: cli-golden.sh PROGRAM OUTPUT_DIR}")
out=${2:?usage: cli-golden.sh PROGRAM OUTPUT_DIR}
mkdir -p "$out"
export TZ=Asia/Tokyo LC_ALL=C.UTF-8 LANG=C.UTF-8

n=0
run() {
    n=$((n + 1))
    local file
    file=$(printf '%s/%03d' "$out" "$n")
    {
        printf '$%s horizontab' "${language:+ LC_ALL=$language}"
        printf ' %q' "$@"
        printf '\n--- stdout\n'
        env ${language:+LC_ALL=$language LANG=$language} "$program" "$@" 2>"$file.err" | sed 's/^DTSTAMP:.*$/DTSTAMP:-/'
        printf -- '--- status %s\n--- stderr\n' "${PIPESTATUS[0]}"
        cat "$file.err"
    } >"$file"
    rm -f "$file.err"
}
# The same in Japanese, for the messages.
language=
run_ja() { language=ja_JP.UTF-8; run "$@"; language=; }

tromso=(--lon 18.96 --lat 69.65)
tokyo=(--lon 139.74 --lat 35.66)
london=(--lon -0.1276 --lat 51.5072)

# day: every format, one date and ranges.
for format in text json csv ics; do
    run day --place 札幌 --date 2025-06-21 --format "$format"
    run day --place 那覇 --from 2025-06-01 --to 2025-06-05 --format "$format"
done
run day "${tokyo[@]}" --date 2024-03-20 --days 3 --format json
run day "${tokyo[@]}" --date 2024-03-20 --elevation 3776
run day "${tokyo[@]}" --date 2024-03-20 --elevation 3776 --format json
run day --place 札幌 --date 2025-12-20 --days 3 --format ics --events sunrise,sunset,solar_terms,moon_phases
run day --place 札幌 --date 2025-12-20 --days 3 --format ics --events moon_phases
# Time zones, summer time, an offset with seconds.
for format in text json; do
    run day "${london[@]}" --date 2025-03-30 --tz Europe/London --format "$format"
    run day "${london[@]}" --date 2025-10-26 --tz Europe/London --format "$format"
    run day --lon 4.9 --lat 52.37 --date 1900-01-01 --tz Europe/Amsterdam --format "$format"
    run day --lon -170 --lat 10 --date 2025-06-21 --tz Pacific/Kiritimati --format "$format"
    run day "${tromso[@]}" --date 2025-06-21 --tz Europe/Oslo --format "$format"
    run day "${tromso[@]}" --from 2025-05-17 --days 3 --tz Europe/Oslo --format "$format"
done
# Polar days, the poles, far from Japan, the first and the last years.
for format in text json csv; do
    for date in 2025-06-21 2025-12-21 2025-05-20 2025-11-27 2025-01-16; do
        run day "${tromso[@]}" --date "$date" --format "$format"
    done
    run day --lon 0 --lat 90 --date 2025-06-21 --format "$format"
    run day --lon 0 --lat -90 --date 2025-06-21 --format "$format"
    run day --lon 0 --lat 78.2 --date 2025-03-01 --format "$format"
    run day --lon -170 --lat 10 --date 9999-12-31 --format "$format"
    run day --lon 170 --lat -10 --date 0001-01-01 --format "$format"
    run day --lon -120 --lat 60 --date 2025-06-21 --format "$format"
    run day --lon -179 --lat 45 --from 9999-12-29 --to 9999-12-31 --format "$format"
done
run day --lon 0 --lat 90 --date 2025-06-21 --format ics
run day --lon -170 --lat 10 --date 9999-12-31 --format ics --events sunrise,sunset,solar_terms,moon_phases

# table: every format, a month and a whole year.
for format in text csv json ics; do
    run table --place 札幌 --year 2025 --month 3 --format "$format"
    run table "${tromso[@]}" --year 2025 --format "$format"
done
run table "${tokyo[@]}" --year 2024 --format text
run table "${tokyo[@]}" --year 2024 --format ics --events sunrise,sunset,solar_terms,moon_phases
run table "${tokyo[@]}" --year 1 --month 1 --format json
run table --lon -170 --lat 10 --year 9999 --month 12 --format text
run table --lon -170 --lat 10 --year 9999 --month 12 --format csv
run table --lon -170 --lat 10 --year 9999 --month 12 --format json
run table "${tromso[@]}" --year 2025 --month 6 --elevation 500 --format csv

# next: every event, offsets, zones, the pole.
for event in sunrise sunset transit astronomical_dawn astronomical_dusk nautical_dawn nautical_dusk akemutsu \
    kuremutsu civil_dawn civil_dusk morning_blue_hour_end evening_blue_hour_start morning_golden_hour_end \
    evening_golden_hour_start; do
    run next "$event" --place 札幌 --after 2025-06-21T12:00
done
run next --place 札幌 --after 2025-06-21T12:00 --format json
run next sunset --place 札幌 --after 2025-06-21T12:00 --offset -30 --format json
run next civil_dusk "${london[@]}" --after 2025-03-30T01:30Z --tz Europe/London
run next civil_dusk "${london[@]}" --after 2025-03-30T01:30Z --tz Europe/London --format json
run next sunrise "${tromso[@]}" --after 2025-06-01T00:00
run next sunrise "${tromso[@]}" --after 2025-12-01T00:00 --format json
run next transit --lon 0 --lat 90 --after 2025-06-01T00:00
run next nautical_dusk "${tromso[@]}" --after 2025-05-01T00:00 --offset 15.5

# now: every state, zones.
for at in 2025-06-21T12:00 2025-06-21T19:30 2025-06-21T20:00 2025-06-21T20:45 2025-06-21T23:00; do
    run now --place 東京都 --at "$at"
    run now --place 東京都 --at "$at" --format json
done
run now "${london[@]}" --at 2025-03-30T06:00+01:00 --tz Europe/London
run now "${london[@]}" --at 2025-03-30T06:00+01:00 --tz Europe/London --format json
run now "${tromso[@]}" --at 2025-12-21T12:00 --elevation 100

# phases and places.
for format in text json csv; do
    run phases --year 2025 --format "$format"
    run places 府中 --format "${format/csv/text}"
done
run phases --year 1
run phases --year 9999 --format json
run places さっぽろ
run places 北海道 中央区 --format json
run places zzzz

# Help and version.
run --version
run --help
run_ja --help
for command in day table next now phases places; do
    run "$command" --help
    run_ja "$command" --help
done

# Errors: usage, input, refusals, in both languages.
errors=(
    "dya"
    "--verison"
    "day"
    "day --place 府中 --date 2025-06-21"
    "day --place nowhere-at-all --date 2025-06-21"
    "day --lon 200 --lat 35 --date 2025-06-21"
    "day --lon abc --lat 35 --date 2025-06-21"
    "day --lon 139 --lat 35 --date 2025-02-30"
    "day --lon 139 --lat 35 --date 2025-06-21 --elevation 10000"
    "day --lon 139 --lat 35 --date 2025-06-21 --tz Mars/Olympus"
    "day --lon 139 --lat 35 --date 2025-06-21 --format xml"
    "day --lon 139 --lat 35 --date 2025-06-21 --format csv --tz Europe/London"
    "day --lon 139 --lat 35 --date 2025-06-21 --events sunrise"
    "day --lon 139 --lat 35 --date 2025-06-21 --format ics --events moonrise"
    "day --lon 139 --lat 35 --from 2025-06-21 --to 2025-06-01"
    "day --lon 139 --lat 35 --from 2000-01-01 --to 2025-06-01"
    "day --lon 139 --lat 35 --from 9999-12-30 --days 5"
    "day --lon 139 --lat 35 --to 2025-06-01"
    "table --lon 139 --lat 35 --year 10000"
    "table --lon 139 --lat 35 --year 2025 --month 13"
    "table --lon 139 --lat 35 --year 2025 --tz Europe/London"
    "next sunsett --place 札幌 --after 2025-06-21T12:00"
    "next sunset moonrise --place 札幌"
    "next sunset --place 札幌 --after yesterday"
    "next sunset --place 札幌 --offset 2000 --after 2025-06-21T12:00"
    "now --place 札幌 --at 2025-13-01T00:00"
    "phases --year 0"
    "places"
    "places 府中 --format csv"
)
for args in "${errors[@]}"; do
    read -r -a words <<<"$args"
    run "${words[@]}"
    run_ja "${words[@]}"
done
echo "$n commands written to $out"
