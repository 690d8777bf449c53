#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "layout/layout.h"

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
    std::string container;  // "Frame1" for "in Frame1"
    // scroll bars
    int min = 0, max = 32767, largeStep = 1, value = 0;
    // shapes and lines
    std::optional<Rgb> fill;
    std::optional<Rgb> lineColour;
    int lineWidth = 1;
};

struct LookParse {
    Look look;
    std::string error;  // empty when every code was understood
};

// Decodes a row's look codes for its kind; unknown codes are reported, so a
// slip in a table shows up in the tests instead of as a silent default.
LookParse parseLook(ControlKind kind, std::string_view codes);

// "12 b i" -> 12 points, bold, italic; "" -> the fallback.
std::optional<TypeFace> parseType(std::string_view codes, TypeFace fallback);

std::optional<Rgb> parseColour(std::string_view text);

// A stored twip co-ordinate folded back from its unsigned 32-bit form.
int twips(std::int64_t stored);

}  // namespace kobrix
