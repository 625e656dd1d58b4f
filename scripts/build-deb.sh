#!/usr/bin/env bash
# Builds the Debian package with debhelper in a copy of the source tree, so that the checkout
# stays clean:
#   scripts/build-deb.sh OUT_DIR VERSION RELEASE_DATE
# leaves OUT_DIR/horizontab_VERSION-1_ARCH.deb with its .buildinfo and .changes. CMake's `deb`
# target (`make deb`) and the package test call it with the version and release date of the
# top-level CMakeLists.txt.
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 OUT_DIR VERSION RELEASE_DATE" >&2
  exit 2
fi
out=$(mkdir -p "$1" && cd "$1" && pwd)
version=$2
release_date=$3
revision=1
source_dir=$(cd "$(dirname "$0")/.." && pwd)

if ! git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
  echo "build-deb.sh: $source_dir is not a git checkout; the package is built from the files git knows" >&2
  exit 1
fi

copy=$out/horizontab-$version
rm -rf "$copy" "$out"/horizontab_*.deb "$out"/horizontab_*.buildinfo "$out"/horizontab_*.changes
mkdir -p "$copy"
# The tracked files only: nothing of a build tree, nor a stray file the developer left about.
git -C "$source_dir" ls-files -z --cached |
  tar -C "$source_dir" --null --files-from=- --ignore-failed-read -cf - | tar -C "$copy" -xf -

# The changelog's one entry carries the project's version; its date, the release date, is also
# the package's timestamp (SOURCE_DATE_EPOCH), so the same tree gives the same package.
maintainer=$(sed -n 's/^Maintainer: //p' "$copy/debian/control")
cat > "$copy/debian/changelog" <<END
horizontab ($version-$revision) unstable; urgency=medium

  * Release $version.

 -- $maintainer  $(date -u -R -d "$release_date")
END

# nocheck: the package build compiles no tests (debian/rules); noddebs: no debug symbol package.
cd "$copy"
DEB_BUILD_OPTIONS="nocheck noddebs parallel=$(nproc)" dpkg-buildpackage -b -us -uc
echo "Built $(ls "$out"/horizontab_"$version-$revision"_*.deb)"
