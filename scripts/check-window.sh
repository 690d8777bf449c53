#!/usr/bin/env bash
# Starts the program given on the X display of the caller (xvfb-run) and
# checks what the desktop sees of it: a window titled KOBRIX that carries its
# icon (_NET_WM_ICON). Ends the program again. Needs x11-utils.
#   xvfb-run -a scripts/check-window.sh PROGRAM
set -euo pipefail
program=${1:?usage: scripts/check-window.sh PROGRAM}
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true' EXIT

# Polled with a generous limit only so that a program that never shows its
# window cannot hang the run.
window=""
for _ in $(seq 600); do
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "$program ended before its window was shown" >&2
        exit 1
    fi
    # The window with a class ("kobrix" "KOBRIX"), not Qt's 1x1 group leader.
    window=$(xwininfo -root -tree | awk '/"KOBRIX": \("[^"]+"/ {print $1; exit}')
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "$program showed no window titled KOBRIX" >&2
    exit 1
fi
if ! xprop -id "$window" _NET_WM_ICON | grep -q "Icon ("; then
    echo "the window of $program carries no icon" >&2
    exit 1
fi
echo "$program: window $window titled KOBRIX, with its icon"
