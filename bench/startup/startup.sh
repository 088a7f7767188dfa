#!/usr/bin/env bash
# Start-up of build/brindlemax against a minimal Qt window, in one run on one
# private X server with a window manager: time from exec to the first painted
# window, and peak memory, as medians of RUNS alternating runs, with ratios.
# Usage: bench/startup/startup.sh [BUILD_DIR] [RUNS]
build=$(realpath "${1:-build}")
runs=${2:-15}
source "$(dirname "$0")/../../tests/e2e/display.sh"
e2e_start_display

probe=$build/bench/startup_probe
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

: >/tmp/startup.app; : >/tmp/startup.minimal
for _ in $(seq "$runs"); do
    "$probe" "Brindlemax" "$build/brindlemax" >>/tmp/startup.app
    "$probe" "Minimal Qt window" "$build/bench/minimal_window" >>/tmp/startup.minimal
done
app_ms=$(cut -d' ' -f1 /tmp/startup.app | median)
app_kb=$(cut -d' ' -f2 /tmp/startup.app | median)
min_ms=$(cut -d' ' -f1 /tmp/startup.minimal | median)
min_kb=$(cut -d' ' -f2 /tmp/startup.minimal | median)
echo "runs: $runs each (medians)"
echo "brindlemax:     first paint ${app_ms} ms, peak RSS ${app_kb} KiB"
echo "minimal window: first paint ${min_ms} ms, peak RSS ${min_kb} KiB"
awk -v a="$app_ms" -v m="$min_ms" -v ak="$app_kb" -v mk="$min_kb" \
    'BEGIN { printf "ratios: start-up %.2f (target <= 1.3), peak memory %.2f (target <= 1.2)\n", a / m, ak / mk }'
