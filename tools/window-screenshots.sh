#!/bin/sh
# The README's screenshots of the windows in use: the main window with 太陽の一日, and the
# 年間表, on a virtual screen of the given size and scale with a window manager, from a fresh
# settings file. Needs xvfb-run, openbox, xdotool, ImageMagick's import and pngquant.
#   tools/window-screenshots.sh build/horizontab docs/images 1366x768 1 1366x768
#   tools/window-screenshots.sh build/horizontab docs/images 1920x1200 2 scale2
set -eu
program=$(realpath "$1")
out=$(realpath "$2")
screen=$3
scale=$4
name=$5
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

HOME=$home QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp -noreset" sh -c '
    openbox >/dev/null 2>&1 &
    sleep 1
    "$0" >/dev/null 2>&1 &
    sleep 4
    main=$(xdotool search --name "日の出日の入り計算" | head -1)
    xdotool windowactivate --sync "$main"
    # Today into the date, calculate, then the day window.
    xdotool key ctrl+Home Return ctrl+d
    sleep 3
    import -window root "$1/windows-$2-day.png"
    xdotool key Escape
    sleep 1
    xdotool windowactivate --sync "$main" key ctrl+t
    sleep 4
    import -window root "$1/windows-$2-table.png"
    kill %2 2>/dev/null || true
' "$program" "$out" "$name"
for shot in "$out/windows-$name-day.png" "$out/windows-$name-table.png"; do
    pngquant --force --skip-if-larger --output "$shot" 64 "$shot" || true
done
