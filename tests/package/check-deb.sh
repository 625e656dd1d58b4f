#!/usr/bin/env bash
# Builds the Debian package as `make deb` does and checks what a user's apt would get:
#   check-deb.sh WORK_DIR VERSION RELEASE_DATE
# the control data dpkg-deb reads, exactly the files the program needs, run-time dependencies
# from the binary plus the font, the copyright file's licences, the version everywhere, and a
# lintian run that shows no tag, pedantic ones included. Exits 77 (skipped) where the Debian
# tools are missing.
set -euo pipefail

work=$1
version=$2
release_date=$3
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

for tool in dpkg-buildpackage dpkg-deb dh lintian git; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps.sh deb installs the packaging tools)"
    exit 77
  fi
done
if ! git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
  echo "SKIPPED: $source_dir is not a git checkout, and the package is built from the files git knows"
  exit 77
fi

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

mkdir -p "$work"
if ! "$source_dir/scripts/build-deb.sh" "$work" "$version" "$release_date" >"$work/build.log" 2>&1; then
  tail -n 40 "$work/build.log"
  echo "FAILED: the package does not build (whole log: $work/build.log)"
  exit 1
fi
deb=$work/horizontab_$version-1_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAILED: no $deb"; exit 1; }

dpkg-deb --info "$deb" >/dev/null || fail "dpkg-deb --info cannot read the package"
for field in Package=horizontab "Version=$version-1" "Architecture=$(dpkg --print-architecture)"; do
  actual=$(dpkg-deb --field "$deb" "${field%%=*}")
  [ "$actual" = "${field#*=}" ] || fail "${field%%=*} is '$actual', expected '${field#*=}'"
done

# The command and the window program it starts, the menu entry, icon (the SVG and its PNGs),
# metainfo, manuals and shell completions, the two files every package's documentation directory has and the lintian overrides that say why a tag does not apply;
# no test or benchmark binaries, nothing else.
expected="./usr/bin/horizontab
./usr/libexec/horizontab/horizontab-window
./usr/share/applications/jp.horizontab.Horizontab.desktop
./usr/share/bash-completion/completions/horizontab
./usr/share/doc/horizontab/changelog.Debian.gz
./usr/share/doc/horizontab/copyright
./usr/share/icons/hicolor/128x128/apps/jp.horizontab.Horizontab.png
./usr/share/icons/hicolor/16x16/apps/jp.horizontab.Horizontab.png
./usr/share/icons/hicolor/24x24/apps/jp.horizontab.Horizontab.png
./usr/share/icons/hicolor/256x256/apps/jp.horizontab.Horizontab.png
./usr/share/icons/hicolor/32x32/apps/jp.horizontab.Horizontab.png
./usr/share/icons/hicolor/48x48/apps/jp.horizontab.Horizontab.png
./usr/share/icons/hicolor/64x64/apps/jp.horizontab.Horizontab.png
./usr/share/icons/hicolor/scalable/apps/jp.horizontab.Horizontab.svg
./usr/share/lintian/overrides/horizontab
./usr/share/man/ja/man1/horizontab.1.gz
./usr/share/man/man1/horizontab.1.gz
./usr/share/metainfo/jp.horizontab.Horizontab.metainfo.xml
./usr/share/zsh/vendor-completions/_horizontab"
files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
if [ "$files" != "$expected" ]; then
  fail "the package's files differ from the expected list:"
  diff <(echo "$expected") <(echo "$files") || true
fi

# Depends: the package of every library the two programs link (dh_shlibdeps) and the font, and
# nothing that only the build needs.
tree=$work/unpacked
rm -rf "$tree"
dpkg-deb --extract "$deb" "$tree"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
names=$(echo "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//' | sort -u)
linked=$(for program in "$tree/usr/bin/horizontab" "$tree/usr/libexec/horizontab/horizontab-window"; do
  readelf --dynamic "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
done | sort -u)
[ -n "$linked" ] || fail "readelf finds no libraries the program links"
multiarch=$(dpkg-architecture --query DEB_HOST_MULTIARCH)
for library in $linked; do
  owner=$(dpkg -S "*/$multiarch/$library" 2>/dev/null | grep -v '^diversion' | sed 's/[:,].*//' | sort -u)
  [ -n "$owner" ] || { fail "no installed package has $library"; continue; }
  for package in $owner; do
    grep -qx "$package" <<<"$names" || fail "Depends lacks $package, which has $library"
  done
done
grep -qx fonts-ipafont-gothic <<<"$names" || fail "Depends lacks fonts-ipafont-gothic"
build_only=$(sed -n '/^Build-Depends:/,/^[^ ]/p' "$source_dir/debian/control" |
  sed 's/^Build-Depends://' | grep '^ *[a-z]' | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | grep . | sort -u)
for name in $names; do
  if grep -qx "$name" <<<"$build_only" || [[ $name == *-dev ]]; then
    fail "Depends names the build-only package $name"
  fi
done

# The copyright file: the program under MIT with LICENSE's very text, the place data under
# CC0-1.0, and ERFA's BSD-3-Clause named wherever the program links it.
copyright=$tree/usr/share/doc/horizontab/copyright
licences=$(sed -n 's/^License: //p' "$copyright" | sort -u | paste -sd ' ')
[ "$licences" = "CC0-1.0 MIT" ] || fail "the copyright file's licences are '$licences', expected 'CC0-1.0 MIT'"
grep -qx 'Copyright: .*HORIZONTAB developers' "$copyright" || fail "the copyright file does not name the HORIZONTAB developers"
mit_text=$(awk '/^License: MIT$/ { body = 1; next }
  body && /^ / { sub(/^ /, ""); if ($0 == ".") $0 = ""; print; next }
  { body = 0 }' "$copyright")
[ "$mit_text" = "$(sed -n '/^Permission/,$p' "$source_dir/LICENSE")" ] ||
  fail "the copyright file's MIT text is not the one of LICENSE"
if grep -q '^liberfa\.so' <<<"$linked"; then
  grep -q 'BSD-3-Clause' "$copyright" || fail "the program links ERFA, and the copyright file does not name its BSD-3-Clause"
fi

# The program and its metainfo's release show the package's version.
shown=$("$tree/usr/bin/horizontab" --version) || fail "horizontab --version fails"
[[ $shown == *"$version"* ]] || fail "horizontab --version shows '$shown', not $version"
grep -q "<release version=\"$version\" date=\"$release_date\"/>" "$tree/usr/share/metainfo/jp.horizontab.Horizontab.metainfo.xml" ||
  fail "the metainfo has no <release version=\"$version\" date=\"$release_date\"/>"

# Overrides, each with its reason, are in debian/horizontab.lintian-overrides.
if ! lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb"; then
  fail "lintian reports a tag"
fi

[ "$failures" -eq 0 ] || exit 1
echo "horizontab_$version-1 passes"
