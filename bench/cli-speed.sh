#!/usr/bin/env bash
# Wall time and peak memory of the command line with the process start included, beside the
# least a QtCore program does (bench/CoreAppProbe.cpp: an application object and one line):
# the light start wants `day` within 1.3 times the probe's wall time and peak RSS, and a
# year's table within 60 ms. Other work on the same cores adds to wall time one for one, so
# compare runs made on an otherwise idle machine.
#   bench/cli-speed.sh [path/to/horizontab [path/to/horizontab_core_app_probe]]
set -euo pipefail

program=${1:-build/horizontab}
probe=${2:-$(dirname "$program")/bench/horizontab_core_app_probe}
runs=${RUNS:-50}
commands=(
  "$probe"
  "$program --version"
  "$program day --place 札幌 --date 2025-06-21"
  "$program day --lon 141.35 --lat 43.06 --date 2025-06-21"
  "$program day --place 札幌 --date 2025-06-21 --format json"
  "$program table --place 札幌 --year 2025"
  "$program table --place 札幌 --year 2025 --format csv"
  "$program table --place 札幌 --year 2025 --format json"
)
json=$(mktemp)
trap 'rm -f "$json" "$json.rss"' EXIT
hyperfine --shell=none --warmup 5 --runs "$runs" --export-json "$json" "${commands[@]}"

# Peak RSS: the median of as many runs, from GNU time's maximum resident set size.
for command in "${commands[@]}"; do
  read -ra words <<<"$command"
  for _ in $(seq "$runs"); do /usr/bin/time -f %M "${words[@]}" 2>&1 >/dev/null | tail -n 1; done |
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
done >"$json.rss"

python3 - "$json" "$json.rss" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
rss = [int(line) for line in open(sys.argv[2])]
rows = [(r["mean"] * 1000, (r["user"] + r["system"]) * 1000, kib, r["command"]) for r, kib in zip(results, rss)]
print(f"\n{'wall ms':>8} {'CPU ms':>8} {'RSS KiB':>8}  command")
for wall, cpu, kib, command in rows:
    print(f"{wall:8.1f} {cpu:8.1f} {kib:8d}  {command}")
probe = rows[0]
for name, row in (("day --place", rows[2]), ("day --lon --lat", rows[3])):
    print(f"{name} / probe: wall {row[0] / probe[0]:.2f}x, CPU {row[1] / probe[1]:.2f}x, "
          f"peak RSS {row[2] / probe[2]:.2f}x (at most 1.3x)")
print(f"table --year: text {rows[5][0]:.1f}, csv {rows[6][0]:.1f}, json {rows[7][0]:.1f} ms wall (at most 60 ms), "
      f"--version {rows[1][0]:.1f} ms")
PY
