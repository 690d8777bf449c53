#!/usr/bin/env bash
# The program's command line as a user meets it: help and version without a
# display, one line and a failure status for what it cannot use.
#   tests/cli/command_line.sh PROGRAM
set -uo pipefail
program=${1:?usage: command_line.sh PROGRAM}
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
# names that would do.
case_ 2 '' "^kobrix: unknown screen 'lathe'; the screens are START LIST THREAD BOLTCIRCLE [A-Z ]* PIPE METTHREAD$" -- --screen lathe
case_ 2 '' "^kobrix: option '--screen' needs a NAME" -- --screen
# A known one goes on to the display like any start.
case_ 1 '' '^kobrix: cannot connect to the display: neither DISPLAY nor WAYLAND_DISPLAY' -- --screen boltcircle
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
