#pragma once

#include <cstdint>
#include <span>
#include <string_view>

class QPainter;

namespace kobrix {

enum class ControlKind {
    Label,
    Field,
    Button,
    Frame,
    Option,
    Combo,
    List,
    HScroll,
    VScroll,
    Shape,
    Line,
    Image,
    Picture
};

// Left, top, width and height in twips; for a line its end points X1, Y1, X2,
// Y2. The stored tables keep some negative coordinates in their unsigned
// 32-bit form (4294964776 for -2520); the loader folds them back.
struct Geometry {
    std::int64_t a = 0, b = 0, c = 0, d = 0;
};

// One control of a screen, as its layout table gives it. `type` and `look`
// are the table's own codes ("12 b", "W, c, +"); `text` is the caption of a
// label, button, option or frame, or the initial text of a field or combo.
struct ControlRow {
    std::string_view name;
    ControlKind kind;
    Geometry geometry;
    int tab = -1;  // -1: no position in the tab order
    std::string_view type = {};
    std::string_view look = {};
    std::string_view text = {};
};

// A picture drawn in code. `draw` paints it in its own pixel co-ordinates
// (0, 0 to width, height); the caller scales the painter.
struct PictureArt {
    std::string_view control;
    int width;
    int height;
    void (*draw)(QPainter&);
    // What the picture shows, for screen readers.
    std::string_view description = {};
};

struct ScreenLayout {
    std::string_view name;
    std::string_view title;
    std::string_view background;  // "#RRGGBB"
    std::string_view type;        // screen type for controls without one of their own; "" for none
    std::span<const ControlRow> rows;
    std::span<const PictureArt> pictures = {};
};

}  // namespace kobrix
