#!/usr/bin/env bash
# KOBRIX driven by a real AT-SPI client, as a screen reader drives it: on a
# private X display and a private D-Bus session, both started and stopped
# here, so that it needs nothing from the machine's own desktop.
#
#   tests/a11y/run.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:-build}" && pwd)
kobrix="$build/kobrix"
python=/usr/bin/python3  # Debian's, which has pyatspi

fail() {
    echo "a11y: $*" >&2
    exit 1
}

if [ -z "${KOBRIX_A11Y_SESSION:-}" ]; then
    [ -x "$kobrix" ] || fail "$kobrix is missing: build it first"
    for tool in Xvfb dbus-run-session xdotool "$python" timeout; do
        command -v "$tool" >/dev/null || fail "$tool is missing (Debian: xvfb, dbus, xdotool, python3-pyatspi)"
    done
    [ -x /usr/libexec/at-spi-bus-launcher ] || fail "at-spi-bus-launcher is missing (Debian: at-spi2-core)"
    "$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi cannot be imported (Debian: python3-pyatspi)"
    # The whole run inside a session bus of its own, which ends with it.
    KOBRIX_A11Y_SESSION=1 exec timeout --kill-after=10 180 dbus-run-session -- "$0" "$build"
fi

scratch=$(mktemp -d)
xvfb_pid=""
kobrix_pid=""
cleanup() {
    for pid in $kobrix_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $kobrix_pid $xvfb_pid; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

# A display of its own.
# shellcheck source=tests/lib/display.sh
source "$here/../lib/display.sh"
start_display "$scratch"
xvfb_pid=$display_pid

# Qt speaks AT-SPI only when assistive technology is on; no desktop is here to turn it on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
export QT_QPA_PLATFORM=xcb
export LC_ALL=C.UTF-8
"$kobrix" >"$scratch/kobrix.log" 2>&1 &
kobrix_pid=$!

status=0
timeout 120 "$python" "$here/client.py" "$kobrix_pid" || status=$?
if [ "$status" -ne 0 ]; then
    [ "$status" -eq 124 ] && echo "a11y: the client took longer than 120 s" >&2
    echo "--- kobrix output" >&2
    cat "$scratch/kobrix.log" >&2
    fail "the screen-reader client failed"
fi

# The client ended the program with EXIT: it must be gone, and cleanly.
for _ in $(seq 100); do
    kill -0 "$kobrix_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$kobrix_pid" 2>/dev/null; then
    fail "kobrix was still running 10 s after EXIT"
fi
kobrix_status=0
wait "$kobrix_pid" || kobrix_status=$?
kobrix_pid=""
[ "$kobrix_status" -eq 0 ] || { cat "$scratch/kobrix.log" >&2; fail "kobrix ended with status $kobrix_status"; }
echo "a11y: passed"
