#!/usr/bin/env bash
# A session bus that takes the connection and never answers: the program
# says so in one line, shows its window without the bus, and ends on
# SIGTERM; a SIGTERM while it is still trying the bus ends it at once. Needs
# Xvfb, xdotool and python3 for the silent bus.
#   tests/cli/silent_bus.sh PROGRAM
set -uo pipefail
program=${1:?usage: silent_bus.sh PROGRAM}
# shellcheck source=tests/lib/display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/display.sh"
fail() {
    echo "silent_bus.sh: $*" >&2
    exit 1
}
scratch=$(mktemp -d)
server="" display_pid="" pid=""
cleanup() {
    for p in $pid $server $display_pid; do kill -9 "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# Takes every connection and never says a word.
python3 - "$scratch/bus" <<'PY' &
import socket, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(sys.argv[1])
s.listen(16)
held = []
while True:
    held.append(s.accept()[0])
PY
server=$!
for _ in $(seq 50); do [ -S "$scratch/bus" ] && break; sleep 0.1; done

start_display "$scratch"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/bus" QT_QPA_PLATFORM=xcb
unset AT_SPI_BUS_ADDRESS
wrong=0

# Started and left alone, the window comes up without the bus.
"$program" 2>"$scratch/err" &
pid=$!
if ! wait_for_window KOBRIX >/dev/null; then
    echo "no window within 10 s on a silent session bus"
    wrong=1
fi
if [ "$(grep -c 'does not answer' "$scratch/err")" != 1 ]; then
    echo "the error output does not say once that the bus does not answer:"
    cat "$scratch/err"
    wrong=1
fi
kill -TERM "$pid"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    echo "SIGTERM did not end the program"
    wrong=1
    kill -9 "$pid"
fi
wait "$pid" 2>/dev/null
pid=""

# A signal while the bus is tried, before any event loop runs, ends it at once.
"$program" 2>/dev/null &
pid=$!
sleep 0.3
kill -TERM "$pid"
sleep 0.3
if kill -0 "$pid" 2>/dev/null; then
    echo "SIGTERM before the event loop ran did not end the program at once"
    wrong=1
    kill -9 "$pid"
fi
wait "$pid" 2>/dev/null
pid=""
exit "$wrong"
