#!/usr/bin/env bash
# A user pastes instead of typing, and edits the code memo by hand: a
# character outside Windows-1251 in pasted text becomes "?", a character
# without a table row is copied unchanged and shifts the picks after it;
# codes typed into the code memo (lower-case hex too) light the cells at
# once; a number pasted into a field, by key or from its context menu,
# lights the large digit.
source "$(dirname "$0")/display.sh"
source "$(dirname "$0")/window.sh"
e2e_begin "$@"

e2e_put_on_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard -i >/dev/null 2>&1
    e2e_poll e2e_clipboard_holds "$1" || e2e_fail "xclip did not take the clipboard"
}

e2e_paste_into() {
    e2e_put_on_clipboard "$3"
    e2e_click "$1" "$2"
    e2e_keys ctrl+a ctrl+v
}

e2e_paste_into "${e2e_input_memo[@]}" 'A漢b€'
e2e_expect_text "the input memo after a paste" "${e2e_input_memo[@]}" 'A?b€'
e2e_expect_text "the code memo after a paste" "${e2e_code_memo[@]}" '$77,$53,$7C,€'
# The fourth pick lands on "$0" after the euro sign: 0, a dark cell.
e2e_expect_pixels "the strip after a paste" $(e2e_strip_pixels 0x77 0x53 0x7C)

e2e_retype "${e2e_code_memo[@]}" '$ff,$80,$3f,'
e2e_expect_pixels "the strip after a hand edit" $(e2e_strip_pixels 0xFF 0x80 0x3F)
e2e_expect_text "the input memo after a hand edit" "${e2e_input_memo[@]}" 'A?b€'

# Typing in the input memo converts it anew over the hand edit.
e2e_click "${e2e_input_memo[@]}"
e2e_keys End BackSpace
e2e_expect_text "the code memo after typing again" "${e2e_code_memo[@]}" '$77,$53,$7C,'
e2e_expect_pixels "the strip after typing again" $(e2e_strip_pixels 0x77 0x53 0x7C)

e2e_paste_into "${e2e_dec_field[@]}" 200
e2e_expect_pixels "the large digit after pasting 200" $(e2e_editor_pixels 200)
e2e_expect_text "Hex after pasting 200" "${e2e_hex_field[@]}" C8

# Paste from the context menu acts after the menu has closed; it counts as
# an entry all the same (lower-case hex is rewritten in upper case).
e2e_put_on_clipboard 3f
e2e_click "${e2e_hex_field[@]}"
e2e_keys ctrl+a
e2e_menu_pick "${e2e_hex_field[@]}" p
e2e_expect_pixels "the large digit after a paste from the menu" $(e2e_editor_pixels 0x3F)
e2e_expect_text "Hex after a paste from the menu" "${e2e_hex_field[@]}" 3F
e2e_expect_text "Dec after a paste from the menu" "${e2e_dec_field[@]}" 63

e2e_close_program
echo "e2e hand edits: ok"
