#!/usr/bin/env bash
# The window program's cost while it follows the clock: CPU time used over
# SECONDS (default 10) of wall time under Xvfb, as a share of one core.
# Usage: bench/idle_cpu.sh build/release/apps/ringeye [SECONDS]
set -euo pipefail
ringeye=$(realpath "$1")
seconds=${2:-10}
work=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$work"' EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
printf 'Home\r\n 0 \r\n' >"$work/RINGEYE.CFG"
(cd "$work" && exec "$ringeye" >/dev/null 2>&1) &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ringeye$' | head -1)
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key Return
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "idle cost: %.2f%% of one core over %d s (%d ticks at %d Hz)\n", 100 * t / hz / s, s, t, hz }'
