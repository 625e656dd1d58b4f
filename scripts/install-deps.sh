#!/usr/bin/env bash
# Installs the Debian packages of the named groups (program, tests, deb), and only those that
# are missing: quick and silent when everything is there already.
#   scripts/install-deps.sh program          building and running the program
#   scripts/install-deps.sh program tests    also the tests, benchmarks and sanitizer builds
#   scripts/install-deps.sh program deb      also building and checking the Debian package
set -euo pipefail

llvm=${LLVM_VERSION:-14}
program_packages=(
  cmake make g++ pkg-config python3 liberfa-dev
  qt6-base-dev qt6-svg-dev qt6-translations-l10n librsvg2-bin
  fonts-ipafont-gothic fonts-ipaexfont-gothic
)
test_packages=(
  libgtest-dev libbenchmark-dev hyperfine time
  xvfb xauth poppler-utils
  cups printer-driver-cups-pdf
  "clang-$llvm" "libclang-rt-$llvm-dev" "llvm-$llvm"
  desktop-file-utils appstream groff-base zsh
  python3-erfa
)
# The package's own Build-Depends (debian/control) are the program's packages above.
deb_packages=(
  git dpkg-dev debhelper lintian
)

packages=()
for group in "${@:-program}"; do
  case "$group" in
    program) packages+=("${program_packages[@]}") ;;
    tests) packages+=("${test_packages[@]}") ;;
    deb) packages+=("${deb_packages[@]}") ;;
    *) echo "install-deps.sh: unknown group '$group' (program, tests, deb)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Installing them needs root: run this as root, or install sudo." >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
