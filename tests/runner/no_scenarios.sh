#!/usr/bin/env bash
# A run that runs no scenario fails: a folder, an empty file and a file of
# only comments and blank lines are each refused with exit status 2 and
# "no scenarios in FILE", before anything runs. The runner's own options
# are not taken for files.
#   tests/runner/no_scenarios.sh RUNNER
set -uo pipefail
runner=${1:?usage: no_scenarios.sh RUNNER}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/folder"
: >"$scratch/empty.scn"
printf '# only a comment\n\n   # and another\n' >"$scratch/comments.scn"
printf 'scenario one that passes\nexpect-top START\n' >"$scratch/good.scn"
wrong=0
for file in "$scratch/folder" "$scratch/empty.scn" "$scratch/comments.scn"; do
    # A good file beside it does not make the run pass.
    QT_QPA_PLATFORM=offscreen "$runner" "$scratch/good.scn" "$file" >"$scratch/out" 2>"$scratch/err"
    status=$?
    if [ "$status" -ne 2 ] || ! grep -qxF "no scenarios in $file" "$scratch/err" ||
        grep -q '^ok ' "$scratch/out"; then
        echo "$(basename "$file"): exit status $status; the runner said:"
        cat "$scratch/out" "$scratch/err"
        wrong=1
    fi
done
# --help is the runner's usage, not a file; an unknown option is refused; a
# file that starts with "-" is run after "--".
if ! "$runner" --help >"$scratch/out" 2>&1 || ! grep -q '^usage: kobrix-scenario' "$scratch/out" ||
    grep -q 'no scenarios\|FAIL' "$scratch/out"; then
    echo "--help:"
    cat "$scratch/out"
    wrong=1
fi
"$runner" --bogus "$scratch/good.scn" >"$scratch/out" 2>&1
status=$?
if [ "$status" -ne 2 ] || ! grep -qxF 'kobrix-scenario: unknown option --bogus' "$scratch/out"; then
    echo "--bogus: exit status $status; the runner said:"
    cat "$scratch/out"
    wrong=1
fi
cp "$scratch/good.scn" "$scratch/-dash.scn"
if ! (cd "$scratch" && QT_QPA_PLATFORM=offscreen "$runner" -- -dash.scn >out 2>&1); then
    echo "-- -dash.scn:"
    cat "$scratch/out"
    wrong=1
fi
exit "$wrong"
