#!/usr/bin/env bash
# Windows build: a resource that cannot be loaded ends the program with a
# message box that names it, and exit status 1 once the box is dismissed; no
# window shows. PROGRAM asks for the bitmap "BITMAP999", which no program
# holds. What the box says is read from the standard error, where the same
# line goes.
program=$1
source "$(dirname "$0")/display.sh"
e2e_start_display

errors=$(mktemp)
trap 'rm -f "$errors"; e2e_cleanup' EXIT
"$program" 2>"$errors" &
pid=$!
e2e_pids+=("$pid")
box=$(e2e_wait_window "^Brindlemax$")
if xdotool search --onlyvisible --name "Missing picture" >/dev/null 2>&1; then
    echo "the window showed although its picture was missing" >&2
    exit 1
fi
xdotool windowactivate --sync "$box" key --clearmodifiers Return
e2e_wait_exit "$pid"
[ "$e2e_status" = 1 ] || { echo "exit status $e2e_status, expected 1" >&2; exit 1; }
expected='The bitmap resource "BITMAP999" could not be loaded.'
grep -qxF "$expected" "$errors" || { echo "expected '$expected', said: $(cat "$errors")" >&2; exit 1; }
echo "e2e missing resource: ok"
