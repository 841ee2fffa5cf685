#!/usr/bin/env bash
# cmake --install into a temporary DESTDIR: the file list, the desktop entry
# and AppStream data validated, the manual pages rendered without a warning,
# every installed program's --help and --version, and the menu entry's
# command under Xvfb with a fresh home: the title screen, and a starter
# RINGEYE.CFG (mode 0600) in a configuration folder of mode 0700.
# Usage: install_test.sh BUILD_DIR HEADLESS
set -euo pipefail
build=$(realpath "$1")
headless=$(realpath "$2")
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix=/opt/ringeye-test
DESTDIR="$work/root" cmake --install "$build" --prefix "$prefix" >/dev/null
root="$work/root$prefix"

expected="bin/ringeye
bin/ringeye-chart
bin/ringeye-ephem
bin/ringeye-events
bin/ringeye-headless
libexec/ringeye/make-starter-config
libexec/ringeye/ringeye-start
share/applications/ringeye.desktop
share/doc/ringeye/LICENCE.tass17
share/doc/ringeye/LICENCE.vsop87b
share/doc/ringeye/OFL.txt
share/doc/ringeye/README.md
share/doc/ringeye/changelog.gz
share/doc/ringeye/copyright
share/icons/hicolor/128x128/apps/ringeye.png
share/icons/hicolor/32x32/apps/ringeye.png
share/icons/hicolor/64x64/apps/ringeye.png
share/man/man1/ringeye-chart.1.gz
share/man/man1/ringeye-ephem.1.gz
share/man/man1/ringeye-events.1.gz
share/man/man1/ringeye-headless.1.gz
share/man/man1/ringeye.1.gz
share/metainfo/io.github.ringeye.Ringeye.metainfo.xml"
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$(echo "$expected" | LC_ALL=C sort)" ] || {
  diff <(echo "$expected" | LC_ALL=C sort) <(echo "$actual") || true
  fail "the installed files differ from the list"
}
echo "ok: file list"

for size in 32 64 128; do
  identify -format '%w %h' "$root/share/icons/hicolor/${size}x${size}/apps/ringeye.png" |
    grep -qx "$size $size" || fail "icon $size is not $size pixels square"
done
echo "ok: icons"

out=$(desktop-file-validate "$root/share/applications/ringeye.desktop" 2>&1 | grep -v ': hint: ' || true)
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx 'Categories=Education;Science;Astronomy;' "$root/share/applications/ringeye.desktop" ||
  fail "categories"
appstreamcli validate --no-net "$root/share/metainfo/io.github.ringeye.Ringeye.metainfo.xml" \
  >"$work/as.log" 2>&1 || { cat "$work/as.log"; fail "appstreamcli"; }
echo "ok: desktop entry and AppStream data"

for page in ringeye ringeye-headless ringeye-ephem ringeye-events ringeye-chart; do
  warnings=$(zcat "$root/share/man/man1/$page.1.gz" | groff -ww -z -man 2>&1)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
  MANWIDTH=80 man -l "$root/share/man/man1/$page.1.gz" 2>&1 >/dev/null | grep . &&
    fail "man -l $page.1 warns"
done
echo "ok: manual pages"

for program in ringeye ringeye-headless ringeye-ephem ringeye-events ringeye-chart; do
  "$root/bin/$program" --help >"$work/help" || fail "$program --help"
  grep -q "^usage: $program" "$work/help" || fail "$program --help shows no usage"
  grep -q "^Example: $program" "$work/help" || fail "$program --help shows no example"
  version=$("$root/bin/$program" --version) || fail "$program --version"
  [[ "$version" =~ ^$program\ [0-9]+\.[0-9]+ ]] || fail "$program --version: $version"
  status=0
  "$root/bin/$program" --no-such-option >/dev/null 2>"$work/err" || status=$?
  [ "$status" -eq 2 ] || fail "$program with an unknown option ended with $status"
  head -1 "$work/err" | grep -q "unknown option --no-such-option" || fail "$program: $(cat "$work/err")"
done
echo "ok: --help, --version, unknown options"

# The menu entry's command, in a fresh home, under a display of our own.
command -v Xvfb >/dev/null || fail "missing Xvfb"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"

exec_line=$(sed -n 's/^Exec=//p' "$root/share/applications/ringeye.desktop")
[ "${exec_line#"$prefix"/}" != "$exec_line" ] || fail "Exec does not name the prefix: $exec_line"
command=$work/root$exec_line
mkdir -p "$work/home" "$work/config"
(cd "$work/home" && HOME="$work/home" XDG_CONFIG_HOME="$work/config" TZ=UTC exec "$command" \
  >"$work/stdout" 2>"$work/stderr") &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'precise moons$' | head -1 || true)
[ -n "$window" ] || { cat "$work/stderr"; fail "no window from the menu entry"; }
config="$work/config/ringeye"
[ "$(stat -c %a "$config")" = 700 ] || fail "the configuration folder has mode $(stat -c %a "$config")"
[ "$(stat -c %a "$config/RINGEYE.CFG")" = 600 ] || fail "RINGEYE.CFG has mode $(stat -c %a "$config/RINGEYE.CFG")"
[ "$(cat "$config/RINGEYE.CFG")" = "$(printf 'My observatory\r\n0\r')" ] ||
  fail "starter file: $(od -c "$config/RINGEYE.CFG")"
[ ! -e "$work/home/RINGEYE.CFG" ] || fail "a RINGEYE.CFG in the home folder"

# The window shows the title screen, as the headless runner does with the same file.
mkdir "$work/ref"
cp "$config/RINGEYE.CFG" "$work/ref/"
"$headless" --dir "$work/ref" png "$work/title-headless.png" >/dev/null
diff=""
for _ in $(seq 40); do
  sleep 0.25
  import -window "$window" "$work/full.png"
  convert "$work/full.png" -sample "640x480!" "$work/title-window.png"
  diff=$(compare -metric AE "$work/title-window.png" "$work/title-headless.png" null: 2>&1 || true)
  [ "$diff" = "0" ] && break
done
[ "$diff" = "0" ] || fail "the window does not show the title screen ($diff pixels differ)"
echo "ok: the menu entry starts on the title screen with a starter configuration"
