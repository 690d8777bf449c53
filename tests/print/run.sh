#!/usr/bin/env bash
# PRINT through a real CUPS: a cupsd of the test's own, on a socket in a
# temporary folder (CUPS_SERVER), never the machine's. On it: a cups-pdf queue
# whose PDF is read back, a queue that rejects jobs, one whose jobs fail, a
# temporary folder with no room for the job (a small tmpfs), the server
# stopped with SIGSTOP while a job is asked for, a damaged or missing printing
# module, a CALCULATE while a job on a paused queue is watched, and signals
# while a long job is on its way (nothing may be left in the program's
# temporary folder). Needs root (cupsd, cups-pdf, mount),
# CUPS, cups-pdf, pdftotext, Xvfb and xdotool; stops what it started.
#   tests/print/run.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)"
runner="$build/kobrix-scenario"
checker="$build/kobrix-print-check"
export QT_QPA_PLATFORM=offscreen KOBRIX_SCENARIO_PRINTER=default

work=$(mktemp -d /tmp/kobrix-print.XXXXXX)
# cupsd's filters run as lp and read the job files beneath.
chmod 755 "$work"
instance="kobrixtest$$"
# cups-pdf reads its settings from /etc/cups alone; an instance of its own
# (cups-pdf:/NAME reads cups-pdf-NAME.conf) leaves the machine's untouched.
pdf_conf="/etc/cups/cups-pdf-$instance.conf"
cupsd_pid=""
stop_cupsd() {
    if [ -n "$cupsd_pid" ] && kill -0 "$cupsd_pid" 2>/dev/null; then
        kill -CONT "$cupsd_pid" 2>/dev/null || true
        kill "$cupsd_pid"
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    cupsd_pid=""
}
small_tmp=""
cleanup() {
    stop_cupsd
    [ -z "$small_tmp" ] || umount "$small_tmp" 2>/dev/null || true
    rm -f "$pdf_conf"
    [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
# Stopped from outside (a time limit), it still stops its cupsd and tidies up.
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# Waits up to `tries` tenths of a second for a command to succeed.
wait_for() {
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

mkdir -p "$work"/{conf,spool,cache,state,log,tmp,out,bin/backend}
chmod 1777 "$work/out" "$work/tmp"
# The machine's filters and backends, and one backend of the test's own that
# fails every job it is given.
for part in /usr/lib/cups/*; do
    [ "$(basename "$part")" = backend ] || ln -s "$part" "$work/bin/"
done
ln -s /usr/lib/cups/backend/* "$work/bin/backend/"
cat >"$work/bin/backend/kobrix-fail" <<'BACKEND'
#!/bin/sh
# Without arguments a backend lists its devices; with them, it fails the job.
[ $# -eq 0 ] && { echo 'direct kobrix-fail "Unknown" "A device that fails"'; exit 0; }
echo "ERROR: the device fails every job" >&2
exit 1
BACKEND
chmod 755 "$work/bin/backend/kobrix-fail"
export CUPS_SERVER="$work/cups.sock"
cat >"$work/conf/cupsd.conf" <<CONF
Listen $CUPS_SERVER
LogLevel warn
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$work/conf/cups-files.conf" <<CONF
ServerRoot $work/conf
ServerBin $work/bin
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
FileDevice Yes
Printcap $work/printcap
User lp
Group lp
SystemGroup root
CONF
sed -e "s|^#\?Out .*|Out $work/out|" -e "s|^#\?AnonDirName .*|AnonDirName $work/out|" \
    /etc/cups/cups-pdf.conf >"$pdf_conf"

# What a job leaves in the program's temporary folder (with a runtime folder
# of its own, which Qt would otherwise make there).
jobs_tmp="$work/program-tmp"
mkdir -p "$jobs_tmp" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
left_behind() {
    if [ -n "$(ls -A "$jobs_tmp")" ]; then
        echo "left in the temporary folder after $1: $(ls -A "$jobs_tmp")" >&2
        exit 1
    fi
}
scenario() { TMPDIR="$jobs_tmp" "$runner" "$here/$1"; }

echo "-- with no printing system, PRINT has no printer"
scenario no_printer.scn

/usr/sbin/cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" &
cupsd_pid=$!
running() { lpstat -r 2>/dev/null | grep -q "is running"; }
if ! wait_for 100 running; then
    echo "the test's cupsd did not start" >&2
    cat "$work/log/error_log" >&2 || true
    exit 1
fi

# The driver takes PostScript; poppler's cairo renderer makes it from the
# program's PDF with the text still mapped to its letters, so that pdftotext
# can read the driver's PDF back (Ghostscript's round trip loses the mapping).
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
# lpadmin warns that drivers are deprecated, and so are raw queues: what it
# says is shown only when it fails.
add_queue() {
    local said
    if ! said=$(lpadmin "$@" 2>&1); then
        echo "lpadmin $*: $said" >&2
        return 1
    fi
}
add_queue -p kobrix-pdf -E -v "cups-pdf:/$instance" -P "$ppd" -o pdftops-renderer-default=pdftocairo
add_queue -p kobrix-rejects -E -v "cups-pdf:/$instance" -P "$ppd"
cupsreject kobrix-rejects
# A device that fails every job, on a queue that then aborts the job.
add_queue -p kobrix-fails -E -v kobrix-fail:/ -o printer-error-policy=abort-job

echo "-- a PDF queue as the default printer"
lpadmin -d kobrix-pdf
scenario print.scn
left_behind "a printed job"
# The job is done when the queue is empty and its PDF has been written.
no_jobs() { [ -z "$(lpstat -o kobrix-pdf 2>/dev/null)" ]; }
pdf_written() { no_jobs && [ -n "$(find "$work/out" -name '*.pdf' -size +0)" ]; }
if ! wait_for 300 pdf_written; then
    echo "the print job did not finish" >&2
    lpstat -l -o >&2 || true
    tail -n 20 "$work/log/error_log" >&2 || true
    exit 1
fi
pdf=$(find "$work/out" -name '*.pdf' -size +0 | head -n 1)
# cups-pdf names its file after the job, which is named after what it prints.
case "$(basename "$pdf")" in
    *KOBRIX*bolt*circle*.pdf) ;;
    *) echo "the print job is not named after the bolt circle: $(basename "$pdf")" >&2; exit 1 ;;
esac
pdftotext -layout "$pdf" "$work/printed.txt"
# Compare line by line; text extraction keeps words, not the runs of blanks
# between them (the runner has checked the exact lines as they were sent).
squeeze() { sed -e 's/[[:space:]]\+/ /g' -e 's/^ //' -e 's/ $//' "$1" | grep -v '^$'; }
squeeze "$work/printed.txt" >"$work/lines.txt"
squeeze "$here/expected.txt" >"$work/expected.txt"
if ! diff -u "$work/expected.txt" "$work/lines.txt"; then
    echo "the printed co-ordinates differ from the expected ones" >&2
    exit 1
fi

echo "-- a default printer that rejects jobs"
lpadmin -d kobrix-rejects
scenario refused.scn
left_behind "a rejected job"

echo "-- a default printer whose jobs fail"
lpadmin -d kobrix-fails
scenario refused.scn
left_behind "a failed job"
lpadmin -d kobrix-pdf

echo "-- a temporary folder with no room for the job, or just a page"
small="$work/small-tmp"
mkdir -p "$small"
if mount -t tmpfs -o size=64k,mode=1777 kobrix-small-tmp "$small" 2>"$work/mount.err"; then
    small_tmp="$small"
    for free in 0 4096; do
        rm -f "$small/filler"
        # Filled to the last page, then that much given back.
        dd if=/dev/zero of="$small/filler" bs=4096 status=none 2>/dev/null || true
        [ "$free" -eq 0 ] || truncate -s "-$free" "$small/filler"
        TMPDIR="$small" "$runner" "$here/not_written.scn"
        if [ -n "$(lpstat -o kobrix-pdf 2>/dev/null)" ]; then
            echo "a job that could not be written was sent" >&2
            lpstat -o >&2
            exit 1
        fi
        if [ "$(ls -A "$small")" != filler ]; then
            echo "left in the temporary folder after a job with no room: $(ls -A "$small")" >&2
            exit 1
        fi
        echo "ok with $free bytes free: the job was not sent, nothing left behind"
    done
    umount "$small"
    small_tmp=""
else
    echo "skipped: no small tmpfs can be mounted here ($(head -n 1 "$work/mount.err")); /dev/full stands in for it in ctest"
fi

echo "-- a printing module that is missing or damaged, with a printer there"
"$here/../cli/print_module.sh" "$runner" "$build/kobrix-print.so" "$here/module_broken.scn"

echo "-- a signal while a long job is on its way"
# A stopped queue takes jobs and holds them: the program watches its job for
# a while, with the spool file still there.
cupsdisable kobrix-pdf
for signal in TERM INT HUP; do
    TMPDIR="$jobs_tmp" "$checker" signal >"$work/signal.out" 2>&1 &
    pid=$!
    spooled() { [ -n "$(ls -A "$jobs_tmp")" ]; }
    if ! wait_for 300 spooled; then
        echo "no job was spooled in $jobs_tmp" >&2
        kill "$pid" 2>/dev/null || true
        cat "$work/signal.out" >&2
        exit 1
    fi
    kill -"$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    want=$((128 + $(kill -l "$signal")))
    if [ "$status" -ne "$want" ] || ! grep -qx "the event loop ended with $want" "$work/signal.out"; then
        echo "SIG$signal during a job: exit status $status, not $want" >&2
        cat "$work/signal.out" >&2
        exit 1
    fi
    left_behind "SIG$signal during a job"
    echo "ok SIG$signal: the event loop ended (status $status), nothing left in the temporary folder"
done
# The printer's answer comes after a CALCULATE pressed while the job is
# watched: the screen keeps what the CALCULATE wrote.
TMPDIR="$jobs_tmp" "$checker" late
left_behind "a job answered late"
# The same with the program itself, as a user prints and interrupts it.
xvfb-run -a -s "-screen 0 640x480x24" env TMPDIR="$jobs_tmp" "$here/program_signal.sh" "$build/kobrix" TERM
cancel -a
cupsenable kobrix-pdf

echo "-- a printing system that does not answer"
kill -STOP "$cupsd_pid"
TMPDIR="$jobs_tmp" "$checker" silent
kill -CONT "$cupsd_pid"
left_behind "a printer that did not answer"

stop_cupsd
echo "-- after cupsd has stopped, no printer again"
scenario no_printer.scn
echo "-- printed and read back; every failure said so"
