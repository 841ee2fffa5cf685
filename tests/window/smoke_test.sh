#!/usr/bin/env bash
# The real window under Xvfb, its clock frozen with faketime, driven by xdotool
# and compared pixel for pixel with the headless runner at the same instant;
# last, the menu entry's starter, installed from BUILD_DIR, under openbox.
# Usage: smoke_test.sh RINGEYE RINGEYE_HEADLESS BUILD_DIR
set -euo pipefail
ringeye=$(realpath "$1")
headless=$(realpath "$2")
build=$(realpath "$3")
for tool in Xvfb xdotool xprop faketime convert compare openbox; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
wm_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"

mkdir "$work/app" "$work/ref"
printf 'Home\r\n 0 \r\n' >"$work/app/RINGEYE.CFG"
cp "$work/app/RINGEYE.CFG" "$work/ref/RINGEYE.CFG"

instant="2000-01-01 00:00:00"
(cd "$work/app" && XDG_CONFIG_HOME="$work/config" FAKETIME_DONT_FAKE_MONOTONIC=1 exec faketime -f "$instant" "$ringeye" \
  >"$work/stdout" 2>"$work/stderr") &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ringeye$' | head -1 || true)
[ -n "$window" ] || { echo "FAIL: no window"; cat "$work/stderr"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.5

# Pictures of the window: the picture centred in it, reduced by its whole
# scale (in full screen too).
shot() {
  import -window "$window" "$work/full.png"
  read -r w h < <(identify -format '%w %h\n' "$work/full.png")
  local s=$((w / 640 < h / 480 ? w / 640 : h / 480))
  convert "$work/full.png" -crop "$((640 * s))x$((480 * s))+$(((w - 640 * s) / 2))+$(((h - 480 * s) / 2))" \
    +repage -sample "640x480!" "$work/$1-window.png"
}
# The window must come to show what the headless runner shows after the same
# keys at the same instant (retried while the window catches up).
same() {
  local name=$1
  shift
  "$headless" --clock "$instant" --dir "${ref_dir:-$work/ref}" "$@" png "$work/$name-headless.png" >/dev/null
  local diff=""
  for _ in $(seq 40); do
    sleep 0.25
    shot "$name"
    diff=$(compare -metric AE "$work/$name-window.png" "$work/$name-headless.png" null: 2>&1 || true)
    [ "$diff" = "0" ] && { echo "ok: $name"; return; }
  done
  echo "FAIL: $name differs from the headless picture in $diff pixels"
  [ -z "${RINGEYE_SCREENSHOTS:-}" ] || cp "$work/$name-window.png" "$work/$name-headless.png" \
    "$RINGEYE_SCREENSHOTS/"
  exit 1
}

xdotool key --clearmodifiers Return
same main keys '\r'

xdotool type --delay 50 f
same step keys '\rf'

xdotool type --delay 50 1
sleep 1.5
same identify keys '\rf1'

# F9: the night palette, the window's own: only shades of red; again: the
# day's colours, as before.
xdotool key --clearmodifiers F9
sleep 0.5
shot night
green_blue=$(convert "$work/night-window.png" -channel GB -separate -format '%[fx:maxima] ' info:)
red=$(convert "$work/night-window.png" -channel R -separate -format '%[fx:maxima]' info:)
if [ "$green_blue" != "0 0 " ] || [ "$red" = "0" ]; then
  echo "FAIL: the night palette: green and blue $green_blue, red $red"
  exit 1
fi
echo "ok: night palette"
xdotool key --clearmodifiers F9
same day-again keys '\rf1'

# F10: the moons' names over the picture, the window's own and remembered;
# ringeye-headless --names writes the same. Again: the picture as before.
xdotool key --clearmodifiers F10
same names --names keys '\rf1'
[ "$(cat "$work/config/ringeye/window-names" 2>/dev/null)" = "on" ] ||
  { echo "FAIL: F10's names not remembered"; exit 1; }
xdotool key --clearmodifiers F10
same names-off keys '\rf1'

# A click on a moon's mark identifies it: its flashing rings show, then the
# picture is as before. The mark: a white dot of the telescope view, well
# away from the globe.
convert "$work/identify-headless.png" -crop 600x200+20+20 +repage txt:"$work/pixels.txt"
mark=$(awk -F'[,: ]+' '/#FFFFFF/ { x = $1 + 20; y = $2 + 20; if (x < 250 || x > 390) { print x, y; exit } }' \
  "$work/pixels.txt")
[ -n "$mark" ] || { echo "FAIL: no moon's mark to click"; exit 1; }
read -r mx my <<<"$mark"
import -window "$window" "$work/full.png"
read -r w h < <(identify -format '%w %h\n' "$work/full.png")
s=$((w / 640 < h / 480 ? w / 640 : h / 480))
xdotool mousemove --window "$window" $(((w - 640 * s) / 2 + mx * s + s / 2)) $(((h - 480 * s) / 2 + my * s + s / 2)) click 1
flashed=""
for _ in $(seq 8); do
  sleep 0.1
  shot click
  compare -metric AE "$work/click-window.png" "$work/identify-headless.png" null: 2>/dev/null || flashed=yes
done
[ -n "$flashed" ] || { echo "FAIL: a click on the mark at $mx,$my showed no rings"; exit 1; }
sleep 1.5
# It names it in the window's title, where it stands in words, and beside its
# mark, as ringeye-headless --pick writes it.
named=$(xprop -id "$window" _NET_WM_NAME 2>/dev/null || true)
case "$named" in
  *"Ringeye — "*", "*" radii "*"the globe"*) echo "ok: the click named it: ${named#*= }" ;;
  *) echo "FAIL: after the click the title is: $named"; exit 1 ;;
