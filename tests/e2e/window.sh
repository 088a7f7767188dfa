# Sourced by the end-to-end tests after display.sh: starts the program and
# drives its main window with real X input (xdotool), reading it back
# through the clipboard (xclip) and the pixels of screenshots (ImageMagick).
# Every position below is in the main window's client area: the program's
# own top-level X window, inside the frame of the window manager.

e2e_caption="Brindlemax и конвертер текста в коды для LED индикатора"

# Points inside the controls.
e2e_input_memo=(600 40)
e2e_code_memo=(600 115)
e2e_anode_box=(45 215)
e2e_top_box=(175 215)
e2e_char_field=(222 25)
e2e_dec_field=(222 55)
e2e_hex_field=(222 85)
e2e_bin_field=(222 115)
e2e_scroll_down=(272 120)

# The middle of each segment picture of the large digit, A to H (bit 0 to 7).
e2e_editor_segment_points=(73,25 110,63 110,138 73,175 35,138 35,63 73,100 124,184)
# A white corner of segment A's picture: the click falls through to the panel.
e2e_beside_segment_a=(41 16)
# The digit cells: cell 1's top left corner, the step to the next cell, and
# the middle of each segment, A to H, from the cell's corner.
e2e_cell_origin=(309 163)
e2e_cell_step=40
e2e_cell_segment_points=(18,6 29,17 29,40 18,51 7,40 7,17 18,28 33,53)

# The usual start of a test given PROGRAM and OUT_DIR: a private display,
# then the program's window on it.
e2e_begin() {
    e2e_start_display
    e2e_start_program "$1" "$2"
}

# Starts the program and waits until its window shows the large digit's
# starting pattern; sets e2e_window and e2e_program_pid. Failure pictures
# go to the directory given as the second argument.
e2e_start_program() {
    local program=$1
    e2e_out_dir=$2
    e2e_test_name=$(basename "$0" .sh)
    "$program" &
    e2e_program_pid=$!
    e2e_pids+=("$e2e_program_pid")
    e2e_window=$(e2e_wait_window "$e2e_caption")
    xdotool windowactivate --sync "$e2e_window"
    e2e_expect_pixels "the large digit at start" $(e2e_editor_pixels 7)
}

# Closes the window and expects the program to end with status 0 (a
# sanitizer's finding makes it end otherwise).
e2e_close_program() {
    wmctrl -i -c "$e2e_window"
    e2e_wait_exit "$e2e_program_pid"
    if [ "$e2e_status" != 0 ]; then
        echo "closing the window ended the program with status $e2e_status" >&2
        return 1
    fi
}

e2e_fail() {
    echo "$e2e_test_name: $*" >&2
    exit 1
}

# No --sync: it waits fifteen seconds when the pointer is already there,
# and the server handles the move before the click anyway.
e2e_click() {
    xdotool mousemove --window "$e2e_window" "$1" "$2" click 1
}

e2e_keys() {
    xdotool key --clearmodifiers "$@"
}

# Types text as a user does, one key at a time (Cyrillic included).
e2e_type() {
    xdotool type --clearmodifiers --delay 15 "$1"
}

# Replaces the whole text of the control under the point by typing.
e2e_retype() {
    e2e_click "$1" "$2"
    e2e_keys ctrl+a
    e2e_type "$3"
}

e2e_program_windows() {
    xdotool search --onlyvisible --classname brindlemax 2>/dev/null | wc -l
}

e2e_program_windows_are() {
    [ "$(e2e_program_windows)" = "$1" ]
}

# Opens the context menu of the control under the point with a right click
# and picks an item by its underlined letter.
e2e_menu_pick() {
    local windows
    windows=$(e2e_program_windows)
    xdotool mousemove --window "$e2e_window" "$1" "$2" click 3
    e2e_poll e2e_program_windows_are $((windows + 1)) || e2e_fail "no context menu at ($1, $2)"
    e2e_keys "$3"
    e2e_poll e2e_program_windows_are "$windows" || e2e_fail "the context menu at ($1, $2) stays open"
}

# A clipboard owner that stops answering (a busy program under load) would
# keep xclip waiting for ever; a read that times out reads as empty, and the
# poll around it asks again.
e2e_clipboard() {
    timeout 10 xclip -selection clipboard -o -t UTF8_STRING 2>/dev/null
}

e2e_clipboard_holds() {
    [ "$(e2e_clipboard)" = "$1" ]
}

e2e_clipboard_differs() {
    [ "$(e2e_clipboard)" != "$1" ]
}

