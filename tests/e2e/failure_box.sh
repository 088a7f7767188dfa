#!/usr/bin/env bash
# Windows build: a window that cannot be created or a resource that cannot
# be loaded ends the program with a message box that says which, and exit
# status 1 once the box is dismissed; the window titled TITLE never shows.
# What the box says is read from the standard error, where the same line
# goes.
# Usage: failure_box.sh PROGRAM TITLE EXPECTED_LINE [PROGRAM_ARGS...]
program=$1 title=$2 expected=$3
shift 3
source "$(dirname "$0")/display.sh"
e2e_start_display

errors=$(mktemp)
trap 'rm -f "$errors"; e2e_cleanup' EXIT
"$program" "$@" 2>"$errors" &
pid=$!
e2e_pids+=("$pid")
box=$(e2e_wait_window "^Brindlemax$")
if xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; then
    echo "the window '$title' showed although the program failed" >&2
    exit 1
fi
xdotool windowactivate --sync "$box" key --clearmodifiers Return
e2e_wait_exit "$pid"
[ "$e2e_status" = 1 ] || { echo "exit status $e2e_status, expected 1" >&2; exit 1; }
grep -qxF "$expected" "$errors" || { echo "expected '$expected', said: $(cat "$errors")" >&2; exit 1; }
echo "e2e failure box: ok ($expected)"
