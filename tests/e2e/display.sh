# Sourced by the end-to-end tests: a private X display with a window
# manager, torn down on exit. Sets DISPLAY; needs Xvfb and openbox.
set -euo pipefail
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# Seconds any awaited condition may take. Waits poll, so a generous bound
# costs nothing when things go well; a cold start or a sanitizer build can
# be several times slower than usual.
e2e_timeout=${E2E_TIMEOUT:-30}

e2e_pids=()
e2e_cleanup() {
    # A Windows program's Wine server and its helpers outlive the program for
    # a while, bound to this display: they go first.
    [ -z "${WINEPREFIX:-}" ] || wineserver -k >/dev/null 2>&1 || true
    for pid in "${e2e_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap e2e_cleanup EXIT

e2e_now_us() {
    local now=${EPOCHREALTIME//[.,]/}
    echo "$((10#$now))"
}

# Runs a command until it succeeds or e2e_timeout seconds have passed;
# fails in the latter case.
e2e_poll() {
    local deadline=$(($(e2e_now_us) + e2e_timeout * 1000000))
    until "$@"; do
        (($(e2e_now_us) < deadline)) || return 1
        sleep 0.02
    done
}

# Starts Xvfb on the first free display and a window manager on it.
e2e_start_display() {
    local fd_file
    fd_file=$(mktemp)
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$fd_file" 2>/dev/null &
    e2e_pids+=($!)
    e2e_poll test -s "$fd_file" || { echo "e2e: Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$fd_file")"
    rm -f "$fd_file"
    e2e_start_wm
    e2e_poll e2e_wm_answers || { echo "e2e: the window manager did not start" >&2; return 1; }
    # xdotool types a character the keymap lacks by remapping a spare key for
    # a moment; a program that reads the key after the mapping is undone loses
    # the character. A Russian group gives Cyrillic keys of its own.
    setxkbmap -layout us,ru
}

e2e_start_wm() {
    openbox >/dev/null 2>&1 &
    e2e_wm_pid=$!
    e2e_pids+=($!)
}

# The window manager owns the screen once it answers wmctrl. Now and then,
# on a busy machine, openbox cannot open a display that Xvfb has just
# announced and exits; it is then started again.
e2e_wm_answers() {
    wmctrl -m >/dev/null 2>&1 && return 0
    kill -0 "$e2e_wm_pid" 2>/dev/null || e2e_start_wm
    return 1
}

e2e_find_window() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1
}

e2e_window_shows() {
    [ -n "$(e2e_find_window "$1")" ]
}

# Waits for a window whose title matches; prints its id.
e2e_wait_window() {
    local title=$1
    e2e_poll e2e_window_shows "$title" || { echo "e2e: no window titled '$title'" >&2; return 1; }
    e2e_find_window "$title"
}

e2e_process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# Waits for a process to end; sets e2e_status to its exit status (124 when
# it did not end in time). Not for $(...): only this shell can wait for it.
e2e_wait_exit() {
    local pid=$1
    if e2e_poll e2e_process_ended "$pid"; then
        e2e_status=0
        wait "$pid" || e2e_status=$?
    else
        kill "$pid" 2>/dev/null || true
        e2e_status=124
    fi
}

# A message box titled BOX_TITLE (a pattern) from process PID, with no
# window titled ABSENT_TITLE beside it: answers it with Return and fails
# unless the process then ends with STATUS.
e2e_answer_box() {
    local pid=$1 box_title=$2 absent_title=$3 status=$4 box
    box=$(e2e_wait_window "$box_title")
    if xdotool search --onlyvisible --name "$absent_title" >/dev/null 2>&1; then
        echo "e2e: a window titled '$absent_title' showed beside the box '$box_title'" >&2
        return 1
    fi
    xdotool windowactivate --sync "$box" key --clearmodifiers Return
    e2e_wait_exit "$pid"
    [ "$e2e_status" = "$status" ] || {
        echo "e2e: the box '$box_title' ended the program with $e2e_status, expected $status" >&2
        return 1
    }
}
