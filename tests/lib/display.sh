# Sourced by the tests that need a display of their own (tests/a11y,
# tests/orca): start_display SCRATCH starts Xvfb on a free display number,
# which Xvfb picks and writes to a pipe, and exports DISPLAY; display_pid is
# the server's process. The caller defines fail MESSAGE.
start_display() {
    local scratch=$1
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    display_pid=$!
    for _ in $(seq 100); do
        [ -s "$scratch/display" ] && break
        kill -0 "$display_pid" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; fail "Xvfb did not start"; }
        sleep 0.1
    done
    [ -s "$scratch/display" ] || fail "Xvfb gave no display number within 10 s"
    export DISPLAY=":$(head -n1 "$scratch/display")"
}

# The id of a top-level window titled exactly TITLE, waited for up to 10 s;
# nothing (and status 1) when none comes. Needs xdotool.
wait_for_window() {
    local title=$1 window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name "^$title\$" 2>/dev/null | head -n 1)
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.1
    done
    return 1
}
