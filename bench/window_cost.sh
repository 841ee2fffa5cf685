#!/usr/bin/env bash
# The window program's cost under Xvfb, as a share of one core and in memory:
# following the clock (idle) for SECONDS, then an animation for SECONDS at the
# window's default size (twice 640 x 480 on this 1280 x 1024 display), the
# same animation while the window is minimised (under openbox), and the peak
# resident memory.
# Usage: bench/window_cost.sh build/release/apps/ringeye [SECONDS]
set -euo pipefail
ringeye=$(realpath "$1")
seconds=${2:-20}
work=$(mktemp -d)
app=""
xvfb=""
wm=""
trap 'kill $app $xvfb $wm 2>/dev/null; rm -rf "$work"' EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
printf 'Home\r\n 0 \r\n' >"$work/RINGEYE.CFG"
(cd "$work" && exec "$ringeye" >/dev/null 2>&1) &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ringeye' | head -1)
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key Return
sleep 2
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
share() { awk -v t="$1" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'; }
before=$(ticks)
sleep "$seconds"
idle=$(share $(($(ticks) - before)))
xdotool type --delay 50 a
sleep 0.3
xdotool key Return
sleep 1
before=$(ticks)
sleep "$seconds"
animation=$(share $(($(ticks) - before)))
# Minimised (a window manager is needed for that), the animation waits.
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
xdotool windowminimize --sync "$window" 2>/dev/null || xdotool windowminimize "$window"
sleep 1
before=$(ticks)
sleep "$seconds"
hidden=$(share $(($(ticks) - before)))
kill $wm 2>/dev/null || true
peak=$(awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$app/status")
size=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
echo "window $size: idle ${idle}% of one core over ${seconds} s," \
  "animation ${animation}%, animation while minimised ${hidden}%, peak memory ${peak} MB"
