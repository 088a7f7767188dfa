#!/usr/bin/env bash
# A user types text, Cyrillic included, into the input memo: the code memo
# holds one code per character, the sixteen cells show the first codes and
# stay dark beyond them. Erasing characters darkens their cells again.
source "$(dirname "$0")/display.sh"
source "$(dirname "$0")/window.sh"
e2e_begin "$@"

e2e_expect_pixels "the strip before any conversion" $(e2e_strip_pixels)

e2e_click "${e2e_input_memo[@]}"
e2e_type "12"
e2e_expect_text "the code memo after 12" "${e2e_code_memo[@]}" '$06,$5B,'
# 1 lights B and C, 2 lights A, B, D, E and G.
e2e_expect_pixels "the strip after 12" $(e2e_strip_pixels 0x06 0x5B)

e2e_click "${e2e_input_memo[@]}"
e2e_keys End
e2e_type "Пр"
e2e_expect_text "the input memo" "${e2e_input_memo[@]}" '12Пр'
e2e_expect_text "the code memo after 12Пр" "${e2e_code_memo[@]}" '$06,$5B,$37,$73,'
e2e_expect_pixels "the strip after 12Пр" $(e2e_strip_pixels 0x06 0x5B 0x37 0x73)

e2e_click "${e2e_input_memo[@]}"
e2e_keys End BackSpace BackSpace BackSpace
e2e_expect_text "the code memo after erasing" "${e2e_code_memo[@]}" '$06,'
e2e_expect_pixels "the strip after erasing" $(e2e_strip_pixels 0x06)

# A line break is two characters of code text: every later code group
# shifts, the splitter picks a comma and a dollar sign and those cells stay
# dark.
e2e_click "${e2e_input_memo[@]}"
e2e_keys End Return
e2e_type "8"
e2e_expect_text "the code memo after a second line" "${e2e_code_memo[@]}" $'$06,\n$7F,'
e2e_expect_pixels "the strip after a second line" $(e2e_strip_pixels 0x06)

# An emptied input memo leaves a single line break: every cell dark.
e2e_click "${e2e_input_memo[@]}"
e2e_keys ctrl+a Delete
e2e_expect_text "the code memo after emptying the input" "${e2e_code_memo[@]}" ''
e2e_expect_pixels "the strip after emptying the input" $(e2e_strip_pixels)

e2e_close_program
echo "e2e typing converts: ok"
