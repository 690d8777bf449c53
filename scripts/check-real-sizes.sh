#!/usr/bin/env bash
# Every screen at the sizes a maximised window really gets, held against the
# same screen at 640 x 480 (scripts/real-sizes.py); fails on any screen-size
# that does not hold, but for those scripts/real-sizes.known lists.
#   scripts/check-real-sizes.sh RUNNER
set -uo pipefail
runner=${1:?usage: scripts/check-real-sizes.sh RUNNER}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
report=$(/usr/bin/python3 "$here/real-sizes.py" "$runner")
status=$?
echo "$report" | tail -n 1
known=$(grep -v '^#' "$here/real-sizes.known" | sed '/^$/d')
unexpected=0
while IFS= read -r line; do
    case "$line" in *": FAIL"*) ;; *) continue ;; esac
    where=${line%% (*}
    where=${where%%: FAIL*}
    if grep -qxF "$where" <<<"$known"; then
        echo "known: $line"
    else
        echo "$line"
        unexpected=$((unexpected + 1))
    fi
done <<<"$report"
while IFS= read -r where; do
    grep -qF "$where " <<<"$report" || echo "holds now, take it out of scripts/real-sizes.known: $where"
done <<<"$known"
if ! grep -q '^real sizes: ' <<<"$report"; then
    echo "the real-sizes check did not run to its end (status $status)" >&2
    exit 1
fi
[ "$unexpected" -eq 0 ]
