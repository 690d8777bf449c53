#!/usr/bin/env bash
# Prints the bolt-circle co-ordinates on a real CUPS queue and reads them back
# from the PDF that the cups-pdf driver writes. Needs root (it starts its own
# cupsd), CUPS, cups-pdf and pdftotext; stops the cupsd it started.
#   tests/print/run.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)"
runner="$build/kobrix-scenario"
export QT_QPA_PLATFORM=offscreen KOBRIX_SCENARIO_PRINTER=default

work=$(mktemp -d)
cupsd_pid=""
stop_cupsd() {
    if [ -n "$cupsd_pid" ] && kill -0 "$cupsd_pid" 2>/dev/null; then
        kill "$cupsd_pid"
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    cupsd_pid=""
}
restore_conf=""
cleanup() {
    stop_cupsd
    if [ -n "$restore_conf" ]; then cp "$work/cups-pdf.conf" /etc/cups/cups-pdf.conf; fi
    [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

if pgrep -x cupsd >/dev/null; then
    # The machine's own CUPS serves the test; it is left running.
    echo "-- using the cupsd that is already running"
else
    echo "-- without CUPS running, PRINT has no printer"
    "$runner" "$here/no_printer.scn"
    /usr/sbin/cupsd -f &
    cupsd_pid=$!
fi

echo "-- a PDF queue as the default printer"
for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.2; done
lpstat -r | grep -q "is running"
out="$work/out"
mkdir -p "$out"
chmod 1777 "$out"
conf=/etc/cups/cups-pdf.conf
cp "$conf" "$work/cups-pdf.conf"
restore_conf=1
sed -i "s|^Out .*|Out $out|; s|^#\?AnonDirName .*|AnonDirName $out|" "$conf"


# The driver takes PostScript; poppler's cairo renderer makes it from the
# program's PDF with the text still mapped to its letters, so that pdftotext
# can read the driver's PDF back (Ghostscript's round trip loses the mapping).
lpadmin -p kobrix-pdf -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
    -o pdftops-renderer-default=pdftocairo 2>/dev/null
lpadmin -d kobrix-pdf
cupsenable kobrix-pdf
cupsaccept kobrix-pdf

"$runner" "$here/print.scn"

# The job is done when the queue is empty and its PDF has been written.
pdf=""
for _ in $(seq 150); do
    if [ -z "$(lpstat -o kobrix-pdf 2>/dev/null)" ]; then
        pdf=$(find "$out" -name '*.pdf' -size +0 | head -n 1)
        [ -n "$pdf" ] && break
    fi
    sleep 0.2
done
if [ -z "$pdf" ]; then
    echo "the print job did not finish" >&2
    lpstat -l -o >&2 || true
    exit 1
fi
# cups-pdf names its file after the job, which is named after what it prints.
case "$(basename "$pdf")" in
    *KOBRIX*bolt*circle*.pdf) ;;
    *) echo "the print job is not named after the bolt circle: $(basename "$pdf")" >&2; exit 1 ;;
esac
pdftotext -layout "$pdf" "$work/printed.txt"
# Compare line by line; text extraction keeps words, not the runs of blanks
# between them (the runner has checked the exact lines as they were sent).
squeeze() { sed -e 's/[[:space:]]\+/ /g' -e 's/^ //' -e 's/ $//' "$1" | grep -v '^$'; }
squeeze "$work/printed.txt" > "$work/lines.txt"
squeeze "$here/expected.txt" > "$work/expected.txt"
if ! diff -u "$work/expected.txt" "$work/lines.txt"; then
    echo "the printed co-ordinates differ from the expected ones" >&2
    exit 1
fi
lpadmin -x kobrix-pdf
if [ -n "$cupsd_pid" ]; then
    stop_cupsd
    echo "-- after cupsd has stopped, no printer again"
    "$runner" "$here/no_printer.scn"
fi
echo "-- printed and read back"
