#!/usr/bin/env bash
# Compares what two builds print and draw: the working tree's release build
# against the release build of a commit (default HEAD), over a fixed set of
# runs of every program, grouped by what they show (the classic model's
# screens and data, the precise model's, the almanac's events and charts).
# Prints each group's count of outputs and those that differ; exits 1 when
# any group not named in --may-differ differs.
#   tools/compare_outputs.sh [--base REF] [--may-differ GROUP,...] [--keep DIR]
# Groups: classic-screens, precise-screens, classic-ephem, precise-ephem,
#         events, charts, refusals (what the tools say of bad command lines).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
base=HEAD
mayDiffer=""
keep=""
while [ $# -gt 0 ]; do
  case "$1" in
    --base) base=$2; shift 2 ;;
    --may-differ) mayDiffer=",$2,"; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    *) echo "usage: tools/compare_outputs.sh [--base REF] [--may-differ GROUP,...] [--keep DIR]" >&2; exit 2 ;;
  esac
done
work=${keep:-$(mktemp -d)}
mkdir -p "$work"
[ -n "$keep" ] || trap 'rm -rf "$work"' EXIT

# The base commit's release build, in a worktree of its own.
baseTree="$here/build/compare-base"
rm -rf "$baseTree"
git -C "$here" worktree prune
git -C "$here" worktree add --detach "$baseTree" "$base" >/dev/null 2>&1
trap 'git -C "$here" worktree remove --force "$baseTree" >/dev/null 2>&1 || true; [ -n "$keep" ] || rm -rf "$work"' EXIT
build() {  # SOURCE_DIR BUILD_DIR
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$2" -j"$(nproc)" --target ringeye-headless ringeye-ephem ringeye-events \
    ringeye-chart >/dev/null
}
build "$baseTree" "$work/base-build"
build "$here" "$work/new-build"

