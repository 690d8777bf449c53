#include "layout/scaling.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kobrix {

namespace {
// The fits set, by widget. Asked for every frame and bevel the style
// draws: a look-up here is a hash, where reading a dynamic property is a
// search through the class's own properties first.
std::unordered_map<const QWidget*, Fit>& scalesSet() {
    static std::unordered_map<const QWidget*, Fit> scales;
    return scales;
}

// The fit `widget` is drawn at, and where its corner lies from the corner of
// the widget that fit was set on (from its own window's, when a window lies
// between: a dialog is placed by the window manager).
std::pair<Fit, QPoint> placed(const QWidget* widget) {
    const auto& scales = scalesSet();
    QPoint corner;
    bool inWindow = true;
    // A dialog's parent is the window it belongs to, so the walk reaches it too.
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (const auto it = scales.find(at); it != scales.end()) {
            return {inWindow ? it->second : Fit{it->second.scale, 0, 0}, corner};
        }
        if (inWindow && at->isWindow()) inWindow = false;
        if (inWindow) corner += at->pos();
    }
    return {Fit{}, corner};
}
}  // namespace

Fit fitFor(int width, int height) {
    const double scale = std::max(0.05, std::min(width / double(kDesignWidth), height / double(kDesignHeight)));
    const int offsetX = std::max(0, static_cast<int>(std::lround((width - kDesignWidth * scale) / 2.0)));
    return {scale, offsetX, 0};
}

int scaled(double designLength, double scale) { return static_cast<int>(std::lround(designLength * scale)); }

int scaledStroke(double designWidth, double scale) { return std::max(1, scaled(designWidth, scale)); }

namespace {
// The design area is a whole number of pixels each way at every scale, and
// the design's pixels are spread evenly over it.
QPointF gridScale(double scale) {
    return {std::round(kDesignWidth * scale) / kDesignWidth, std::round(kDesignHeight * scale) / kDesignHeight};
}
}  // namespace

QRect scaledBox(const QRectF& design, double scale) {
    const QPointF grid = gridScale(scale);
    const double left = std::round(design.x()), top = std::round(design.y());
    const double right = left + std::round(design.width()), bottom = top + std::round(design.height());
    // Each edge at the nearest pixel edge, a half going up: a pixel shows the
    // design's pixel under its middle.
    const int x = scaled(left, grid.x()), y = scaled(top, grid.y());
    return {x, y, scaled(right, grid.x()) - x, scaled(bottom, grid.y()) - y};
}

QPointF scaledPoint(QPointF design, double scale) {
    const QPointF grid = gridScale(scale);
    return {design.x() * grid.x(), design.y() * grid.y()};
}

int snappedEdge(int edge, int designLength, int length, double scale) {
    if (2 * edge <= designLength) return std::clamp(scaled(edge, scale), 0, length);
    return std::clamp(length - scaled(designLength - edge, scale), 0, length);
}

double snappedCentre(double coordinate, int width) {
    if (width % 2 == 0) return std::round(coordinate);
    return std::floor(coordinate) + 0.5;
}

void drawSnappedPolyline(QPainter& painter, const QPointF* points, int count) {
    if (count < 2) return;
    QPen pen = painter.pen();
    const QTransform toWidget = painter.worldTransform();
    const double magnified = std::sqrt(std::abs(toWidget.determinant()));
    const auto* widget = dynamic_cast<const QWidget*>(painter.device());
    if (magnified <= 0 || pen.isCosmetic() || widget == nullptr) {
        painter.drawPolyline(points, count);
        return;
    }
    // In the design area's pixels: where the widget lies, how large they are.
    const QPointF corner = designCorner(widget);
    const QPointF grid = designGrid(widget);
    const double penWidth = std::max(1.0, pen.widthF());
    const double width = penWidth * magnified;
    // How many of the design's pixels a line is wide across, each way: the
    // painter's own magnification that way over the design area's grid, so
    // that a picture stretched unevenly keeps each line's own width, and a
    // width of one and a half is two pixels at every size, not two at one and
    // one at another where the grid's rounding tips the quotient below a half.
    const bool turned = std::abs(toWidget.m12()) > 1e-9 || std::abs(toWidget.m21()) > 1e-9;
    const auto designWidthAcross = [&](double magnifiedAcross, double step) {
        return std::max(1,
                        static_cast<int>(std::lround(penWidth * (turned ? magnified : magnifiedAcross) / step + 1e-6)));
    };
    // A level or upright line covers the pixels of the design's pixels it
    // covers at the design size, on the design area's grid: its middle and
    // its width across, in the widget's pixels.
    const auto across = [&](double at, double origin, double step, double magnifiedAcross) {
        const int designWidth = designWidthAcross(magnifiedAcross, step);
        const double middle = snappedCentre(origin + at / step, designWidth);
        const int low = scaled(middle - designWidth / 2.0, step);
        const int high = scaled(middle + designWidth / 2.0, step);
        return std::pair{(low + high) / 2.0 - origin * step, std::max(1, high - low)};
    };
    painter.save();
    painter.resetTransform();
    pen.setCosmetic(false);
    for (int i = 1; i < count; ++i) {
        QPointF from = toWidget.map(points[i - 1]);
        QPointF to = toWidget.map(points[i]);
        double lineWidth = width;
        if (std::abs(from.y() - to.y()) < 1e-6) {
            const auto [middle, pixels] = across(from.y(), corner.y(), grid.y(), std::abs(toWidget.m22()));
            from.setY(middle);
            to.setY(middle);
            lineWidth = pixels;
        } else if (std::abs(from.x() - to.x()) < 1e-6) {
            const auto [middle, pixels] = across(from.x(), corner.x(), grid.x(), std::abs(toWidget.m11()));
            from.setX(middle);
            to.setX(middle);
            lineWidth = pixels;
        } else if (!painter.testRenderHint(QPainter::Antialiasing)) {
            // Drawn in whole pixels, a slanting line of the design covers as
            // many pixels of each row or column as it is wide: so at every size.
            const QPointF along = to - from;
            lineWidth *= std::max(std::abs(along.x()), std::abs(along.y())) / std::hypot(along.x(), along.y());
        }
        QPen drawn = pen;
        drawn.setWidthF(lineWidth);
        // Dashes are measured in pen widths: as long as the design's, magnified, whatever the width's rounding.
        if (pen.style() != Qt::SolidLine && pen.style() != Qt::NoPen) {
            QList<qreal> dashes = pen.dashPattern();
            for (qreal& dash : dashes) dash *= width / lineWidth;
            drawn.setDashPattern(dashes);
            drawn.setDashOffset(pen.dashOffset() * width / lineWidth);
        }
        painter.setPen(drawn);
        painter.drawLine(from, to);
    }
    painter.restore();
}

double drawingScale(const QWidget* widget) { return placed(widget).first.scale; }

QPointF designCorner(const QWidget* widget) {
    const auto [fit, corner] = placed(widget);
    const QPointF grid = gridScale(fit.scale);
    return {(corner.x() - fit.offsetX) / grid.x(), (corner.y() - fit.offsetY) / grid.y()};
}

QPointF designGrid(const QWidget* widget) { return gridScale(drawingScale(widget)); }

void setDrawingFit(QWidget* widget, Fit fit) {
    const bool added = scalesSet().insert_or_assign(widget, fit).second;
    if (added) {
        QObject::connect(widget, &QObject::destroyed, widget, [widget] { scalesSet().erase(widget); });
    }
}

}  // namespace kobrix
