#!/usr/bin/env bash
# The window starts above all others; unchecking "Поверх всех окон" makes it
# an ordinary window and checking it again restores that, without moving it.
source "$(dirname "$0")/display.sh"
source "$(dirname "$0")/window.sh"
e2e_begin "$@"

above() {
    xprop -id "$e2e_window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE
}
not_above() {
    ! above
}
position() {
    xwininfo -id "$e2e_window" | awk '/Absolute upper-left/ { printf "%s ", $NF }'
}

e2e_poll above || e2e_fail "the window is not above others at start"
start_position=$(position)
e2e_click "${e2e_top_box[@]}"
e2e_poll not_above || e2e_fail "the window stays above others after unchecking"
e2e_click "${e2e_top_box[@]}"
e2e_poll above || e2e_fail "the window is not above others after checking again"
[ "$(position)" = "$start_position" ] || e2e_fail "the window moved from $start_position to $(position)"

e2e_close_program
echo "e2e stay on top: ok"
