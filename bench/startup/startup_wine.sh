#!/usr/bin/env bash
# Start-up of brindlemax.exe under Wine against a minimal Win32 window built
# the same way, in one run on one private X server with a window manager:
# time from exec to the first painted window, and peak memory, as medians of
# RUNS alternating runs, with their ratios. One Wine server is kept running
# for the whole run, so neither side pays for starting it.
# Usage: bench/startup/startup_wine.sh [LINUX_BUILD_DIR] [WINDOWS_BUILD_DIR] [RUNS]
# (the probe comes from the Linux build, the two programs from the Windows one)
linux_build=$(realpath "${1:-build}")
windows_build=$(realpath "${2:-build-windows}")
runs=${3:-15}
source "$(dirname "$0")/../../tests/e2e/display.sh"
e2e_start_display

export WINEPREFIX=$windows_build/bench-wineprefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
[ -d "$WINEPREFIX" ] || wineboot -i >/dev/null 2>&1
# A server left from an earlier run would keep its own display.
wineserver -k >/dev/null 2>&1 || true
wineserver -w
wineserver -p
wine=$(command -v wine)

probe=$linux_build/bench/startup_probe
figures=$(dirname "$0")/../figures.py

results=$(mktemp -d)
trap 'wineserver -k; rm -rf "$results"; e2e_cleanup' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
# One start of each first, unmeasured: Wine maps its own libraries then.
"$probe" "Brindlemax" "$wine" "$windows_build/brindlemax.exe" >/dev/null
"$probe" "Minimal Win32 window" "$wine" "$windows_build/bench/minimal_window_win32.exe" >/dev/null
"$probe" "Native controls window" "$wine" "$windows_build/bench/native_controls_win32.exe" >/dev/null
for _ in $(seq "$runs"); do
    "$probe" "Brindlemax" "$wine" "$windows_build/brindlemax.exe" >>"$results/app"
    "$probe" "Minimal Win32 window" "$wine" "$windows_build/bench/minimal_window_win32.exe" >>"$results/minimal"
    "$probe" "Native controls window" "$wine" "$windows_build/bench/native_controls_win32.exe" >>"$results/controls"
done
median_of() { "$figures" median "$results/$1" "$2"; }
ratio() { "$figures" ratio "$1" "$2"; }
app_ms=$(median_of app 1); app_kb=$(median_of app 2); app_cpu=$(median_of app 3)
min_ms=$(median_of minimal 1); min_kb=$(median_of minimal 2); min_cpu=$(median_of minimal 3)
con_ms=$(median_of controls 1); con_kb=$(median_of controls 2); con_cpu=$(median_of controls 3)
echo "runs: $runs each (medians), under $(wine --version 2>/dev/null)"
echo "load average before and after: $load_before / $(cut -d' ' -f1-3 /proc/loadavg)"
echo "brindlemax.exe:        first paint ${app_ms} ms, peak RSS ${app_kb} KiB, processor ${app_cpu} ms"
echo "minimal Win32 window:  first paint ${min_ms} ms, peak RSS ${min_kb} KiB, processor ${min_cpu} ms"
echo "the same with the program's native controls:"
echo "                       first paint ${con_ms} ms, peak RSS ${con_kb} KiB, processor ${con_cpu} ms"
echo "ratios to the minimal window: start-up $(ratio "$app_ms" "$min_ms") (target <= 1.2)," \
     "peak memory $(ratio "$app_kb" "$min_kb") (target <= 1.2)"
echo "processor time of the program process (Wine server not counted): ratio $(ratio "$app_cpu" "$min_cpu")"
echo "the native controls alone, to the minimal window: start-up $(ratio "$con_ms" "$min_ms")," \
     "peak memory $(ratio "$con_kb" "$min_kb"), processor $(ratio "$con_cpu" "$min_cpu")"
echo "brindlemax.exe to the native controls alone: start-up $(ratio "$app_ms" "$con_ms")," \
     "peak memory $(ratio "$app_kb" "$con_kb"), processor $(ratio "$app_cpu" "$con_cpu")"
