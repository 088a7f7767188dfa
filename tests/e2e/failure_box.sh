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
e2e_pids+=("$!")
e2e_answer_box $! "^Brindlemax$" "$title" 1
grep -qxF "$expected" "$errors" || { echo "expected '$expected', said: $(cat "$errors")" >&2; exit 1; }
echo "e2e failure box: ok ($expected)"
