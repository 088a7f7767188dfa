#!/usr/bin/env bash
# Takes the README's pictures of the real window on a private X server
# (Xvfb with openbox, as the end-to-end tests use): at start, a typed text in
# common cathode and in common anode, the segment editor after an entry.
# Usage: scripts/screenshots.sh [program [directory]]; by default
# build/brindlemax and docs/. Each picture is the window with its frame.
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/brindlemax}")
out=$(realpath "${2:-docs}")
codes=$(dirname "$program")/brindlemax-codes
source tests/e2e/display.sh
source tests/e2e/window.sh
work=$(mktemp -d)
e2e_start_display
e2e_start_program "$program" "$work"

shoot() {
    # Let the last change be painted before the picture is taken.
    e2e_expect_pixels "$1" "${@:2}"
    import -frame -window "$e2e_window" "$out/$1.png"
    echo "$out/$1.png"
}

# Leaves the focus in the input memo, after its text, and no selection in
# the code memo (its selection would stay visible).
settle_focus() {
    e2e_click "${e2e_code_memo[@]}"
    e2e_click "${e2e_input_memo[@]}"
    e2e_keys ctrl+End
}

text="ПРИВЕТ 2024"
cathode_codes=$("$codes" "$text")
# The lit patterns of the cells, the same in both modes: one per code group.
patterns=$(grep -o '[0-9A-F][0-9A-F],' <<<"$cathode_codes" | sed 's/^/0x/; s/,$//')

shoot window-at-start $(e2e_editor_pixels 7)

e2e_click "${e2e_input_memo[@]}"
e2e_type "$text"
e2e_expect_text "the code memo" "${e2e_code_memo[@]}" "$cathode_codes"
settle_focus
shoot common-cathode $(e2e_strip_pixels $patterns)

e2e_click "${e2e_anode_box[@]}"
e2e_expect_text "the code memo in common anode" "${e2e_code_memo[@]}" "$("$codes" --anode "$text")"
settle_focus
shoot common-anode $(e2e_strip_pixels $patterns)

e2e_click "${e2e_anode_box[@]}"
e2e_expect_text "the code memo in common cathode" "${e2e_code_memo[@]}" "$cathode_codes"
settle_focus
e2e_retype "${e2e_hex_field[@]}" 79
shoot segment-editor $(e2e_editor_pixels 0x79)

e2e_close_program
rm -rf "$work"
