#!/usr/bin/env bash
# A user composes a code on the large digit: clicks on segments turn them
# green or grey and the fields follow; a click on the white beside a bar
# changes nothing; numbers typed into the Dec and Hex fields light the
# segments; with common anode the fields show the inverted code and an
# entry there is inverted back; the scroll bar steps the code.
source "$(dirname "$0")/display.sh"
source "$(dirname "$0")/window.sh"
e2e_begin "$@"

# Expects the large digit to show a lit pattern and the Dec field a code;
# the Hex and Bin fields too when given.
e2e_expect_editor() {
    local what=$1 pattern=$2 dec=$3 hex=${4-} bin=${5-}
    e2e_expect_pixels "$what: segments" $(e2e_editor_pixels "$pattern")
    e2e_expect_text "$what: Dec" "${e2e_dec_field[@]}" "$dec"
    [ -z "$hex" ] || e2e_expect_text "$what: Hex" "${e2e_hex_field[@]}" "$hex"
    [ -z "$bin" ] || e2e_expect_text "$what: Bin" "${e2e_bin_field[@]}" "$bin"
}

segment() { # the click point of segment k (0 = A ... 7 = H)
    local point=${e2e_editor_segment_points[$1]}
    echo "${point%,*} ${point#*,}"
}

e2e_expect_editor "at start" 7 7 7 111

e2e_click $(segment 0)
e2e_expect_editor "after switching A off" 6 6
e2e_click $(segment 6)
e2e_expect_editor "after switching G on" 0x46 70 46 1000110
e2e_click "${e2e_beside_segment_a[@]}"
e2e_expect_editor "after a click beside A" 0x46 70
e2e_click $(segment 7)
e2e_expect_editor "after switching the point on" 0xC6 198 C6 11000110

e2e_retype "${e2e_dec_field[@]}" 255
e2e_expect_editor "after 255 in Dec" 0xFF 255 FF
e2e_retype "${e2e_dec_field[@]}" 0
e2e_expect_editor "after 0 in Dec" 0 0
# The field the user types in is rewritten too: 3f becomes 3F.
e2e_retype "${e2e_hex_field[@]}" 3f
e2e_expect_editor "after 3f in Hex" 0x3F 63 3F 111111
# Three digits at most: the fourth is refused; 999 settles on its low byte.
e2e_retype "${e2e_dec_field[@]}" 9999
e2e_expect_editor "after 999 in Dec" 0xE7 231 E7 11100111

e2e_click "${e2e_anode_box[@]}"
e2e_expect_editor "in common anode" 0xE7 24 18 11000
e2e_retype "${e2e_dec_field[@]}" 0
e2e_expect_editor "after 0 in Dec in common anode" 0xFF 0
e2e_click "${e2e_scroll_down[@]}"
e2e_expect_editor "after a step down the scroll bar" 0xFE 1

e2e_close_program
echo "e2e segment editor: ok"