# Every run, each writing into OUT/GROUP/NAME.
runAll() {  # BIN_DIR OUT
  local bin=$1 out=$2
  mkdir -p "$out"/{classic-screens,precise-screens,classic-ephem,precise-ephem,events,charts,refusals}
  local cfg="$out/cfg"
  mkdir -p "$cfg"
  printf 'Home\r\n0\r\n' >"$cfg/RINGEYE.CFG"
  local clocks=("2000-01-01 00:00:00" "1995-05-22 03:00:00" "2009-08-10 12:00:00"
                "2025-09-04 07:07:00" "2025-09-12 04:00:00" "2026-12-13 19:00:00")
  local keys=('\r' '\rZZZZZZZ' '\rzz' '\ri' '\rii' '\rp' '\ro' '\rf' '\rbbbbbb' '\r1' '\rt')
  for model in classic precise; do
    local i=0
    for clock in "${clocks[@]}"; do
      local j=0
      for k in "${keys[@]}"; do
        (cd "$cfg" && "$bin/ringeye-headless" --moons "$model" --clock "$clock" keys "$k" \
          png "$out/$model-screens/$i-$j.png" text "$out/$model-screens/$i-$j.txt" keys x \
          >"$out/$model-screens/$i-$j.out" 2>&1) || true
        j=$((j + 1))
      done
      i=$((i + 1))
    done
    (cd "$cfg" && "$bin/ringeye-headless" --moons "$model" --clock "2000-01-01 00:00:00" \
      keys '\rh' text "$out/$model-screens/help1.txt" keys ' ' text "$out/$model-screens/help2.txt" \
      keys '   ' keys x >/dev/null 2>&1) || true
    "$bin/ringeye-ephem" --moons "$model" --from "2020-01-01 00:00" --to "2020-03-01 00:00" \
      --step 97 >"$out/$model-ephem/range.jsonl" 2>&1 || true
    "$bin/ringeye-ephem" --moons "$model" "1600-01-01 00:00" "1900-02-28 12:34:56" \
      "2100-03-01 00:00" "2500-12-31 23:59" >"$out/$model-ephem/instants.jsonl" 2>&1 || true
  done
  for year in 2025 2030; do
    "$bin/ringeye-events" --from "$year-01-01" --to "$year-12-31" >"$out/events/$year.txt" 2>&1 || true
    "$bin/ringeye-events" --from "$year-01-01" --to "$year-12-31" --json >"$out/events/$year.json" 2>&1 || true
  done
  "$bin/ringeye-events" --from 2025-09-01 --days 30 --moons classic >"$out/events/classic.txt" 2>&1 || true
  "$bin/ringeye-events" --from 2026-12-01 --days 31 --site 52.5,13.4 --tz Europe/Berlin \
    >"$out/events/berlin.txt" 2>&1 || true
  "$bin/ringeye-events" --from 2026-12-01 --days 31 --site 22.6,88.4 --visible --json \
    >"$out/events/kolkata.json" 2>&1 || true
  "$bin/ringeye-events" --from 2025-01-01 --days 120 --kind mutual --tz Europe/Berlin --json \
    >"$out/events/mutual.json" 2>&1 || true
  "$bin/ringeye-events" --from 2026-12-01 --days 31 --site 52.5,13.4 --tz Europe/Berlin \
    --aperture 80 --json >"$out/events/berlin.json" 2>&1 || true
  for month in 2025-09 2026-12; do
    "$bin/ringeye-chart" --month "$month" "$out/charts/$month.png" >/dev/null 2>&1 || true
    "$bin/ringeye-chart" --month "$month" --tz Europe/Berlin --site 52.5,13.4 \
      "$out/charts/$month-site.svg" >/dev/null 2>&1 || true
  done
  "$bin/ringeye-chart" --month 2025-09 --moons classic "$out/charts/classic.svg" >/dev/null 2>&1 || true
  # Bad command lines: each message and exit status.
  local n=0
  while IFS= read -r args; do
    eval "set -- $args"
    { "$bin/$@"; echo "status $?"; } >"$out/refusals/$n.txt" 2>&1 </dev/null || true
    n=$((n + 1))
  done <<'LINES'
ringeye-chart x.png
ringeye-chart --month 2025-13 x.png
ringeye-chart --month 2025-09 --tz Mars/Olympus x.png
ringeye-chart --month 2025-09 --size 100x100 x.png
ringeye-chart --month 2025-09 --site 91,0 x.png
ringeye-chart --month 2025-09 --twilight civil x.png
ringeye-chart --month 2025-09 --site 52,13 --twilight dusk x.png
ringeye-chart --month 2025-09 --moons-shown titan,pluto x.png
ringeye-chart --month 2025-09 --moons bogus x.png
ringeye-chart --month 2025-09 x.gif
ringeye-events
ringeye-events --from 2025-01-01 --tz 25
ringeye-events --from 2025-01-01 --site 0,200
ringeye-events --from 2025-01-01 --twilight civil
ringeye-events --from 2025-01-01 --site 52,13 --twilight dusk
ringeye-events --from 2025-01-01 --kind bogus
ringeye-events --from 2025-01-01 --moon pluto
ringeye-events --from 2025-01-01 --to 2025-02-01 --days 3
ringeye-events --from 2025-01-01 --days 0
ringeye-events --from 2025-01-01 --moons classic --kind mutual
ringeye-ephem --moons precise "1599-12-31 00:00"
ringeye-ephem --moons bogus "2000-01-01 00:00"
ringeye-headless --moons precise --clock "2600-01-01 00:00:00"
LINES
  rm -rf "$cfg"
}
runAll "$work/base-build/apps" "$work/base"
runAll "$work/new-build/apps" "$work/new"

status=0
for group in classic-screens precise-screens classic-ephem precise-ephem events charts refusals; do
  total=$(find "$work/base/$group" -type f | wc -l)
  differing=$(cd "$work/base/$group" && for f in *; do
    cmp -s "$f" "$work/new/$group/$f" || echo "$f"
  done)
  count=$(printf '%s' "$differing" | grep -c . || true)
  echo "$group: $total outputs, $count differ${differing:+: $(echo $differing | head -c 300)}"
  if [ "$count" -ne 0 ] && [[ "$mayDiffer" != *",$group,"* ]]; then status=1; fi
done
exit $status
