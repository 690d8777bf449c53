#!/usr/bin/env bash
# Starts PROGRAM N times on a private Xvfb display with openbox, each start
# limited to the CPUs given (taskset -c: "0" is a one-core machine, or a busy
# one), and checks every start as a user would see it: the window comes up
# painted (not black), Qt does not complain that QApplication left the main
# thread, and the window manager's close (Alt+F4) ends the program within 3 s.
# Prints a line for each start that went wrong and the count; exit status 0
# only when every start was right. Needs xvfb, openbox, xdotool, imagemagick
# and util-linux (taskset).
#   scripts/start-anywhere.sh PROGRAM [N] [CPU-LIST]
set -uo pipefail
program=${1:?usage: scripts/start-anywhere.sh PROGRAM [N] [CPU-LIST]}
runs=${2:-20}
cpus=${3:-0}
work=$(mktemp -d)
display=$((200 + RANDOM % 100))
while [ -e "/tmp/.X11-unix/X$display" ]; do display=$((200 + RANDOM % 100)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xserver=$!
wm=""
trap 'kill $wm $xserver 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=":$display"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "start-anywhere: Xvfb $DISPLAY did not start"; exit 2; }
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

# The mean brightness of the screen where the window lies, 0 for black.
brightness() {
    import -window root "$work/shot.png" 2>/dev/null &&
        convert "$work/shot.png" -crop 1200x900+40+60 -format '%[fx:mean]' info: 2>/dev/null
}

good=0
for i in $(seq 1 "$runs"); do
    taskset -c "$cpus" "$program" >"$work/err" 2>&1 &
    pid=$!
    # Polled with deadlines, so that a slow machine is given time and a
    # window that never comes, or never paints, ends the start as a failure.
    window="" painted=no mean=0
    for _ in $(seq 100); do
        kill -0 $pid 2>/dev/null || break
        window=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | head -1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -n "$window" ]; then
        for _ in $(seq 20); do
            mean=$(brightness)
            if awk -v m="${mean:-0}" 'BEGIN { exit !(m > 0.05) }'; then painted=yes; break; fi
            sleep 0.25
        done
    fi
    closed=no
    if [ -n "$window" ]; then
        # The key goes through the X server (XTEST), as a keyboard's does, once
        # the window manager has given the window the focus.
        xdotool windowactivate --sync "$window" >/dev/null 2>&1
        sleep 0.3
        xdotool key alt+F4 >/dev/null 2>&1
        for _ in $(seq 30); do
            kill -0 $pid 2>/dev/null || { closed=yes; break; }
            sleep 0.1
        done
    fi
    if kill -0 $pid 2>/dev/null; then kill -9 $pid 2>/dev/null; fi
    wait $pid 2>/dev/null
    warned=$(grep -c 'not created in the main() thread' "$work/err")
    if [ "$painted" = yes ] && [ "$warned" -eq 0 ] && [ "$closed" = yes ]; then
        good=$((good + 1))
    else
        echo "start $i: window=${window:-none} painted=$painted (mean ${mean:-none})" \
            "main-thread-warning=$warned closed-by-alt-f4=$closed: $(head -c 300 "$work/err" | tr '\n' ' ')"
    fi
done
echo "start-anywhere: $good of $runs starts right (CPUs $cpus)"
[ "$good" -eq "$runs" ]
