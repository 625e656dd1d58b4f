#!/usr/bin/env bash
# Installs the Debian package as a user would, runs the installed program and purges the
# package again, checking that nothing of it is left:
#   scripts/deb-check.sh build-deb/horizontab_<version>-1_<arch>.deb
# It changes the system (apt-get install and purge), so it runs only when asked: `make deb-check`.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "usage: $0 PACKAGE.deb (make deb builds it)" >&2
  exit 2
fi
# apt-get takes a file for a package name only when the path has a slash.
deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
version=$(dpkg-deb --field "$deb" Version)
upstream_version=${version%-*}

if [ "$(id -u)" -eq 0 ]; then
  as_root=(env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
else
  echo "deb-check.sh: installing a package needs root: run this as root, or install sudo" >&2
  exit 1
fi

# A HORIZONTAB already installed is the user's: leave it alone rather than purge it at the end.
status=$(dpkg-query -W -f='${db:Status-Status}' horizontab 2>/dev/null || true)
if [ -n "$status" ] && [ "$status" != not-installed ]; then
  echo "deb-check.sh: horizontab is on this system already ($status); remove it first: apt-get purge horizontab" >&2
  exit 1
fi

installed=no
purge() {
  "${as_root[@]}" apt-get purge -y -qq horizontab >/dev/null
  installed=no
}
trap '[ "$installed" = yes ] && purge' EXIT

echo "== apt-get install $deb"
"${as_root[@]}" apt-get install -y -qq "$deb" >/dev/null
installed=yes

# What the package put on the system, minus the directories other packages share.
own_paths=()
while IFS= read -r path; do
  if [ ! -d "$path" ] || [ "$path" = /usr/share/doc/horizontab ]; then
    own_paths+=("$path")
  fi
done < <(dpkg -L horizontab)

program=/usr/bin/horizontab
echo "== $program --version"
shown=$("$program" --version)
echo "$shown"
if [[ $shown != *"$upstream_version"* ]]; then
  echo "FAILED: --version does not show the package's version $upstream_version" >&2
  exit 1
fi

echo "== $program day --place 札幌 --date 2025-01-01"
day=$("$program" day --place 札幌 --date 2025-01-01)
echo "$day"
if [ -z "$day" ]; then
  echo "FAILED: the day subcommand printed nothing" >&2
  exit 1
fi

echo "== apt-get purge horizontab"
purge
if dpkg -L horizontab >/dev/null 2>&1; then
  echo "FAILED: dpkg still lists files of horizontab" >&2
  exit 1
fi
left=0
for path in "${own_paths[@]}"; do
  if [ -e "$path" ] || [ -L "$path" ]; then
    echo "FAILED: left behind: $path" >&2
    left=1
  fi
done
[ "$left" -eq 0 ] || exit 1
echo "horizontab $version installs, runs and purges without a trace (${#own_paths[@]} files checked)"
