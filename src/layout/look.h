#pragma once

// The codes of a layout table's rows: a row's look ("W, c, +"), a type
// ("12 b") and colours. Everything here is constexpr, so that the tables,
// which are constants, have their codes read while they are compiled: a
// slip in a code stops the build at its row (see ControlRow).

#include <cstdint>
#include <optional>
#include <string_view>

#include "layout/control_kind.h"

namespace kobrix {

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

inline constexpr Rgb kYellow = 0xFFFF00;
inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kBlack = 0x000000;

// The type of a control: point size, bold, italic.
struct TypeFace {
    double points = 8.25;
    bool bold = true;
    bool italic = false;
};

// The look codes of one row, decoded.
struct Look {
    std::optional<Rgb> text;
    std::optional<Rgb> back;
    bool transparent = false;
    bool border = false;
    bool centred = false;
    bool right = false;
    bool wrap = false;
    bool autosize = false;
    bool selected = false;
    bool picture = false;
    bool stretched = false;
    std::string_view container;  // "Frame1" for "in Frame1", within the table's codes
    // scroll bars
    int min = 0, max = 32767, largeStep = 1, value = 0;
    // shapes and lines
    std::optional<Rgb> fill;
    std::optional<Rgb> lineColour;
    int lineWidth = 1;
};

// Only literal types here: clang cannot keep a std::string of libstdc++ in a
// constant, and the tables' codes are read as constants.
struct LookParse {
    Look look;
    std::string_view error;  // the first code not understood; empty when every one was
};

namespace reading {

constexpr std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The next non-empty part of `rest` up to `separator`, trimmed, taken off
// `rest`; empty once nothing is left.
constexpr std::string_view nextPart(std::string_view& rest, char separator) {
    while (!rest.empty()) {
        const auto at = rest.find(separator);
        const auto part = trim(rest.substr(0, at));
        rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
        if (!part.empty()) return part;
    }
    return {};
}

constexpr bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// A whole decimal number with an optional minus sign, nothing else.
constexpr std::optional<int> parseInt(std::string_view s) {
    const bool negative = !s.empty() && s.front() == '-';
    if (negative) s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::int64_t{2147483648}) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647) return std::nullopt;
    return static_cast<int>(value);
}

constexpr std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// A point size as the tables write it ("8.25"): digits with at most one
// point. Read as the whole number of its digits divided by a power of ten,
// both exact in a double, which rounds once: the nearest double, as any
// correct reader of decimals gives.
constexpr std::optional<double> parsePoints(std::string_view s) {
    std::uint64_t digits = 0;
    int decimals = 0;
    bool point = false;
    bool any = false;
    for (const char c : s) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        any = true;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        if (point) ++decimals;
        if (digits >= (std::uint64_t{1} << 53) || decimals > 22) return std::nullopt;
    }
    if (!any) return std::nullopt;
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    return static_cast<double>(digits) / scale;
}

}  // namespace reading

constexpr std::optional<Rgb> parseColour(std::string_view text) {
    if (text == "black") return kBlack;
    if (text == "white") return kWhite;
    // The two system colours the tables name: window text and window background.
    if (text == "sys8") return kBlack;
    if (text == "sys5") return kWhite;
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    Rgb value = 0;
    for (const char c : text.substr(1)) {
        const auto digit = reading::hexDigit(c);
        if (!digit) return std::nullopt;
        value = value * 16 + static_cast<Rgb>(*digit);
    }
    return value;
}

// Decodes a row's look codes for its kind; unknown codes are reported, so a
// slip in a table shows up instead of a silent default.
constexpr LookParse parseLook(ControlKind kind, std::string_view codes) {
    using reading::parseInt;
    using reading::startsWith;
    LookParse out;
    Look& look = out.look;
    auto fail = [&](std::string_view code) {
        if (out.error.empty()) out.error = code;
    };
    // A scroll bar's number that is not one would be a silent 0.
    auto number = [&](std::string_view code, std::size_t from, int& into) {
        const auto value = parseInt(code.substr(from));
        if (!value) return fail(code);
        into = *value;
    };
    // "colour black", "border #FF0000": the colour after a keyword.
    auto colourAfter = [](std::string_view code, std::string_view keyword) {
        return parseColour(reading::trim(code.substr(keyword.size())));
    };
    for (std::string_view rest = codes, code = reading::nextPart(rest, ','); !code.empty();
         code = reading::nextPart(rest, ',')) {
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
            look.back = kWhite;
        } else if (code == "black text") {
            look.text = kBlack;
        } else if (code == "border") {
            look.border = true;
        } else if (startsWith(code, "border width ")) {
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
            look.transparent = false;
        } else if (startsWith(code, "in ")) {
            look.container = reading::trim(code.substr(3));
        } else if (startsWith(code, "min ")) {
            number(code, 4, look.min);
        } else if (startsWith(code, "max ")) {
            number(code, 4, look.max);
        } else if (startsWith(code, "large step ")) {
            number(code, 11, look.largeStep);
        } else if (startsWith(code, "value ")) {
            number(code, 6, look.value);
        } else {
            fail(code);
        }
    }
    return out;
}

// "12 b i" -> 12 points, bold, italic; "" -> the fallback.
constexpr std::optional<TypeFace> parseType(std::string_view codes, TypeFace fallback) {
    std::string_view rest = codes;
    const std::string_view size = reading::nextPart(rest, ' ');
    if (size.empty()) return fallback;
    const auto points = reading::parsePoints(size);
    if (!points) return std::nullopt;
    TypeFace face{*points, false, false};
    for (std::string_view part = reading::nextPart(rest, ' '); !part.empty(); part = reading::nextPart(rest, ' ')) {
        if (part == "b") {
            face.bold = true;
        } else if (part == "i") {
            face.italic = true;
        } else {
            return std::nullopt;
        }
    }
    return face;
}

// A stored twip co-ordinate folded back from its unsigned 32-bit form.
constexpr int twips(std::int64_t stored) {
    if (stored > 0x7FFFFFFF) stored -= std::int64_t{1} << 32;
    return static_cast<int>(stored);
}

}  // namespace kobrix
