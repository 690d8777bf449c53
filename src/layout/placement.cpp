#include "layout/placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

#include "layout/fonts.h"
#include "layout/screen.h"

namespace kobrix {

DesignGrid::LineBox placeLine(const ControlRow& row, int penWidth, const DesignGrid& grid) {
    const auto at = [](std::int64_t x, std::int64_t y) {
        return QPointF(designPixels(twips(x)), designPixels(twips(y)));
    };
    return grid.lineBox(at(row.geometry.a, row.geometry.b), at(row.geometry.c, row.geometry.d), penWidth);
}

void fitFieldType(QLineEdit& field, const Control& control, double scale) {
    // The room for text at the design size: the field less its sunken
    // frame, the two pixels Qt keeps inside it and the two the layout adds,
    // on each side, and the caret's pixel.
    constexpr double kInside = 2 * (2 + 2 + 2) + 1;
    const double room = control.design.width() - kInside;
    const QString text = field.text();
    const double wide = text.isEmpty() ? 0 : QFontMetricsF(scaledFont(control.face, 1.0)).horizontalAdvance(text);
    TypeFace face = control.face;
    // Never below a readable size: a value longer still shows its start at
    // that size, and the field scrolls to the rest (it is selected and copied whole).
    constexpr double kSmallestType = 0.6;
    if (wide > room && room > 0) face.points *= std::max(kSmallestType, room / wide);
    const QFont font = scaledFont(face, scale);
    if (field.font() != font) field.setFont(font);
}

void placeField(QLineEdit& field, const Control& control, const DesignGrid& grid) {
    fitFieldType(field, control, grid.scale());
    // A field keeps two pixels of the design between its frame and its
    // text; Qt keeps two pixels at every size, the rest is added here.
    const int margin = std::max(0, grid.length(2) - 2);
    field.setTextMargins(margin, 0, margin, 0);
    // The caret's width is asked of the style only when the style changes.
    QEvent restyled(QEvent::StyleChange);
    QCoreApplication::sendEvent(&field, &restyled);
}

}  // namespace kobrix
