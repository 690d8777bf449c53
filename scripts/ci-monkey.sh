#!/usr/bin/env bash
# Long random sessions against the real widgets, under the sanitizers of the
# build folder given: four fixed seeds of 6,000 actions each, two at a time,
# then the tour that visits every screen and presses every button once with
# LeakSanitizer watching. Any finding (a failed check, a crash, a sanitizer
# report, a leak) fails the run; the cut-down scenario of each is printed.
set -euo pipefail
build=${1:?usage: scripts/ci-monkey.sh BUILD-FOLDER}
cd "$(dirname "${BASH_SOURCE[0]}")/.."
monkey="$build/kobrix-monkey"
if [ ! -x "$monkey" ]; then
    cmake --build "$build" --target kobrix-monkey --parallel "$(nproc 2>/dev/null || echo 2)"
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
findings=$(mktemp -d)
status=0

run() {
    local name=$1
    shift
    if ! "$monkey" --out "$findings/$name" "$@" >"$findings/$name.log" 2>&1; then
        echo "monkey $name FAILED"
        return 1
    fi
    tail -n 1 "$findings/$name.log"
}

seeds=(1 29 4711 65537)
for pair in "0 1" "2 3"; do
    pids=()
    for i in $pair; do
        run "seed${seeds[$i]}" --seed "${seeds[$i]}" --actions 6000 --session 1000 &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || status=1; done
done
run tour --tour || status=1

if [ "$status" -ne 0 ]; then
    for log in "$findings"/*.log; do
        echo "== $log"
        tail -n 60 "$log"
    done
    for scenario in $(find "$findings" -name '*.scn' | sort); do
        echo "== $scenario"
        head -c 4000 "$scenario"
    done
fi
rm -rf "$findings"
exit "$status"
