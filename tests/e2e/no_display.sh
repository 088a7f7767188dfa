#!/usr/bin/env bash
# Without any display the program says so in one line and fails, instead of
# the toolkit's abort.
set -uo pipefail
program=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
status=$?
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1" >&2; exit 1; }
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || { echo "more than one line: $output" >&2; exit 1; }
case "$output" in
*"no display"*) echo "no display: ok" ;;
*) echo "unexpected message: $output" >&2; exit 1 ;;
esac
