# Sourced by the end-to-end tests: a private X display with a window
# manager, torn down on exit. Sets DISPLAY; needs Xvfb and openbox.
set -euo pipefail
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

e2e_pids=()
e2e_cleanup() {
    for pid in "${e2e_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap e2e_cleanup EXIT

# Starts Xvfb on the first free display and a window manager on it.
e2e_start_display() {
    local fd_file
    fd_file=$(mktemp)
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$fd_file" 2>/dev/null &
    e2e_pids+=($!)
    for _ in $(seq 100); do
        [ -s "$fd_file" ] && break
        sleep 0.05
    done
    export DISPLAY=":$(head -n1 "$fd_file")"
    rm -f "$fd_file"
    openbox >/dev/null 2>&1 &
    e2e_pids+=($!)
    # The window manager owns the screen once it answers wmctrl.
    for _ in $(seq 100); do
        wmctrl -m >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "e2e: the window manager did not start" >&2
    return 1
}

# Waits for a window whose title matches; prints its id.
e2e_wait_window() {
    local title=$1 id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.05
    done
    echo "e2e: no window titled '$title'" >&2
    return 1
}

# Waits for a process to end; sets e2e_status to its exit status (124 when
# it did not end in time). Not for $(...): only this shell can wait for it.
e2e_wait_exit() {
    local pid=$1
    for _ in $(seq 200); do
        if ! kill -0 "$pid" 2>/dev/null; then
            e2e_status=0
            wait "$pid" || e2e_status=$?
            return 0
        fi
        sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    e2e_status=124
}
