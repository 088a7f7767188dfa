#!/usr/bin/env bash
# The real program under a real X server: its window appears with its
# caption, a screenshot is saved, closing it ends the program with status 0.
# Then "/ih" shows the information box without a main window, and the same
# after a toolkit option does not.
program=$1
out_dir=$2
source "$(dirname "$0")/display.sh"
e2e_start_display

"$program" &
pid=$!
window=$(e2e_wait_window "Brindlemax и конвертер текста в коды для LED индикатора")
sleep 0.3 # let the first paint land
import -window root "$out_dir/window-at-start.png"
wmctrl -i -c "$window"
e2e_wait_exit "$pid"
[ "$e2e_status" = 0 ] || { echo "closing the window ended the program with $e2e_status" >&2; exit 1; }

"$program" /ih &
e2e_answer_box $! "HiAsm Info" "Brindlemax" 0

# The switch is judged on the command line as given: a toolkit option first
# starts the program normally, and the toolkit still takes its option
# (-qwindowtitle names the first window).
main_title="Brindlemax и конвертер текста в коды для LED индикатора"
probe_title=Probe
# The Windows program has no toolkit options: its window keeps its caption.
[ "${E2E_PLATFORM:-}" = windows ] && probe_title=$main_title
for options in "-reverse" "-qwindowtitle Probe"; do
    title=$main_title
    [ "$options" = "-qwindowtitle Probe" ] && title=$probe_title
    # shellcheck disable=SC2086
    "$program" $options /ih &
    pid=$!
    window=$(e2e_wait_window "^$title\$") || { echo "'$options /ih' did not open a window titled $title" >&2; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [ "$WIDTH" != 954 ] || xdotool search --onlyvisible --name "HiAsm Info" >/dev/null 2>&1; then
        echo "'$options /ih' did not open the main window (${WIDTH} wide)" >&2
        exit 1
    fi
    wmctrl -i -c "$window"
    e2e_wait_exit "$pid"
    [ "$e2e_status" = 0 ] || { echo "'$options /ih' ended with $e2e_status" >&2; exit 1; }
done
echo "e2e start and close: ok"
