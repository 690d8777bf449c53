#!/usr/bin/env bash
# Printing lives in a module beside the programs. A program copied away from
# it still starts and works; PRINT says no printer is available, and the
# error output says why.
#   tests/cli/print_module.sh RUNNER SCENARIO
set -uo pipefail
runner=${1:?usage: print_module.sh RUNNER SCENARIO}
scenario=${2:?usage: print_module.sh RUNNER SCENARIO}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$runner" "$scratch/"
if ! QT_QPA_PLATFORM=offscreen "$scratch/$(basename "$runner")" "$scenario" >"$scratch/out" 2>"$scratch/err"; then
    echo "without its printing module, the scenario failed:"
    cat "$scratch/out" "$scratch/err"
    exit 1
fi
if ! grep -q "the printing module (kobrix-print.so) is missing" "$scratch/err"; then
    echo "without its printing module, the error output does not say so:"
    cat "$scratch/err"
    exit 1
fi
echo "a program without its printing module: no printer, and the reason on the error output"
