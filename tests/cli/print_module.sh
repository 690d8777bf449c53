#!/usr/bin/env bash
# Printing lives in a module beside the programs. A program whose module is
# missing, or is not a whole shared object of its own kind (cut short by an
# interrupted upgrade, built for another machine), still starts and works:
# PRINT says "THE PRINTING MODULE IS MISSING OR DAMAGED", the screen stays as
# it was, and the error output says why in one line. Nothing crashes: a file
# cut short used to kill the program with SIGBUS inside the dynamic loader.
#   tests/cli/print_module.sh RUNNER MODULE SCENARIO
set -uo pipefail
runner=${1:?usage: print_module.sh RUNNER MODULE SCENARIO}
module=${2:?usage: print_module.sh RUNNER MODULE SCENARIO}
scenario=${3:?usage: print_module.sh RUNNER MODULE SCENARIO}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$runner" "$scratch/"
size=$(stat -c %s "$module")

# Writes byte values (decimal) into the copy at an offset.
poke() {
    local offset=$1
    shift
    printf "$(printf '\\%03o' "$@")" | dd of="$scratch/kobrix-print.so" bs=1 seek="$offset" conv=notrunc status=none
}

failures=0
# case: what is put beside the program, and the reason the error output gives
for case in "missing:is missing" "empty:is shorter than an ELF header" \
    "half:ends before its" "tail:ends before its section" "class:another word size" \
    "machine:another machine" "executable:is not a shared object" "text:is not an ELF file"; do
    name=${case%%:*}
    why=${case#*:}
    rm -f "$scratch/kobrix-print.so"
    case $name in
        missing) ;;
        empty) : >"$scratch/kobrix-print.so" ;;
        # Cut in the middle of its segments: what an interrupted copy leaves.
        half) head -c $((size / 2)) "$module" >"$scratch/kobrix-print.so" ;;
        # Every segment whole, the section headers at the end cut off.
        tail) head -c $((size - 16)) "$module" >"$scratch/kobrix-print.so" ;;
        # EI_CLASS: ELFCLASS32; e_machine: EM_ARM (40); e_type: ET_EXEC.
        class) cp "$module" "$scratch/kobrix-print.so" && poke 4 1 ;;
        machine) cp "$module" "$scratch/kobrix-print.so" && poke 18 40 0 ;;
        executable) cp "$module" "$scratch/kobrix-print.so" && poke 16 2 0 ;;
        text) cp "$scenario" "$scratch/kobrix-print.so" ;;
    esac
    QT_QPA_PLATFORM=offscreen "$scratch/$(basename "$runner")" "$scenario" >"$scratch/out" 2>"$scratch/err"
    status=$?
    said=$(grep -c "^kobrix: .*printing module" "$scratch/err")
    if [ "$status" -ne 0 ] || [ "$said" -ne 1 ] || ! grep -q "printing module.*$why" "$scratch/err"; then
        echo "FAIL $name: exit status $status, $said lines about the module, expected one saying \"$why\":"
        cat "$scratch/out" "$scratch/err"
        failures=$((failures + 1))
    else
        echo "ok $name: $(grep "printing module" "$scratch/err")"
    fi
done
echo "$((8 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