esac
moon=$(sed -n 's/.*Ringeye — \([A-Za-z]*\),.*/\1/p' <<<"$named")
k=0
for name in Mimas Enceladus Tethys Dione Rhea Titan Hyperion Iapetus; do
  k=$((k + 1))
  [ "$name" = "$moon" ] && break
done
same clicked --pick "$k" keys '\rf1'
echo "ok: a click identifies a moon and writes its name beside its mark"

xdotool type --delay 50 a
sleep 0.3
xdotool key --clearmodifiers Return
sleep 1
xdotool type --delay 50 q
sleep 0.5
shot animated
if compare -metric AE "$work/animated-window.png" "$work/identify-window.png" null: 2>/dev/null; then
  echo "FAIL: the animation moved nothing"
  exit 1
fi
echo "ok: animation"

xdotool type --delay 50 x
status=0
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
wait "$app_pid" || status=$?
app_pid=""
if [ "$status" -ne 0 ]; then
  echo "FAIL: exit status $status"; cat "$work/stderr"; exit 1
fi
grep -q "The Earth will pass through Saturn's ring plane on the following days:" "$work/stdout" || {
  echo "FAIL: no notice on standard output"; cat "$work/stdout"; exit 1; }
cmp -s "$work/app/RINGEYE.CFG" "$work/ref/RINGEYE.CFG" || { echo "FAIL: configuration changed"; exit 1; }
echo "ok: exit"

# The precise model: its own title, and the same picture as the headless runner's.
(cd "$work/app" && XDG_CONFIG_HOME="$work/config" FAKETIME_DONT_FAKE_MONOTONIC=1 exec faketime -f "$instant" "$ringeye" \
  --moons precise >"$work/stdout" 2>"$work/stderr") &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'precise moons$' | head -1 || true)
