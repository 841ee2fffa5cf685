#!/usr/bin/env bash
# The Debian package: made by CPack from the build, its files listed, its
# Depends naming the runtime libraries the programs link (SDL2, libpng) and
# not libnova (the planets' theory is compiled in), and lintian finding no
# error in it.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/ringeye_*.deb)
dpkg-deb -c "$deb" >"$work/list"
for file in ./usr/bin/ringeye ./usr/bin/ringeye-headless ./usr/bin/ringeye-ephem \
  ./usr/bin/ringeye-events ./usr/bin/ringeye-chart ./usr/share/man/man1/ringeye-chart.1.gz \
  ./usr/share/applications/ringeye.desktop ./usr/share/man/man1/ringeye.1.gz \
  ./usr/share/icons/hicolor/64x64/apps/ringeye.png ./usr/share/doc/ringeye/copyright; do
  grep -q " $file\$" "$work/list" || fail "$file is not in the package"
done
echo "ok: the package's files"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libpng16-16; do
  [[ ", $depends," == *", $library "* ]] || fail "Depends lacks $library: $depends"
done
[[ "$depends" != *libnova* ]] || fail "Depends names libnova: $depends"
for program in ringeye ringeye-headless ringeye-ephem ringeye-events ringeye-chart; do
  ! ldd "$build/apps/$program" | grep -q libnova || fail "$program links libnova"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$(sed -n 's/^project(ringeye VERSION \([0-9.]*\).*/\1/p' \
  "$(dirname "$0")/../../CMakeLists.txt")" ] || fail "the version is not the project's"
echo "ok: Depends: $depends"

if command -v lintian >/dev/null; then
  lintian "$deb" >"$work/lintian" 2>&1 || true
  if grep -q '^E: ' "$work/lintian"; then cat "$work/lintian"; fail "lintian reports errors"; fi
  echo "ok: lintian finds no error"
fi
