#include "layout/scaling.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace kobrix {

namespace {
// The scales set, by widget. Asked for every frame and bevel the style
// draws: a look-up here is a hash, where reading a dynamic property is a
// search through the class's own properties first.
std::unordered_map<const QWidget*, double>& scalesSet() {
    static std::unordered_map<const QWidget*, double> scales;
    return scales;
}
}  // namespace

Fit fitFor(int width, int height) {
    const double scale = std::max(0.05, std::min(width / double(kDesignWidth), height / double(kDesignHeight)));
    const int offsetX = std::max(0, static_cast<int>(std::lround((width - kDesignWidth * scale) / 2.0)));
    return {scale, offsetX, 0};
}

int scaled(double designLength, double scale) { return static_cast<int>(std::lround(designLength * scale)); }

int scaledStroke(double designWidth, double scale) { return std::max(1, scaled(designWidth, scale)); }

QRect scaledBox(const QRectF& design, double scale) {
    // The design area is a whole number of pixels each way at every scale,
    // and the design's pixels are spread evenly over it.
    const double across = std::round(kDesignWidth * scale) / kDesignWidth;
    const double down = std::round(kDesignHeight * scale) / kDesignHeight;
    const double left = std::round(design.x()), top = std::round(design.y());
    const double right = left + std::round(design.width()), bottom = top + std::round(design.height());
    const int x = scaled(left, across), y = scaled(top, down);
    return {x, y, scaled(right, across) - x, scaled(bottom, down) - y};
}

int snappedEdge(int edge, int designLength, int length, double scale) {
    if (2 * edge <= designLength) return std::clamp(scaled(edge, scale), 0, length);
    return std::clamp(length - scaled(designLength - edge, scale), 0, length);
}

double snappedCentre(double coordinate, int width) {
    if (width % 2 == 0) return std::round(coordinate);
    return std::floor(coordinate) + 0.5;
}

double drawingScale(const QWidget* widget) {
    const auto& scales = scalesSet();
    // A dialog's parent is the window it belongs to, so the walk reaches it too.
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (const auto it = scales.find(at); it != scales.end()) return it->second;
    }
    return 1.0;
}

void setDrawingScale(QWidget* widget, double scale) {
    const bool added = scalesSet().insert_or_assign(widget, scale).second;
    if (added) {
        QObject::connect(widget, &QObject::destroyed, widget, [widget] { scalesSet().erase(widget); });
    }
}

}  // namespace kobrix
