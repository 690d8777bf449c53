#!/usr/bin/env bash
# The runner fails every scenario of a file of wrong ones, each at the line
# its "# fails:" comment points to (so that a scenario failing for another
# reason, a renamed control, say, does not pass for a check that fails), and
# passes none.
#   tests/runner/must_fail.sh RUNNER FILE
set -uo pipefail
runner=${1:?usage: must_fail.sh RUNNER FILE}
file=${2:?usage: must_fail.sh RUNNER FILE}
out=$(QT_QPA_PLATFORM=offscreen "$runner" "$file")
status=$?
wrong=0
if [ "$status" -ne 1 ]; then
    echo "the runner's exit status is $status, not 1"
    wrong=1
fi
scenarios=$(grep -c '^[[:blank:]]*scenario[[:blank:]]' "$file")
marked=$(awk '/^[[:blank:]]*# fails:/ { mark = 1; next }
              mark && !/^[[:blank:]]*(#|$)/ { print FILENAME ":" FNR; mark = 0 }' "$file" | sort)
failed=$(sed -n 's/^FAIL \([^:]*:[0-9]*\):.*/\1/p' <<<"$out" | sort)
if [ "$(wc -l <<<"$marked")" -ne "$scenarios" ]; then
    echo "$file has $scenarios scenarios but $(wc -l <<<"$marked") lines marked \"# fails:\""
    wrong=1
fi
if [ "$marked" != "$failed" ]; then
    echo "scenarios that did not fail at their marked line (< marked, > failed):"
    diff <(echo "$marked") <(echo "$failed") | grep '^[<>]'
    wrong=1
fi
if ! grep -qx "0 passed, $scenarios failed" <<<"$out"; then
    echo "the runner's tally is not \"0 passed, $scenarios failed\""
    wrong=1
fi
if [ "$wrong" -ne 0 ]; then
    echo "the runner said:"
    echo "$out"
    exit 1
fi
echo "all $scenarios wrong scenarios failed, each at its marked line"
