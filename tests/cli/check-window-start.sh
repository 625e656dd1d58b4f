#!/usr/bin/env bash
# The horizontab command starts the window program for no arguments or Qt's own, found beside
# its own file (symbolic links resolved) and never through PATH:
#   check-window-start.sh COMMAND WINDOW_PROGRAM
# The window runs on the offscreen platform; the check sees the process become the window
# program and ends it.
set -euo pipefail

command=$1
window=$(realpath "$2")
scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# Starts COMMAND ARGS... and waits up to 30 s for the process to be the window program.
becomes_window() {
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$@" >/dev/null 2>&1 &
  local pid=$!
  pids+=("$pid")
  for _ in $(seq 300); do
    if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$window" ]; then
      kill "$pid"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  kill "$pid"
  return 1
}

becomes_window "$command" || fail "horizontab with no arguments does not start $window"
becomes_window "$command" -platform offscreen || fail "horizontab -platform offscreen does not start $window"
ln -s "$(realpath "$command")" "$scratch/horizontab"
becomes_window "$scratch/horizontab" || fail "a symbolic link to horizontab does not start $window"

# A copy of the command alone has no window program beside it, whatever PATH offers: it says
# so on one line and exits 1, at once.
mkdir "$scratch/alone" "$scratch/path"
cp "$command" "$scratch/alone/horizontab"
printf '#!/bin/sh\ntouch %s/ran\n' "$scratch" >"$scratch/path/horizontab-window"
chmod +x "$scratch/path/horizontab-window"
status=0
errors=$(PATH="$scratch/path:$PATH" LANG=C.UTF-8 timeout 20 "$scratch/alone/horizontab" 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] || fail "without its window program horizontab exits $status, not 1"
[ "$(wc -l <<<"$errors")" -eq 1 ] && [[ $errors == "horizontab: cannot start the window program "* ]] ||
  fail "without its window program horizontab says: $errors"
[ ! -e "$scratch/ran" ] || fail "horizontab started a horizontab-window found through PATH"

[ "$failures" -eq 0 ] || exit 1
echo "horizontab starts $window"
