#!/usr/bin/env bash
# KOBRIX heard through the real Orca: what Orca would have spoken, read from
# its debug log, on an X display, a window manager, a D-Bus session and an
# accessibility bus of its own, all started and stopped here. Orca speaks to
# a silent speech server (kobrix_harness_speech.py), so that every path that
# first asks whether speech is on runs as it does for a user.
#
#   tests/orca/run.sh [BUILD_DIR] [-- DRIVER-ARGUMENT...]
#   KOBRIX_ORCA_KEEP=DIR keeps the logs in DIR.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:-build}" && pwd)
shift $(($# > 0 ? 1 : 0))
[ "${1:-}" = "--" ] && shift
kobrix="$build/kobrix"
python=/usr/bin/python3 # Debian's, which has pyatspi and Orca

fail() {
    echo "orca: $*" >&2
    exit 1
}

if [ -z "${KOBRIX_ORCA_SESSION:-}" ]; then
    [ -x "$kobrix" ] || fail "$kobrix is missing: build it first"
    for tool in Xvfb openbox dbus-run-session xdotool "$python" timeout; do
        command -v "$tool" >/dev/null || fail "$tool is missing (Debian: xvfb, openbox, dbus, xdotool)"
    done
    [ -x /usr/libexec/at-spi-bus-launcher ] || fail "at-spi-bus-launcher is missing (Debian: at-spi2-core)"
    "$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi cannot be imported (Debian: python3-pyatspi)"
    # Orca itself needs a display even to be imported: found by its file.
    [ -f /usr/lib/python3/dist-packages/orca/orca.py ] || fail "Orca is missing (Debian: orca)"
    # The whole run inside a session bus of its own, which ends with it.
    KOBRIX_ORCA_SESSION=1 exec timeout --kill-after=10 300 dbus-run-session -- "$0" "$build" -- "$@"
fi

scratch=$(mktemp -d)
pids=()
cleanup() {
    local status=$?
    if [ -n "${KOBRIX_ORCA_KEEP:-}" ]; then
        mkdir -p "$KOBRIX_ORCA_KEEP" && cp "$scratch"/*.log "$KOBRIX_ORCA_KEEP"/ 2>/dev/null || true
    fi
    # Orca may take its time over a signal: it gets two seconds, then no choice.
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for _ in $(seq 20); do
        alive=0
        for pid in "${pids[@]}"; do
            kill -0 "$pid" 2>/dev/null && alive=1
        done
        [ "$alive" -eq 0 ] && break
        sleep 0.1
    done
    for pid in "${pids[@]}"; do
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
    exit "$status"
}
trap cleanup EXIT

# A display of its own.
# shellcheck source=tests/lib/display.sh
source "$here/../lib/display.sh"
start_display "$scratch"
pids+=("$display_pid")
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export HOME="$scratch/home"
mkdir -p "$HOME"
export LC_ALL=C.UTF-8

# Orca follows the window that is active, which takes a window manager.
openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
pids+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/at-spi.log" 2>&1 &
pids+=($!)

# Orca's preferences: speech on, to the silent server; desktop keys (KP_Enter
# where-am-I, KP_Add say-all); no braille.
prefs="$scratch/orca-prefs"
mkdir -p "$prefs"
cp "$here/kobrix_harness_speech.py" "$prefs/"
: >"$prefs/__init__.py"
cat >"$prefs/user-settings.conf" <<'EOF'
{
    "general": {"enableSpeech": true, "speechServerFactory": "kobrix_harness_speech",
                "enableBraille": false, "keyboardLayout": 1, "enableTutorialMessages": false},
    "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
    "pronunciations": {},
    "keybindings": {}
}
EOF

"$python" "$here/orca_launch.py" "$prefs" "$scratch/orca.log" >"$scratch/orca-out.log" 2>&1 &
pids+=($!)

export KOBRIX_ORCA_LOG="$scratch/orca.log"
status=0
timeout 240 "$python" "$here/check.py" "$kobrix" "$scratch" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    [ "$status" -eq 124 ] && echo "orca: the check took longer than 240 s" >&2
    echo "--- what Orca spoke" >&2
    grep -a "SPEECH OUTPUT" "$scratch/orca.log" | tail -n 60 >&2 || true
    echo "--- kobrix output" >&2
    tail -n 40 "$scratch/kobrix.log" >&2 || true
    fail "what Orca spoke was not what a listener needs"
fi
echo "orca: passed"
