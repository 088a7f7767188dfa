#!/usr/bin/env bash
# Without any display the program says so in one line and fails, instead of
# the toolkit's abort; a platform named on the command line needs none.
set -uo pipefail
program=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
status=$?
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1" >&2; exit 1; }
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || { echo "more than one line: $output" >&2; exit 1; }
case "$output" in
*"no display"*) ;;
*) echo "unexpected message: $output" >&2; exit 1 ;;
esac

# Runs until stopped: the main window on the offscreen platform. Refused, it
# would end at once with status 1.
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 3 "$program" -platform offscreen /ih 2>&1)
status=$?
[ "$status" -eq 124 ] || { echo "-platform offscreen: exit status $status, expected to run: $output" >&2; exit 1; }
echo "no display: ok"
