#include "layout/scaling.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kobrix {

namespace {
constexpr const char* kScaleProperty = "kobrixDrawingScale";
}  // namespace

Fit fitFor(int width, int height) {
    const double scale = std::max(0.05, std::min(width / double(kDesignWidth), height / double(kDesignHeight)));
    const int offsetX = std::max(0, static_cast<int>(std::lround((width - kDesignWidth * scale) / 2.0)));
    return {scale, offsetX};
}

int scaled(double designLength, double scale) { return static_cast<int>(std::lround(designLength * scale)); }

int scaledStroke(double designWidth, double scale) { return std::max(1, scaled(designWidth, scale)); }

double drawingScale(const QWidget* widget) {
    // The scale is set on windows and on the screens they hold, so only those
    // are asked on the way up: reading a property searches the class's own
    // properties first, and a control lies some levels deep.
    // A dialog's parent is the window it belongs to, so the walk reaches it too.
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        const QWidget* parent = at->parentWidget();
        if (at != widget && !at->isWindow() && (parent == nullptr || !parent->isWindow())) continue;
        const QVariant scale = at->property(kScaleProperty);
        if (scale.isValid()) return scale.toDouble();
    }
    return 1.0;
}

void setDrawingScale(QWidget* widget, double scale) { widget->setProperty(kScaleProperty, scale); }

}  // namespace kobrix
