#!/usr/bin/env bash
# A user converts text, then switches to common anode and back: the code
# memo follows each switch once the reconvert has run, the cells show the
# same digits in both modes, and the large digit keeps its segments while
# its fields show the inverted code.
source "$(dirname "$0")/display.sh"
source "$(dirname "$0")/window.sh"
e2e_begin "$@"

e2e_expect_cathode_fields() {
    e2e_expect_text "Dec in common cathode" "${e2e_dec_field[@]}" 7
    e2e_expect_text "Hex in common cathode" "${e2e_hex_field[@]}" 7
    e2e_expect_text "Bin in common cathode" "${e2e_bin_field[@]}" 111
}

e2e_click "${e2e_input_memo[@]}"
e2e_type "12"
e2e_expect_text "the code memo in common cathode" "${e2e_code_memo[@]}" '$06,$5B,'
e2e_expect_pixels "the strip in common cathode" $(e2e_strip_pixels 0x06 0x5B)

e2e_click "${e2e_anode_box[@]}"
e2e_expect_text "the code memo in common anode" "${e2e_code_memo[@]}" '$F9,$A4,'
# The pad code $FF, and the mask 255 leave the cells beyond the text dark.
e2e_expect_pixels "the strip in common anode" $(e2e_strip_pixels 0x06 0x5B) $(e2e_editor_pixels 7)
e2e_expect_text "Dec in common anode" "${e2e_dec_field[@]}" 248
e2e_expect_text "Hex in common anode" "${e2e_hex_field[@]}" F8
e2e_expect_text "Bin in common anode" "${e2e_bin_field[@]}" 11111000

# Typing goes on with the common-anode table.
e2e_click "${e2e_input_memo[@]}"
e2e_keys End
e2e_type "3"
e2e_expect_text "the code memo after typing in common anode" "${e2e_code_memo[@]}" '$F9,$A4,$B0,'
e2e_expect_pixels "the strip after typing in common anode" $(e2e_strip_pixels 0x06 0x5B 0x4F)

e2e_click "${e2e_anode_box[@]}"
e2e_expect_text "the code memo back in common cathode" "${e2e_code_memo[@]}" '$06,$5B,$4F,'
e2e_expect_pixels "the strip back in common cathode" $(e2e_strip_pixels 0x06 0x5B 0x4F) $(e2e_editor_pixels 7)
e2e_expect_cathode_fields

# Two clicks faster than the reconvert: the box ends unchecked and the one
# reconvert that runs replaces a hand-edited code memo using the
# common-cathode table.
e2e_retype "${e2e_code_memo[@]}" '$88,'
e2e_expect_pixels "the strip after a hand edit" $(e2e_strip_pixels 0x88)
e2e_click "${e2e_anode_box[@]}"
e2e_click "${e2e_anode_box[@]}"
e2e_expect_text "the code memo after two quick clicks" "${e2e_code_memo[@]}" '$06,$5B,$4F,'
e2e_expect_pixels "the strip after two quick clicks" $(e2e_strip_pixels 0x06 0x5B 0x4F)
e2e_expect_cathode_fields

e2e_close_program
echo "e2e common anode: ok"