[ -n "$window" ] || { echo "FAIL: no window for the precise moons"; cat "$work/stderr"; exit 1; }
title=$(xdotool getwindowname "$window")
[ "$title" = "Ringeye — precise moons" ] || { echo "FAIL: the window's title is $title"; exit 1; }
# Window managers read the UTF-8 title from _NET_WM_NAME.
net_title=$(xprop -id "$window" _NET_WM_NAME)
[ "$net_title" = '_NET_WM_NAME(UTF8_STRING) = "Ringeye — precise moons"' ] ||
  { echo "FAIL: _NET_WM_NAME: $net_title"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.5
xdotool key --clearmodifiers Return
same precise --moons precise keys '\r'
xdotool type --delay 50 x
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
wait "$app_pid" || { echo "FAIL: the precise window did not end well"; exit 1; }
app_pid=""
echo "ok: precise moons"

# Full screen: twice without a window manager, once under one (openbox), the
# picture whole and centred each time; a window made smaller than 640 x 480
# comes back to it.
geometry() { xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}'; }

(cd "$work/app" && XDG_CONFIG_HOME="$work/config" FAKETIME_DONT_FAKE_MONOTONIC=1 exec faketime -f "$instant" "$ringeye" \
  >"$work/stdout" 2>"$work/stderr") &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ringeye$' | head -1 || true)
[ -n "$window" ] || { echo "FAIL: no window for the full-screen test"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.5
xdotool key --clearmodifiers Return
windowed=$(geometry)
for turn in 1 2; do
  xdotool key alt+Return
  sleep 0.5
  [ "$(geometry)" = "1280x1024" ] || { echo "FAIL: full screen $turn is $(geometry)"; exit 1; }
  same "full-screen-$turn-without-a-window-manager" keys '\r'
  xdotool key alt+Return
  sleep 0.5
  [ "$(geometry)" = "$windowed" ] || { echo "FAIL: back from full screen $turn: $(geometry)"; exit 1; }
  same "window-$turn-without-a-window-manager" keys '\r'
done
xdotool windowsize "$window" 300 200
sleep 0.5
[ "$(geometry)" = "640x480" ] || { echo "FAIL: the window stays at $(geometry)"; exit 1; }
same "smallest-window" keys '\r'

openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key alt+Return
sleep 1
[ "$(geometry)" = "1280x1024" ] || { echo "FAIL: full screen under openbox is $(geometry)"; exit 1; }
same "full-screen-under-openbox" keys '\r'
xdotool key alt+Return
sleep 1
same "window-under-openbox" keys '\r'
xdotool type --delay 50 x
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
wait "$app_pid" || { echo "FAIL: the full-screen window did not end well"; exit 1; }
app_pid=""
echo "ok: full screen"

# The menu entry's starter, still under openbox: the precise model, its
# marker on the screen and its title as the window manager reads it.
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
home="$work/home"
mkdir -p "$home"
(cd "$home" && HOME="$home" TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 exec faketime -f "$instant" \
  "$work/root/usr/libexec/ringeye/ringeye-start" >"$work/stdout" 2>"$work/stderr") &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'precise moons$' | head -1 || true)
[ -n "$window" ] || { echo "FAIL: no window from the menu entry"; cat "$work/stderr"; exit 1; }
net_title=$(xprop -id "$window" _NET_WM_NAME)
[ "$net_title" = '_NET_WM_NAME(UTF8_STRING) = "Ringeye — precise moons"' ] ||
  { echo "FAIL: the menu entry's _NET_WM_NAME: $net_title"; exit 1; }
# openbox names a window by _NET_WM_VISIBLE_NAME when it shows another title.
visible=$(xprop -id "$window" _NET_WM_VISIBLE_NAME)
[[ "$visible" == *"not found"* || "$visible" == *'"Ringeye — precise moons"' ]] ||
  { echo "FAIL: openbox shows $visible"; exit 1; }
[ -z "${RINGEYE_SCREENSHOTS:-}" ] || import -window root "$RINGEYE_SCREENSHOTS/menu-entry-openbox.png"
xdotool windowsize "$window" 640 480
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.5
xdotool key --clearmodifiers Return
TZ=UTC ref_dir="$home/.config/ringeye" same menu-entry --moons precise --computer-zone keys '\r'
[ -z "${RINGEYE_SCREENSHOTS:-}" ] || import -window root "$RINGEYE_SCREENSHOTS/menu-entry-main.png"
xdotool type --delay 50 x
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
wait "$app_pid" || { echo "FAIL: the menu entry's window did not end well"; exit 1; }
app_pid=""
grep -q "Positions from TASS 1.7 (moons) and VSOP87 (planets)" "$work/stdout" ||
  { echo "FAIL: the menu entry's exit text"; cat "$work/stdout"; exit 1; }
kill "$wm_pid" 2>/dev/null || true
echo "ok: the menu entry starts the precise model"
