#!/usr/bin/env bash
# The horizontab command runs on QtCore alone: neither it nor any library it needs, nor
# anything it loads while it computes a day, is a GUI library. The window program beside it
# is, which shows that the check reads the right things.
#   check-front-libraries.sh COMMAND WINDOW_PROGRAM
set -euo pipefail

command=$1
window=$2
gui='libQt6(Gui|Widgets|PrintSupport|Svg|OpenGL|DBus|XcbQpa)|libX11|libxcb|libGL|libEGL|libOpenGL|libfontconfig|libfreetype|libxkbcommon'
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

needed() {
  readelf --dynamic "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
}

direct=$(needed "$command")
[ -n "$direct" ] || fail "readelf finds no libraries $command links"
if grep -E "$gui" <<<"$direct"; then
  fail "$command links the GUI libraries above"
fi
if ldd "$command" | grep -E "$gui"; then
  fail "the libraries of $command pull in the GUI libraries above"
fi
# What the dynamic loader really opens while a day is computed, libraries Qt might load on
# its own included.
loaded=$(LD_DEBUG=libs "$command" day --lon 139.74 --lat 35.66 --date 2024-03-20 2>&1 >/dev/null |
  sed -n 's/.*calling init: //p')
[ -n "$loaded" ] || fail "LD_DEBUG shows no library being loaded"
if grep -E "$gui" <<<"$loaded"; then
  fail "horizontab day loads the GUI libraries above"
fi

needed "$window" | grep -q 'libQt6Widgets' || fail "$window does not link Qt Widgets: is it the window program?"

[ "$failures" -eq 0 ] || exit 1
echo "$command loads $(wc -l <<<"$loaded") libraries for a day, none of them for a window"