# Prints the whole text of the control under the point: clicks it, selects
# all and copies. The clipboard first holds a marker of our own, so what is
# printed was copied by this call, after every earlier input was handled.
# The control must hold some text.
e2e_read() {
    local marker="e2e marker $RANDOM$RANDOM"
    printf '%s' "$marker" | xclip -selection clipboard -i >/dev/null 2>&1
    # xclip claims the clipboard from a child process after it returns: a
    # copy made before that claim would be overtaken by the marker.
    e2e_poll e2e_clipboard_holds "$marker" || { echo "xclip did not take the clipboard" >&2; return 1; }
    e2e_click "$1" "$2"
    e2e_keys ctrl+a ctrl+c
    e2e_poll e2e_clipboard_differs "$marker" || { echo "nothing was copied at ($1, $2)" >&2; return 1; }
    e2e_clipboard
}

e2e_text_is() {
    e2e_last_text=$(e2e_read "$1" "$2") && [ "$e2e_last_text" = "$3" ]
}

# Waits until the control under the point holds the expected text.
e2e_expect_text() {
    local what=$1 x=$2 y=$3 expected=$4
    e2e_poll e2e_text_is "$x" "$y" "$expected" ||
        e2e_fail "$what: expected '$expected', read '${e2e_last_text-}'"
}

# The colour class of an 8-bit RGB triple: the green of a lit segment, the
# grey of an unlit picture, the black of a cell, or other.
e2e_colour_class() {
    local r=$1 g=$2 b=$3 max min
    max=$((r > g ? (r > b ? r : b) : (g > b ? g : b)))
    min=$((r < g ? (r < b ? r : b) : (g < b ? g : b)))
    if ((g >= 150 && r <= 100 && b <= 120)); then
        echo green
    elif ((max <= 40)); then
        echo black
    elif ((min >= 140 && max <= 220 && max - min <= 16)); then
        echo grey
    else
        echo other
    fi
}

# Takes a picture of the client area and compares the listed points
# ("x,y=class"); the differences are left in e2e_pixel_faults.
e2e_pixels_are() {
    local shot=$e2e_out_dir/$e2e_test_name-last.png format="" point rgb expected actual i=0
    import -window "$e2e_window" "$shot"
    for point in "$@"; do
        local xy=${point%=*}
        format+="%[fx:int(255*p{$xy}.r+0.5)],%[fx:int(255*p{$xy}.g+0.5)],%[fx:int(255*p{$xy}.b+0.5)] "
    done
    local -a colours
    read -r -a colours < <(convert "$shot" -format "$format" info:)
    e2e_pixel_faults=""
    for point in "$@"; do
        rgb=${colours[i]}
        i=$((i + 1))
        expected=${point#*=}
        actual=$(e2e_colour_class ${rgb//,/ })
        [ "$actual" = "$expected" ] || e2e_pixel_faults+=" (${point%=*}) $actual rgb($rgb), not $expected;"
    done
    [ -z "$e2e_pixel_faults" ]
}

# Waits until every listed point ("x,y=class") shows its colour class.
e2e_expect_pixels() {
    local what=$1
    shift
    e2e_poll e2e_pixels_are "$@" ||
        e2e_fail "$what:$e2e_pixel_faults see $e2e_out_dir/$e2e_test_name-last.png"
}

# Expectations for the large digit showing a lit pattern.
e2e_editor_pixels() {
    local pattern=$1 k
    for k in {0..7}; do
        if (((pattern >> k) & 1)); then
            echo "${e2e_editor_segment_points[k]}=green"
        else
            echo "${e2e_editor_segment_points[k]}=grey"
        fi
    done
}

# Expectations for digit cell c (1 to 16) showing a lit pattern.
e2e_cell_pixels() {
    local cell=$1 pattern=$2 k point
    local left=$((e2e_cell_origin[0] + e2e_cell_step * (cell - 1))) top=${e2e_cell_origin[1]}
    for k in {0..7}; do
        point=${e2e_cell_segment_points[k]}
        echo -n "$((left + ${point%,*})),$((top + ${point#*,}))="
        if (((pattern >> k) & 1)); then echo green; else echo black; fi
    done
}

# Expectations for the strip: the listed patterns from cell 1 on, the rest
# of the sixteen cells dark.
e2e_strip_pixels() {
    local cell=1 pattern
    for pattern in "$@"; do
        e2e_cell_pixels "$cell" "$pattern"
        cell=$((cell + 1))
    done
    for ((; cell <= 16; cell++)); do
        e2e_cell_pixels "$cell" 0
    done
}
