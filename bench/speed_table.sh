#!/usr/bin/env bash
# The speed table: each path's median CPU time over five runs of the release
# build's benchmarks, beside its target, and the page's size when it is built.
#   bench/speed_table.sh [BUILD_DIR [SITE_DIR]]   (defaults: build/release, build/web/site)
set -euo pipefail
build=${1:-build/release}
site=${2:-build/web/site}
json=$(mktemp)
trap 'rm -f "$json"' EXIT
"$build/bench/ringeye-bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json \
  --benchmark_filter='^BM_(PreciseSky|PreciseSkyFirst|PreciseSkyRandomJump|PreciseAnimationFrame|AnimationFrame|DrawWholeScreen|EventsYear/20(25|30)|EventsYearTitanShadows|NightsYear|MonthChartPng)(/iterations:1)?$' \
  >"$json"
python3 - "$json" "$site" "$(dirname "$0")/page_first_frame.mjs" <<'PY'
import json, os, sys
runs = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        runs[b["run_name"]] = (b["cpu_time"], b["time_unit"])
def cpu(name):
    for key, (t, unit) in runs.items():
        if key.split("/iterations")[0] == name:
            if unit == "ns":
                t, unit = t / 1000, "us"
            return f"{t:.3g} {'µs' if unit == 'us' else unit}"
    return "not run"
rows = [
    ("precise sky, instants in sequence (10-minute steps)", "≤ 3 µs", cpu("BM_PreciseSky")),
    ("precise sky, one instant from a cold start", "≤ 0.2 ms", cpu("BM_PreciseSkyFirst")),
    ("precise sky, a random instant 1600-2500, cold", "≤ 150 µs", cpu("BM_PreciseSkyRandomJump")),
    ("precise animation frame", "≤ 8 µs", cpu("BM_PreciseAnimationFrame")),
    ("classic animation frame", "≤ 5 µs", cpu("BM_AnimationFrame")),
    ("DrawWholeScreen", "≤ 40 µs", cpu("BM_DrawWholeScreen")),
    ("ringeye-events, a year: 2025", "≤ 0.25 s", cpu("BM_EventsYear/2025")),
    ("ringeye-events, a year: 2030", "≤ 0.3 s", cpu("BM_EventsYear/2030")),
    ("ringeye-events, a year of Titan's shadow transits", "≤ 0.05 s",
     cpu("BM_EventsYearTitanShadows")),
    ("a year of nights at a site, and a search that finds nothing", "≤ 40 ms",
     cpu("BM_NightsYear")),
    ("ringeye-chart, a month", "≤ 30 ms", cpu("BM_MonthChartPng")),
]
site = sys.argv[2]
names = ["ringeye-page.js", "ringeye.js", "ringeye.wasm"]
if all(os.path.exists(os.path.join(site, n)) for n in names):
    import gzip
    raw = sum(os.path.getsize(os.path.join(site, n)) for n in names)
    packed = sum(len(gzip.compress(open(os.path.join(site, n), "rb").read(), 9)) for n in names)
    rows.append(("the page, script plus WebAssembly", "≤ 400 KB",
                 f"{raw / 1000:.0f} KB (gzip {packed / 1000:.0f} KB)"))
else:
    rows.append(("the page, script plus WebAssembly", "≤ 400 KB", "not built"))
# The page's first frame on a phone, CPU slowed four times (a browser run
# beside this script: bench/page_first_frame.mjs).
first = "not built"
if all(os.path.exists(os.path.join(site, n)) for n in names):
    import subprocess
    run = subprocess.run(["node", sys.argv[3], site, "5"],
                         capture_output=True, text=True)
    first = (f"{json.loads(run.stdout)['medianMs'] / 1000:.2f} s" if run.returncode == 0
             else "not run (" + (run.stderr.strip().splitlines() or ["?"])[-1][:60] + ")")
rows.append(("the page's first frame, phone viewport, CPU ×4 (median of 5)", "≤ 0.6 s", first))
print("| Path | Target | Median CPU time |")
print("|---|---|---|")
for row in rows:
    print("| " + " | ".join(row) + " |")
PY
