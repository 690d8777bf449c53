#!/usr/bin/env bash
# The sources read one way: a file includes only files of its own layer or of
# the layers before it, as the README's list of layers gives them (between
# the lines "<!-- layers -->" and "<!-- /layers -->"). A line there is either
# folders of src that stand level ("src/scenario src/monkey"), or one room of
# src/layout and its files by name without extension
# ("src/layout (grid) design_grid fonts"). Prints every include that runs
# back up, and fails then; a file of src/layout that no room names fails too.
#   scripts/check-includes.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

declare -A level
n=0
while read -r first rest; do
    n=$((n + 1))
    if [ "$first" = src/layout ]; then
        read -r room modules <<<"$rest"
        for module in $modules; do level["layout/$module"]=$n; done
    else
        for folder in $first $rest; do level["${folder#src/}"]=$n; done
    fi
done < <(sed -n '/^<!-- layers -->$/,/^<!-- \/layers -->$/p' README.md | grep '^    src/')
[ "$n" -gt 0 ] || { echo "check-includes: the README has no list of layers"; exit 1; }

# The layer of a file or an include, by its path below src.
layer_of() {
    local path=$1 folder=${1%%/*}
    if [ "$folder" = layout ]; then
        local module=${path#layout/}
        module=${module%.*}
        echo "${level["layout/$module"]:-}"
    else
        echo "${level[$folder]:-}"
    fi
}

wrong=0
while IFS= read -r -d '' file; do
    path=${file#src/}
    own=$(layer_of "$path")
    if [ -z "$own" ]; then
        echo "$file: in no layer of the README's list"
        wrong=1
        continue
    fi
    while IFS=: read -r line included; do
        theirs=$(layer_of "$included")
        if [ -z "$theirs" ]; then
            echo "$file:$line: includes $included, which is in no layer of the README's list"
            wrong=1
        elif [ "$theirs" -gt "$own" ]; then
            echo "$file:$line: includes $included, of a later layer"
            wrong=1
        fi
    done < <(grep -n -o '^#include "[^"]*"' "$file" | sed 's/#include "\(.*\)"/\1/')
done < <(find src \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
exit "$wrong"
