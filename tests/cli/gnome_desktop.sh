#!/usr/bin/env bash
# On a GNOME desktop (XDG_CURRENT_DESKTOP=GNOME, with Qt's GTK 3 platform
# theme installed) the program starts with Qt's plain theme: none of GTK is
# loaded, and the screen shows the same pixels as on a plain desktop, START
# and a screen with a message box alike. Needs Xvfb, xwd (x11-apps), xdotool
# and qt6-gtk-platformtheme.
#   tests/cli/gnome_desktop.sh PROGRAM
set -uo pipefail
program=${1:?usage: gnome_desktop.sh PROGRAM}
# shellcheck source=tests/lib/display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/display.sh"
fail() {
    echo "gnome_desktop.sh: $*" >&2
    exit 1
}
theme=$(find /usr/lib/*/qt6/plugins/platformthemes -name 'libqgtk3.so' 2>/dev/null | head -n 1)
if [ -z "$theme" ]; then
    echo "gnome_desktop.sh: Qt's GTK 3 platform theme is missing (Debian package qt6-gtk-platformtheme)" >&2
    exit 1
fi
scratch=$(mktemp -d)
display_pid="" pid=""
cleanup() {
    for p in $pid $display_pid; do kill -9 "$p" 2>/dev/null; done
    wait 2>/dev/null
    [ -n "${KEEP:-}" ] && echo "kept $scratch" || rm -rf "$scratch"
}
trap cleanup EXIT
start_display "$scratch"
export QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION QT_QPA_PLATFORMTHEME
wrong=0

# Starts the program with the given environment, waits for its window, and
# keeps what the screen shows (START, then the bolt circle's empty-fields
# message) in NAME-start.xwd and NAME-box.xwd, and its mapped libraries in
# NAME.maps.
shoot() {
    local name=$1
    shift
    env "$@" "$program" --screen boltcircle >/dev/null 2>&1 &
    pid=$!
    local window
    if ! window=$(wait_for_window "BOLT CIRCLE"); then
        echo "$name: no window"
        wrong=1
        return
    fi
    sleep 1
    cp "/proc/$pid/maps" "$scratch/$name.maps"
    xwd -root -silent >"$scratch/$name-start.xwd"
    # CALCULATE with every field empty: its message box.
    xdotool windowfocus --sync "$window" 2>/dev/null
    xdotool key Return
    sleep 1
    xwd -root -silent >"$scratch/$name-box.xwd"
    kill "$pid"
    wait "$pid" 2>/dev/null
    pid=""
}

shoot plain
shoot gnome XDG_CURRENT_DESKTOP=GNOME
if grep -q -e gtk -e platformthemes "$scratch/gnome.maps"; then
    echo "under GNOME the program loaded:"
    grep -o -e '/[^ ]*gtk[^ ]*' -e '/[^ ]*platformthemes[^ ]*' "$scratch/gnome.maps" | sort -u | head
    wrong=1
fi
# The pixels only: the dumps end with them, the display's 1280 x 1024 at 4 bytes each.
pixels() { tail -c $((1280 * 1024 * 4)) "$1"; }
if cmp -s <(pixels "$scratch/plain-start.xwd") <(pixels "$scratch/plain-box.xwd"); then
    echo "no message box came up"
    wrong=1
fi
for shot in start box; do
    if ! cmp -s <(pixels "$scratch/plain-$shot.xwd") <(pixels "$scratch/gnome-$shot.xwd"); then
        echo "the screen under GNOME differs from the plain desktop's ($shot)"
        wrong=1
    fi
done
exit "$wrong"
