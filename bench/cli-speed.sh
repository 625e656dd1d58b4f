#!/usr/bin/env bash
# Wall time of the command line with the process start included: start-up alone (--version),
# a day as JSON and a year's CSV for one place. Other work on the same cores adds to wall time
# one for one, so compare runs made on an otherwise idle machine.
#   bench/cli-speed.sh [path/to/horizontab]
set -euo pipefail

program=${1:-build/horizontab}
hyperfine --shell=none --warmup 5 --runs 50 \
  "$program --version" \
  "$program day --place 札幌 --date 2025-06-21 --format json" \
  "$program table --place 札幌 --year 2025 --format csv"
