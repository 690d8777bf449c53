#!/usr/bin/env bash
# The program itself, on the X display of the caller (xvfb-run, a 640 x 480
# screen, so that the bolt circle is drawn at its design size from the top
# left corner): 10000 holes typed, PRINT clicked, and SIGNAL sent once the job
# is spooled in TMPDIR. The program must end by leaving its event loop (exit
# status 128 + the signal's number, not killed by it) and leave nothing in
# TMPDIR. Needs xdotool and perl.
#   tests/print/program_signal.sh PROGRAM SIGNAL
set -euo pipefail
program=${1:?usage: program_signal.sh PROGRAM SIGNAL}
signal=${2:?usage: program_signal.sh PROGRAM SIGNAL}
status_file=$(mktemp -p /tmp)
trap 'rm -f "$status_file"' EXIT
# perl, as the program's parent, tells an exit from a death by a signal.
perl -e 'system(@ARGV); print(($? & 127) ? "killed by signal " . ($? & 127) : "exited with " . ($? >> 8))' \
    env QT_QPA_PLATFORM=xcb "$program" --screen boltcircle >"$status_file" &
parent=$!
if ! timeout 30 xdotool search --sync --name "BOLT CIRCLE" >/dev/null; then
    echo "the program showed no bolt circle" >&2
    exit 1
fi
pid=$(pgrep -P "$parent")
# Twips / 15: the number of holes, the circle's diameter, then PRINT.
xdotool mousemove 496 200 click 1 type 10000
xdotool mousemove 592 200 click 1 type 5
xdotool mousemove 240 280 click 1
spooled=""
for _ in $(seq 300); do
    spooled=$(find "$TMPDIR" -maxdepth 1 -name 'kobrix-print-*' | head -n 1)
    [ -n "$spooled" ] && break
    sleep 0.1
done
if [ -z "$spooled" ]; then
    echo "the program spooled no job in $TMPDIR" >&2
    kill "$pid"
    exit 1
fi
kill -"$signal" "$pid"
wait "$parent"
want="exited with $((128 + $(kill -l "$signal")))"
if [ "$(cat "$status_file")" != "$want" ]; then
    echo "SIG$signal while a job was spooled: the program $(cat "$status_file"), not $want" >&2
    exit 1
fi
if [ -n "$(ls -A "$TMPDIR")" ]; then
    echo "SIG$signal while a job was spooled left in TMPDIR: $(ls -A "$TMPDIR")" >&2
    exit 1
fi
echo "ok the program on SIG$signal with a job spooled: $want, nothing left behind"
