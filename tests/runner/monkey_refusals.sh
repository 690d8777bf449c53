#!/usr/bin/env bash
# The monkey refuses what it cannot run as asked, with a line that says why
# and exit status 2, before any session: a number that is not whole (1e6
# would run one action; 0 would check nothing and pass), and a findings folder that cannot be made (findings
# would be reported and lost).
#   tests/runner/monkey_refusals.sh MONKEY
set -uo pipefail
monkey=${1:?usage: monkey_refusals.sh MONKEY}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
: >"$scratch/file"
wrong=0
refuse() {
    local said=$1
    shift
    "$monkey" --out "$scratch/out" "$@" >"$scratch/stdout" 2>"$scratch/stderr"
    local status=$?
    if [ "$status" -ne 2 ] || ! grep -qF -- "$said" "$scratch/stderr" || grep -q 'actions in' "$scratch/stdout"; then
        echo "kobrix-monkey $*: exit status $status, expected 2 and \"$said\"; it said:"
        cat "$scratch/stdout" "$scratch/stderr"
        wrong=1
    fi
}
refuse '--actions takes a whole number of at least 1, not "1e6"' --actions 1e6
refuse '--actions takes a whole number of at least 1, not "400x"' --actions 400x
refuse '--actions takes a whole number of at least 1, not "-5"' --actions -5
# No actions would be a run that checked nothing and passed.
refuse '--actions takes a whole number of at least 1, not "0"' --actions 0
refuse '--session takes a whole number of at least 1, not "0"' --session 0
refuse '--seed takes a whole number of at least 0, not "1.5"' --seed 1.5
refuse '--seed takes a whole number of at least 0, not ""' --seed ""
refuse '--seed takes a whole number of at least 0, not "99999999999999999999"' --seed 99999999999999999999
# The last --out wins: a folder under a plain file cannot be made.
refuse "cannot create $scratch/file/findings for the findings" --actions 1 --out "$scratch/file/findings"
# Asked for its usage, it says it and runs nothing.
if ! "$monkey" --help >"$scratch/stdout" 2>&1 || ! grep -q '^usage: kobrix-monkey' "$scratch/stdout" ||
    grep -q 'actions in' "$scratch/stdout"; then
    echo "kobrix-monkey --help:"
    cat "$scratch/stdout"
    wrong=1
fi
exit "$wrong"
