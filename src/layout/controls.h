#pragma once

// The widget each kind of row of a layout table is built as.

#include <QPalette>
#include <QRectF>
#include <QWidget>

#include <initializer_list>
#include <optional>

#include "layout/layout.h"
#include "layout/screen.h"

namespace kobrix {

struct Colour {
    QPalette::ColorRole role;
    std::optional<Rgb> rgb;  // none: the role keeps the colour it has
};

// Sets a widget's colours in one palette: each palette set is worked out
// against the parent's again and tells the widget and its children.
void setColours(QWidget* widget, std::initializer_list<Colour> colours);

// Where a row places its control, in pixels of the design.
QRectF storedBox(const ControlRow& row);

// The widget of `control` (its row, look and type already read), made as a
// child of `screen`: its kind's own widget, with the row's text, colours and
// values. Placing, stacking, focus and fitting are the screen's.
QWidget* makeControlWidget(Control& control, QWidget& screen, const ScreenLayout& layout);

}  // namespace kobrix
