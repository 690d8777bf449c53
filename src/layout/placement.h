#pragma once

// What a screen's placement asks beyond the scaling rule: where a line's
// widget lies, and the type a field shows its text in.

#include <QPointF>
#include <QRect>

class QLineEdit;

namespace kobrix {

struct Control;
struct ControlRow;

// A line of the layout at `scale`: its widget's box, with room around the
// pen, and its ends inside that box.
struct LinePlace {
    QRect box;
    QPointF from, to;
};
LinePlace placeLine(const ControlRow& row, int penWidth, double scale);

// Sizes a field's type, caret and margins for `scale`.
void placeField(QLineEdit& field, const Control& control, double scale);

// Gives `field` the control's type at `scale`, or, when its text is wider
// than the field at the design size, type smaller just enough that all of
// it shows: a result is never cut.
void fitFieldType(QLineEdit& field, const Control& control, double scale);

}  // namespace kobrix
