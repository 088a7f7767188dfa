#!/usr/bin/env bash
# Start-up of build/brindlemax against a minimal Qt window, in one run on one
# private X server with a window manager: time from exec to the first painted
# window, and peak memory, as medians of RUNS alternating runs, with ratios.
# The same minimal window with one label is shown too: text alone makes the
# toolkit load its font database.
# Usage: bench/startup/startup.sh [BUILD_DIR] [RUNS]
build=$(realpath "${1:-build}")
runs=${2:-15}
source "$(dirname "$0")/../../tests/e2e/display.sh"
e2e_start_display

probe=$build/bench/startup_probe
figures=$(dirname "$0")/../figures.py

results=$(mktemp -d)
trap 'rm -rf "$results"; e2e_cleanup' EXIT
for _ in $(seq "$runs"); do
    "$probe" "Brindlemax" "$build/brindlemax" >>"$results/app"
    "$probe" "Minimal Qt window" "$build/bench/minimal_window" >>"$results/minimal"
    "$probe" "Minimal Qt window" "$build/bench/minimal_window" --text >>"$results/text"
done
median_of() { "$figures" median "$results/$1" "$2"; }
ratio() { "$figures" ratio "$1" "$2"; }
app_ms=$(median_of app 1); app_kb=$(median_of app 2)
min_ms=$(median_of minimal 1); min_kb=$(median_of minimal 2)
text_ms=$(median_of text 1); text_kb=$(median_of text 2)
echo "runs: $runs each (medians)"
echo "brindlemax:                first paint ${app_ms} ms, peak RSS ${app_kb} KiB"
echo "minimal window:            first paint ${min_ms} ms, peak RSS ${min_kb} KiB"
echo "minimal window with text:  first paint ${text_ms} ms, peak RSS ${text_kb} KiB"
echo "ratios to the minimal window: start-up $(ratio "$app_ms" "$min_ms"), peak memory $(ratio "$app_kb" "$min_kb")"
echo "ratios to the window with text: start-up $(ratio "$app_ms" "$text_ms") (target <= 1.2)," \
     "peak memory $(ratio "$app_kb" "$text_kb") (target <= 1.1)"
