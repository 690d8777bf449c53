#!/usr/bin/env bash
# Finds Qt connections without a context object: connect(sender, signal,
# functor) with three arguments. Such a lambda outlives whatever it captures
# when the receiver goes first; with a context object Qt disconnects it.
# QT_NO_CONTEXTLESS_CONNECT makes this a compile error only from Qt 6.7 on, so
# here the calls are counted by their arguments instead.
#   scripts/check-connects.sh [FOLDER...]     (default: src tests bench)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(src tests bench)

mapfile -t files < <(find "${folders[@]}" -name '*.cpp' -o -name '*.h' | sort)
[ ${#files[@]} -gt 0 ] || exit 0

# Per file: comments, strings and character literals are blanked (newlines
# kept, for the line numbers), then each call of connect( is read to its
# closing parenthesis, counting the commas that are not nested in (), [] or
# {}; three arguments are a connection without a context. The template
# arguments of a pointer-to-member (&Class<A, B>::signal) hold no commas in
# this code base; they would count as extra arguments and so never hide one.
awk '
function report(file, line) { printf "%s:%d: connect without a context object\n", file, line; found = 1 }
function scan(file, text,    n, i, c, d, state, depth, commas, start, line, callLine, prev) {
    n = length(text); state = ""; line = 1; clean = ""
    for (i = 1; i <= n; i++) {
        c = substr(text, i, 1); d = substr(text, i + 1, 1)
        if (state == "") {
            if (c == "/" && d == "/") { state = "line"; c = " " }
            else if (c == "/" && d == "*") { state = "block"; c = " " }
            else if (c == "\"") state = "string"
            else if (c == "\047") state = "char"
        } else if (state == "line") { if (c == "\n") state = ""; else c = " " }
        else if (state == "block") { if (c == "*" && d == "/") { state = "endblock" } ; if (c != "\n") c = " " }
        else if (state == "endblock") { state = ""; c = " " }
        else if (state == "string" || state == "char") {
            if (c == "\\") { clean = clean " "; i++; c = " " }
            else if ((state == "string" && c == "\"") || (state == "char" && c == "\047")) state = ""
            else if (c != "\n") c = " "
        }
        clean = clean c
    }
    n = length(clean); line = 1
    for (i = 1; i <= n; i++) {
        c = substr(clean, i, 1)
        if (c == "\n") { line++; continue }
        if (substr(clean, i, 8) != "connect(") continue
        prev = i > 1 ? substr(clean, i - 1, 1) : ""
        if (prev ~ /[A-Za-z0-9_]/) continue   # disconnect(, reconnect(, ...
        # ::connect( alone is the socket call, QObject::connect( the Qt one.
        if (substr(clean, i - 2, 2) == "::" && (i < 4 || substr(clean, i - 3, 1) !~ /[A-Za-z0-9_]/)) continue
        callLine = line; depth = 0; commas = 0
        for (i = i + 7; i <= n; i++) {
            c = substr(clean, i, 1)
            if (c == "\n") line++
            else if (c == "(" || c == "[" || c == "{") depth++
            else if (c == ")" || c == "]" || c == "}") { depth--; if (depth == 0) break }
            else if (c == "," && depth == 1) commas++
        }
        if (commas == 2) report(file, callLine)
    }
}
FNR == 1 && NR > 1 { scan(name, text) }
FNR == 1 { name = FILENAME; text = "" }
{ text = text $0 "\n" }
END { if (NR > 0) scan(name, text); exit found }
' "${files[@]}" && exit 0
echo "Give each of these connections a context object (the receiver, or the object whose life the lambda shares)." >&2
exit 1
