#!/usr/bin/env bash
# The menu entry's starter, installed into a prefix with a space in it, with
# the program replaced by a stub that says where it was started: the folder it
# chooses from XDG_CONFIG_HOME and HOME, the folders it refuses, the modes it
# makes, and the starter file's report of what it did.
# Usage: start_test.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix="/opt/ringeye start test"
DESTDIR="$work/root" cmake --install "$build" --prefix "$prefix" >/dev/null
root="$work/root$prefix"
printf '#!/bin/sh\necho "ringeye $*"\n' >"$root/bin/ringeye"
chmod 755 "$root/bin/ringeye"
start="$root/libexec/ringeye/ringeye-start"

# The entry quotes a path with a space, as the desktop entry rules ask.
grep -qx "Exec=\"$prefix/libexec/ringeye/ringeye-start\"" "$root/share/applications/ringeye.desktop" ||
  fail "Exec line: $(grep Exec "$root/share/applications/ringeye.desktop")"
out=$(desktop-file-validate "$root/share/applications/ringeye.desktop" 2>&1 | grep -v ': hint: ' || true)
[ -z "$out" ] || fail "desktop-file-validate: $out"
echo "ok: the entry's Exec line"

# run NAME EXPECTED-STATUS EXPECTED-TEXT ENV... : the starter in a fresh home
# (work/NAME/home) from the folder work/NAME/here, with only the given
# environment; its output must hold EXPECTED-TEXT.
run() {
  local name=$1 status=$2 text=$3
  shift 3
  local case="$work/$name"
  mkdir -p "$case/home" "$case/here"
  local got=0
  out=$(cd "$case/here" && env -i PATH="$PATH" TZ=UTC "$@" "$start" 2>&1) || got=$?
  [ "$got" -eq "$status" ] || fail "$name: status $got, not $status: $out"
  [[ "$out" == *"$text"* ]] || fail "$name: $out"
}

h() { echo "$work/$1/home"; }

run relative-xdg 0 "ringeye --config-dir $(h relative-xdg)/.config/ringeye --computer-zone --moons precise" \
  HOME="$(h relative-xdg)" XDG_CONFIG_HOME=config
[ ! -e "$work/relative-xdg/here/config" ] || fail "relative-xdg: a folder made in the working folder"
for folder in "$(h relative-xdg)/.config" "$(h relative-xdg)/.config/ringeye"; do
  [ "$(stat -c %a "$folder")" = 700 ] || fail "$folder has mode $(stat -c %a "$folder")"
done
[ "$(stat -c %a "$(h relative-xdg)/.config/ringeye/RINGEYE.CFG")" = 600 ] || fail "starter mode"

run dash-xdg 0 "ringeye --config-dir $(h dash-xdg)/.config/ringeye" HOME="$(h dash-xdg)" XDG_CONFIG_HOME=-x
mkdir -p "$work/dash-home/here/-h"
run dash-home 0 "ringeye --config-dir -h/.config/ringeye" HOME=-h
run absolute-xdg 0 "ringeye --config-dir $work/absolute-xdg/xdg/ringeye" \
  HOME="$(h absolute-xdg)" XDG_CONFIG_HOME="$work/absolute-xdg/xdg"
run no-home 1 "ringeye-start: HOME is not set, so there is no folder for the configuration"
run empty-home 1 "ringeye-start: HOME is not set" HOME=
mkdir -p "$(h shared)/.config/ringeye"
chmod 0777 "$(h shared)/.config/ringeye"
run shared 1 "others may write in $(h shared)/.config/ringeye; Ringeye does not use it" HOME="$(h shared)"
mkdir -p "$(h dangling)/.config/ringeye"
ln -s nowhere.cfg "$(h dangling)/.config/ringeye/RINGEYE.CFG"
run dangling 1 "RINGEYE.CFG is a link to nowhere.cfg, which does not exist" HOME="$(h dangling)"
[ -L "$(h dangling)/.config/ringeye/RINGEYE.CFG" ] || fail "dangling: the link was replaced"
[ -z "$(ls -A "$(h dangling)/.config/ringeye" | grep -v RINGEYE.CFG)" ] || fail "dangling: a file left"
if [ "$(id -u)" -eq 0 ]; then
  # A folder of another user's, and a link planted to one.
  mkdir -p "$(h foreign)/.config/ringeye" "$work/theirs"
  chown 65534:65534 "$(h foreign)/.config/ringeye" "$work/theirs"
  chmod 0700 "$work/theirs"
  run foreign 1 "$(h foreign)/.config/ringeye is not your own folder" HOME="$(h foreign)"
  mkdir -p "$(h planted)/.config"
  ln -s "$work/theirs" "$(h planted)/.config/ringeye"
  run planted 1 "is not your own folder" HOME="$(h planted)"
fi
echo "ok: the starter's folders"

# The starter file alone: a new file is reported, an existing one left quietly.
mkdir "$work/alone"
out=$("$root/libexec/ringeye/make-starter-config" "$work/alone")
[ "$out" = "Made $work/alone/RINGEYE.CFG with the offset 0 hours." ] || [[ "$out" == Made* ]] ||
  fail "make-starter-config: $out"
out=$("$root/libexec/ringeye/make-starter-config" "$work/alone")
[ -z "$out" ] || fail "make-starter-config over an existing file: $out"
# A locale that writes a decimal comma (compiled here, so the test does not
# depend on the machine's locales) still gets a decimal point.
mkdir -p "$work/locales"
if localedef -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" 2>/dev/null ||
  [ -d "$work/locales/de_DE.UTF-8" ]; then
  mkdir "$work/comma"
  LOCPATH="$work/locales" LC_ALL=de_DE.UTF-8 TZ=Asia/Kolkata \
    "$root/libexec/ringeye/make-starter-config" "$work/comma" >/dev/null
  [ "$(cat "$work/comma/RINGEYE.CFG")" = "$(printf 'My observatory\r\n-5.5\r')" ] ||
    fail "a decimal-comma locale: $(od -c "$work/comma/RINGEYE.CFG")"
  echo "ok: a decimal-comma locale writes -5.5"
else
  fail "cannot compile the de_DE locale (the locales package)"
fi
echo "ok: make-starter-config"

# A prefix with a percent sign: the Exec line doubles it, as the desktop
# entry rules ask of a literal %.
DESTDIR="$work/pct" cmake --install "$build" --prefix "/opt/ring%eye" >/dev/null
grep -qx "Exec=/opt/ring%%eye/libexec/ringeye/ringeye-start" "$work/pct/opt/ring%eye/share/applications/ringeye.desktop" ||
  fail "Exec line with %: $(grep Exec "$work/pct/opt/ring%eye/share/applications/ringeye.desktop")"
out=$(desktop-file-validate "$work/pct/opt/ring%eye/share/applications/ringeye.desktop" 2>&1 | grep -v ': hint: ' || true)
[ -z "$out" ] || fail "desktop-file-validate with %: $out"
echo "ok: a % in the prefix is escaped"
