#!/usr/bin/env bash
# The manual page built names every screen --screen opens, as the registry
# has them (in capitals, in its order), and no other: the list is made from
# the registry's lines as the build is configured, and a line written so that
# it is missed would leave a screen out.
#   tests/cli/manual_screens.sh MANUAL RUNNER
set -uo pipefail
manual=${1:?usage: manual_screens.sh MANUAL RUNNER}
runner=${2:?usage: manual_screens.sh MANUAL RUNNER}
registry=$("$runner" --screens | tr '[:lower:]' '[:upper:]')
named=$(sed -n 's/^\.BR\{0,1\} \\%\([A-Z]*\).*/\1/p' "$manual")
if [ -z "$registry" ] || [ "$registry" != "$named" ]; then
    echo "the manual's screens (<) are not the registry's (>):"
    diff <(echo "$named") <(echo "$registry")
    exit 1
fi
echo "the manual names the registry's $(wc -l <<<"$registry") screens"
