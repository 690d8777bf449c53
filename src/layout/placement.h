#pragma once

// What a screen's placement asks beyond the scaling rule: where a line's
// widget lies, and the type a field shows its text in.

#include "layout/design_grid.h"

class QLineEdit;

namespace kobrix {

struct Control;
struct ControlRow;

// A line of the layout on `grid`: its widget's box, with room around the
// pen, and its ends inside that box.
DesignGrid::LineBox placeLine(const ControlRow& row, int penWidth, const DesignGrid& grid);

// Sizes a field's type, caret and margins for `grid`.
void placeField(QLineEdit& field, const Control& control, const DesignGrid& grid);

// Gives `field` the control's type at `scale`, or, when its text is wider
// than the field at the design size, type smaller just enough that all of
// it shows, down to 60 % of its own: a result longer still scrolls.
void fitFieldType(QLineEdit& field, const Control& control, double scale);

}  // namespace kobrix
