#!/usr/bin/env bash
# Takes the README's picture of brindlemax.exe under Wine on a private X
# server (Xvfb with openbox, as the end-to-end tests use): a text pasted into
# the input memo, in common cathode. The text comes through the clipboard:
# xdotool's typing of capital Cyrillic letters does not reach Wine intact.
# Usage: scripts/screenshot_wine.sh LAUNCHER CODES [directory]
#   LAUNCHER  starts brindlemax.exe under Wine (the Windows build writes
#             build-windows/tests/e2e/brindlemax-wine.sh)
#   CODES     brindlemax-codes of the Linux build, for the expected codes
cd "$(dirname "$0")/.."
program=$(realpath "$1")
codes=$(realpath "$2")
out=$(realpath "${3:-docs}")
source tests/e2e/display.sh
source tests/e2e/window.sh
work=$(mktemp -d)
e2e_start_display
e2e_start_program "$program" "$work"

text="ПРИВЕТ 2024"
cathode_codes=$("$codes" "$text")
patterns=$(grep -o '[0-9A-F][0-9A-F],' <<<"$cathode_codes" | sed 's/^/0x/; s/,$//')
printf '%s' "$text" | xclip -selection clipboard -i >/dev/null 2>&1
e2e_poll e2e_clipboard_holds "$text" || e2e_fail "xclip did not take the clipboard"
e2e_click "${e2e_input_memo[@]}"
e2e_keys ctrl+v
e2e_expect_text "the code memo" "${e2e_code_memo[@]}" "$cathode_codes"
# The focus back in the input memo after its text, no selection in the code
# memo; the pause keeps the next click from making a double click.
sleep 1
e2e_click "${e2e_code_memo[@]}"
e2e_click "${e2e_input_memo[@]}"
e2e_keys ctrl+End
e2e_expect_pixels "the strip" $(e2e_strip_pixels $patterns)
import -frame -window "$e2e_window" "$out/windows-under-wine.png"
echo "$out/windows-under-wine.png"

e2e_close_program
rm -rf "$work"
