/*
 * Turns the text codes of a layout row into values: a comma-separated look into a Look, a
 * space-separated type into a TypeFace, a colour into an Rgb and a stored coordinate into a signed
 * int. The look and type readers both cut their string with split first. parseLook then applies
 * the pieces from left to right to one Look, so a later code overrides an earlier one that sets
 * the same field. No state is kept between calls.
 */
#include "layout/look.h"

#include <charconv>
#include <vector>

namespace kobrix {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Pieces come back trimmed and empty ones are dropped: "W, , c" gives "W" and "c", and a blank
// string gives an empty vector. The pieces are views into the caller's characters, which must
// outlive them.
std::vector<std::string_view> split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const auto at = s.find(separator);
        const auto part = trim(s.substr(0, at));
        if (!part.empty()) parts.push_back(part);
        // Leaving here matters: npos + 1 wraps to 0, so the next line would remove nothing and the
        // loop would never end.
        if (at == std::string_view::npos) break;
        s.remove_prefix(at + 1);
    }
    return parts;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::optional<int> parseInt(std::string_view s) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The number must fill the whole string: "12x" stops at the x and is refused, as are an empty
    // string and a value too large for int.
    if (ec != std::errc{} || ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

// "colour black", "border #FF0000": the colour after a keyword.
std::optional<Rgb> colourAfter(std::string_view code, std::string_view keyword) {
    // The keyword includes its closing blank; trimming takes care of any further blanks before the
    // colour.
    return parseColour(trim(code.substr(keyword.size())));
}

}  // namespace

std::optional<Rgb> parseColour(std::string_view text) {
    if (text == "black") return kBlack;
    if (text == "white") return kWhite;
    // The two system colours the tables name: window text and window background.
    if (text == "sys8") return kBlack;
    if (text == "sys5") return kWhite;
    // The length check also keeps the fixed offsets 1 and 7 below inside the text.
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    Rgb value = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
    // A wrong digit stops the reading early: "#12G456" ends at the G, short of the seventh
    // character, and is refused.
    if (ec != std::errc{} || ptr != text.data() + 7) return std::nullopt;
    return value;
}

LookParse parseLook(ControlKind kind, std::string_view codes) {
    LookParse out;
    Look& look = out.look;
    auto fail = [&](std::string_view code) {
        if (!out.error.empty()) out.error += "; ";
        out.error += "unknown look code \"" + std::string(code) + "\"";
    };
    for (const auto code : split(codes, ',')) {
        if (code == "Y") {
            look.text = kYellow;
            look.transparent = true;
        } else if (code == "W") {
            look.back = kWhite;
            look.text = kBlack;
            look.border = true;
        } else if (code == "c") {
            look.centred = true;
        } else if (code == "r") {
            look.right = true;
        } else if (code == "wrap") {
            look.wrap = true;
        } else if (code == "+") {
            look.autosize = true;
        } else if (code == "transparent") {
            look.transparent = true;
        } else if (code == "selected") {
            look.selected = true;
        } else if (code == "picture") {
            look.picture = true;
        } else if (code == "stretched") {
            look.stretched = true;
        } else if (code == "rectangle") {
            // the only shape the screens use
        } else if (code == "white" && kind == ControlKind::List) {
            // For a kind other than List, a bare "white" falls through to the unknown codes.
            look.back = kWhite;
        } else if (code == "black text") {
            look.text = kBlack;
        } else if (code == "border") {
            look.border = true;
        } else if (startsWith(code, "border width ")) {
            // Tested ahead of "border ", which would match this code too and try to read "width 2"
            // as a colour.
            const auto width = parseInt(code.substr(13));
            if (!width) fail(code);
            look.lineWidth = width.value_or(1);
        } else if (startsWith(code, "border ")) {
            look.lineColour = colourAfter(code, "border ");
            if (!look.lineColour) fail(code);
        } else if (startsWith(code, "filled ")) {
            look.fill = colourAfter(code, "filled ");
            if (!look.fill) fail(code);
        } else if (startsWith(code, "colour ")) {
            look.lineColour = colourAfter(code, "colour ");
            if (!look.lineColour) fail(code);
        } else if (startsWith(code, "width ")) {
            const auto width = parseInt(code.substr(6));
            if (!width) fail(code);
            look.lineWidth = width.value_or(1);
        } else if (startsWith(code, "text ")) {
            look.text = colourAfter(code, "text ");
            if (!look.text) fail(code);
        } else if (startsWith(code, "back ")) {
            look.back = colourAfter(code, "back ");
            if (!look.back) fail(code);
            // Order counts here: "Y, back white" ends opaque, while "back white, Y" ends
            // transparent with its back colour still set.
            look.transparent = false;
        } else if (startsWith(code, "in ")) {
            look.container = std::string(trim(code.substr(3)));
        } else if (startsWith(code, "min ")) {
            look.min = parseInt(code.substr(4)).value_or(0);
        } else if (startsWith(code, "max ")) {
            look.max = parseInt(code.substr(4)).value_or(0);
        } else if (startsWith(code, "large step ")) {
            look.largeStep = parseInt(code.substr(11)).value_or(1);
        } else if (startsWith(code, "value ")) {
            look.value = parseInt(code.substr(6)).value_or(0);
        } else {
            fail(code);
        }
    }
    return out;
}

std::optional<TypeFace> parseType(std::string_view codes, TypeFace fallback) {
    const auto parts = split(codes, ' ');
    if (parts.empty()) return fallback;
    // Once a size is given nothing comes from the fallback: "12" is neither bold nor italic, even
    // where the fallback is bold.
    TypeFace face{0, false, false};
    double points = 0;
    const auto [ptr, ec] = std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), points);
    // "12b" is refused, since the size must stand apart from its letters.
    if (ec != std::errc{} || ptr != parts[0].data() + parts[0].size()) return std::nullopt;
    face.points = points;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i] == "b") {
            face.bold = true;
        } else if (parts[i] == "i") {
            face.italic = true;
        } else {
            return std::nullopt;
        }
    }
    return face;
}

int twips(std::int64_t stored) {
    // Values up to 0x7FFFFFFF, negative ones included, pass unchanged; 4294967295 becomes -1. The
    // subtraction needs 64 bits, as 2^32 does not fit in an int.
    if (stored > 0x7FFFFFFF) stored -= std::int64_t{1} << 32;
    return static_cast<int>(stored);
}

}  // namespace kobrix
