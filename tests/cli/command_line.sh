#!/usr/bin/env bash
# The program's command line as a user meets it: help and version without a
# display, one line and a failure status for what it cannot use. The screens
# it knows are the registry's, as the scenario runner prints them.
#   tests/cli/command_line.sh PROGRAM RUNNER
set -uo pipefail
program=${1:?usage: command_line.sh PROGRAM RUNNER}
runner=${2:?usage: command_line.sh PROGRAM RUNNER}
mapfile -t screens < <("$runner" --screens)
[ "${#screens[@]}" -gt 0 ] || { echo "$runner --screens named no screen"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# case STATUS STDOUT-REGEX STDERR-REGEX [VAR=VALUE...] -- [ARGUMENT...]: runs
# the program with nothing of the caller's environment but PATH and HOME (so
# no display), the variables given and the arguments. Empty regexes stand
# for empty output; standard error must be one line where it is not empty.
case_() {
    local status=$1 out=$2 err=$3 environment=()
    shift 3
    while [ "$1" != "--" ]; do environment+=("$1"); shift; done
    shift
    env -i PATH="$PATH" HOME="$scratch" "${environment[@]}" "$program" "$@" >"$scratch/out" 2>"$scratch/err"
    local got=$? problems=()
    [ "$got" -eq "$status" ] || problems+=("exit status $got, not $status")
    if [ -z "$out" ]; then [ ! -s "$scratch/out" ] || problems+=("standard output is not empty")
    else grep -Eq "$out" "$scratch/out" || problems+=("standard output does not match /$out/"); fi
    if [ -z "$err" ]; then [ ! -s "$scratch/err" ] || problems+=("standard error is not empty")
    else
        grep -Eq "$err" "$scratch/err" || problems+=("standard error does not match /$err/")
        [ "$(wc -l <"$scratch/err")" -eq 1 ] || problems+=("standard error is not one line")
    fi
    if [ ${#problems[@]} -gt 0 ]; then
        failures=$((failures + 1))
        echo "FAILED: ${environment[*]} kobrix $*"
        printf '  %s\n' "${problems[@]}"
        sed 's/^/  out: /' "$scratch/out"
        sed 's/^/  err: /' "$scratch/err"
    fi
}

case_ 0 '^Usage: kobrix ' '' -- --help
case_ 0 '^Usage: kobrix ' '' -- -h
case_ 0 '^kobrix [0-9]+\.[0-9]+\.[0-9]+$' '' -- --version
case_ 0 '^kobrix [0-9]+\.[0-9]+\.[0-9]+$' '' -- -v
case_ 2 '' "^kobrix: unknown option '--frobnicate'.*kobrix --help" -- --frobnicate
case_ 2 '' "^kobrix: unexpected argument 'TEMP'.*kobrix --help" -- TEMP
case_ 0 '^      --screen NAME ' '' -- --help
# An unknown screen is refused before any display is looked for, with the
# names that would do: every screen of the registry, in its order.
case_ 2 '' "^kobrix: unknown screen 'lathe'; the screens are $(printf '%s ' "${screens[@]^^}" | sed 's/ $//')\$" \
    -- --screen lathe
case_ 2 '' "^kobrix: option '--screen' needs a NAME" -- --screen
# A known one goes on to the display like any start: each of the registry's,
# in small letters as in capitals.
for screen in "${screens[@]}"; do
    case_ 1 '' '^kobrix: cannot connect to the display: neither DISPLAY nor WAYLAND_DISPLAY' -- --screen "${screen,,}"
    case_ 1 '' '^kobrix: cannot connect to the display: neither DISPLAY nor WAYLAND_DISPLAY' -- --screen "${screen^^}"
done
# The screens --help gives as examples are among them.
examples=$("$program" --help | sed -n 's/^ *--screen NAME .*(\(.*\)).*/\1/p' | tr -d ' .' | tr ',' '\n' | sed '/^$/d')
[ -n "$examples" ] || { echo "FAILED: --help names no screen for --screen"; failures=$((failures + 1)); }
for example in $examples; do
    printf '%s\n' "${screens[@]}" | grep -qixF "$example" ||
        { echo "FAILED: --help names $example, which the registry does not have"; failures=$((failures + 1)); }
done
# So does every screen the desktop entry's actions open.
desktop="$(dirname "$0")/../../packaging/org.kobrix.Kobrix.desktop"
while read -r -a action; do
    case_ 1 '' '^kobrix: cannot connect to the display' -- "${action[@]:1}"
done < <(sed -n 's/^Exec=\(kobrix --screen .*\)/\1/p' "$desktop")
case_ 1 '' '^kobrix: cannot connect to the display: neither DISPLAY nor WAYLAND_DISPLAY' --
# An X display nobody serves (a socket under /tmp/.X11-unix that is not there).
case_ 1 '' '^kobrix: cannot connect to the display :4711 ' DISPLAY=:4711 --
case_ 1 '' '^kobrix: cannot connect to the display :4711 ' -- -display :4711
case_ 1 '' '^kobrix: cannot connect to the display wayland-4711 ' WAYLAND_DISPLAY=wayland-4711 XDG_RUNTIME_DIR="$scratch" --
# A window system Qt cannot start: its abort becomes the same one line.
case_ 1 '' '^kobrix: cannot connect to the display' QT_QPA_PLATFORM=no-such-platform --
# Platforms that need no display server but a device: without one, the same
# line, never an abort. linuxfb starts without a screen when its framebuffer
# cannot be opened, and the first window would abort.
case_ 1 '' '^kobrix: cannot connect to the display' -- -platform linuxfb:fb=/nonexistent/fb0
case_ 1 '' '^kobrix: cannot connect to the display' QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0 --
case_ 1 '' '^kobrix: cannot connect to the display' QT_QPA_EGLFS_INTEGRATION=none -- -platform eglfs
case_ 1 '' '^kobrix: cannot connect to the display wayland-0' XDG_RUNTIME_DIR="$scratch" -- -platform wayland

[ "$failures" -eq 0 ] && echo "every command line case passed"
exit $((failures > 0))
