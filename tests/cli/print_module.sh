#!/usr/bin/env bash
# Printing lives in a module beside the programs, and a program loads only
# the module it was built with, byte for byte. A program whose module is
# missing, damaged anywhere (cut short by an interrupted upgrade, zeroed by a
# bad disk, a few bytes changed, built for another machine) or no regular
# file at all (a FIFO, which used to freeze the window in open) still starts
# and works: PRINT says "THE PRINTING MODULE IS MISSING OR DAMAGED", the
# screen keeps its results, and the error output says why in one line.
# Nothing crashes: damaged modules used to kill the program inside the
# dynamic loader (SIGSEGV, SIGBUS, SIGILL, assertions).
#   tests/cli/print_module.sh RUNNER MODULE SCENARIO
set -uo pipefail
runner=${1:?usage: print_module.sh RUNNER MODULE SCENARIO}
module=${2:?usage: print_module.sh RUNNER MODULE SCENARIO}
scenario=${3:?usage: print_module.sh RUNNER MODULE SCENARIO}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$runner" "$scratch/"
copy="$scratch/kobrix-print.so"
size=$(stat -c %s "$module")

# Writes byte values (decimal) into the copy at an offset.
poke() {
    local offset=$1
    shift
    printf "$(printf '\\%03o' "$@")" | dd of="$copy" bs=1 seek="$offset" conv=notrunc status=none
}
# Changes `count` bytes of the copy at offsets drawn from `seed`, each to
# another value.
scramble() {
    perl -e 'my ($file, $seed, $count, $size) = @ARGV; srand($seed);
        open(my $f, "+<", $file) or die; binmode $f;
        for (1 .. $count) { my $at = int(rand($size)); seek($f, $at, 0); read($f, my $b, 1);
            seek($f, $at, 0); print $f chr(ord($b) ^ (1 + int(rand(255)))); }
        close($f) or die' "$copy" "$1" "$2" "$size"
}

failures=0
cases=0
# Runs the program with what `make` put at the module's place and checks the
# one line on the error output: it must say `why`.
try() {
    local name=$1 why=$2
    cases=$((cases + 1))
    # A program that hangs on the module fails here rather than at ctest's limit.
    QT_QPA_PLATFORM=offscreen timeout 30 "$scratch/$(basename "$runner")" "$scenario" >"$scratch/out" 2>"$scratch/err"
    local status=$?
    local said
    said=$(grep -c "^kobrix: .*printing module" "$scratch/err")
    if [ "$status" -ne 0 ] || [ "$said" -ne 1 ] || ! grep -q "printing module.*$why" "$scratch/err"; then
        echo "FAIL $name: exit status $status, $said lines about the module, expected one saying \"$why\":"
        cat "$scratch/out" "$scratch/err"
        failures=$((failures + 1))
    else
        echo "ok $name: $(grep "printing module" "$scratch/err")"
    fi
}
reset() {
    rm -rf "$copy"
    cp "$module" "$copy"
}

cut="it has [0-9]* bytes, not the $size"
differs="its bytes are not those it was built with"
# case: what is put beside the program, and the reason the error output gives
for case in "missing:is missing" "empty:$cut" "half:$cut" "tail:$cut" "longer:$cut" "text:$cut" \
    "class:$differs" "machine:$differs" "executable:$differs" "zeroed:$differs" \
    "fifo:is not a regular file" "folder:is not a regular file"; do
    name=${case%%:*}
    reset
    case $name in
        missing) rm "$copy" ;;
        empty) : >"$copy" ;;
        # Cut in the middle of its segments: what an interrupted copy leaves.
        half) head -c $((size / 2)) "$module" >"$copy" ;;
        # Every segment whole, the section headers at the end cut off.
        tail) head -c $((size - 16)) "$module" >"$copy" ;;
        longer) echo >>"$copy" ;;
        text) cp "$scenario" "$copy" ;;
        # EI_CLASS: ELFCLASS32; e_machine: EM_ARM (40); e_type: ET_EXEC.
        class) poke 4 1 ;;
        machine) poke 18 40 0 ;;
        executable) poke 16 2 0 ;;
        # Its whole size, the second half zeroed: what a bad disk or an
        # upgrade that died after allocating the file leaves.
        zeroed) dd if=/dev/zero of="$copy" bs=1 seek=$((size / 2)) count=$((size - size / 2)) conv=notrunc status=none ;;
        # Open for reading, a FIFO waits for a writer that never comes.
        fifo) rm "$copy" && mkfifo "$copy" ;;
        folder) rm "$copy" && mkdir "$copy" ;;
    esac
    try "$name" "${case#*:}"
done
# A few bytes changed anywhere, the size kept: most such copies used to kill
# the program, some printed. seed:count
for draw in 1:1 2:1 3:2 4:3 5:4 6:8 7:12 8:16; do
    reset
    scramble "${draw%%:*}" "${draw#*:}"
    try "changed-${draw#*:}-bytes-seed-${draw%%:*}" "$differs"
done
echo "$((cases - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
