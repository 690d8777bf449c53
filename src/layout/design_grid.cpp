#include "layout/design_grid.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kobrix {

namespace {
// The design area is a whole number of pixels each way at every scale, and
// the design's pixels are spread evenly over it.
QPointF gridStep(double scale) {
    return {std::round(kDesignWidth * scale) / kDesignWidth, std::round(kDesignHeight * scale) / kDesignHeight};
}
}  // namespace

DesignGrid::DesignGrid(Fit fit) : fit_(fit), step_(gridStep(fit.scale)) {}

DesignGrid DesignGrid::forWindow(int width, int height) {
    const double scale = std::max(0.05, std::min(width / double(kDesignWidth), height / double(kDesignHeight)));
    const int offsetX = std::max(0, static_cast<int>(std::lround((width - kDesignWidth * scale) / 2.0)));
    return DesignGrid(Fit{scale, offsetX, 0});
}

int DesignGrid::wholePixels(double designLength, double scale) {
    return static_cast<int>(std::lround(designLength * scale));
}

int DesignGrid::stroke(double designWidth) const { return std::max(1, length(designWidth)); }

QRect DesignGrid::box(const QRectF& design) const {
    const double left = std::round(design.x()), top = std::round(design.y());
    const double right = left + std::round(design.width()), bottom = top + std::round(design.height());
    // Each edge at the nearest pixel edge, a half going up: a pixel shows the
    // design's pixel under its middle.
    const int x = wholePixels(left, step_.x()), y = wholePixels(top, step_.y());
    return {x, y, wholePixels(right, step_.x()) - x, wholePixels(bottom, step_.y()) - y};
}

DesignGrid::LineBox DesignGrid::lineBox(QPointF from, QPointF to, int penWidth) const {
    // Its ends where the design size draws it, on whole pixels, magnified.
    const int designWidth = std::max(1, penWidth);
    const auto end = [&](QPointF at) { return point({centred(at.x(), designWidth), centred(at.y(), designWidth)}); };
    const QPointF a = end(from), b = end(to);
    // Room around the pen: the design's, magnified, and never less than a pixel beyond the pen.
    const double scale = fit_.scale;
    const double pad = std::max((std::ceil(penWidth / 2.0) + 1) * scale, std::ceil(penWidth * scale / 2.0) + 1);
    const QRect box = QRectF(a, b).normalized().adjusted(-pad, -pad, pad, pad).toAlignedRect();
    return {box, a - box.topLeft(), b - box.topLeft()};
}

double DesignGrid::baseline(double designBaseline) const {
    // Where the design size draws it, on a whole pixel, magnified, on a whole pixel.
    return std::round(std::round(designBaseline) * fit_.scale);
}

QMargins DesignGrid::border(QPointF corner, QSize size, int line) const {
    line = std::max(1, line);
    // The pixels from the near edge to `line` design pixels in, and from the
    // far edge: each edge the design pixel edge nearest the thing's.
    const auto near = [&](double from, double step) {
        const double at = std::round(from);
        return std::max(1, wholePixels(at + line, step) - wholePixels(at, step));
    };
    const auto far = [&](double from, int length, double step) {
        const double to = std::round(from + length / step);
        return std::max(1, wholePixels(to, step) - wholePixels(to - line, step));
    };
    return {near(corner.x(), step_.x()), near(corner.y(), step_.y()), far(corner.x(), size.width(), step_.x()),
            far(corner.y(), size.height(), step_.y())};
}

QRectF DesignGrid::artPlace(QPointF corner, QSize size, QSizeF art, bool bordered) const {
    const auto place = [&](double from, int length, double step, double artLength) {
        // A picture as large as the room in its box fills it to the pixel.
        if (!bordered) return std::pair{0.0, std::abs(artLength * step - length) < 1 ? length : artLength * step};
        const double near = std::round(from);
        const double room = std::round(from + length / step) - near - 2;
        const double start = near + 1 + std::max(0.0, std::floor((room - artLength) / 2));
        const int origin = static_cast<int>(std::lround(from * step));
        return std::pair{double(wholePixels(start, step) - origin),
                         double(wholePixels(start + artLength, step) - wholePixels(start, step))};
    };
    const auto [left, wide] = place(corner.x(), size.width(), step_.x(), art.width());
    const auto [top, high] = place(corner.y(), size.height(), step_.y(), art.height());
    return {left, top, wide, high};
}

QSize DesignGrid::designSpan(QPointF corner, QSize pixels) const {
    const auto spanned = [](double from, int length, double step) {
        return std::max(1, static_cast<int>(std::lround(from + length / step) - std::lround(from)));
    };
    return {spanned(corner.x(), pixels.width(), step_.x()), spanned(corner.y(), pixels.height(), step_.y())};
}

double DesignGrid::row(double designRow) const {
    const double whole = std::floor(designRow);
    if (designRow == whole) return wholePixels(designRow, step_.y());
    return (wholePixels(whole, step_.y()) + wholePixels(whole + 1, step_.y())) / 2.0;
}

double DesignGrid::wholeRow(double designRow) { return std::round(designRow); }

int DesignGrid::edgeFromEnds(int edge, int designLength, int length, double scale) {
    if (2 * edge <= designLength) return std::clamp(wholePixels(edge, scale), 0, length);
    return std::clamp(length - wholePixels(designLength - edge, scale), 0, length);
}

std::vector<int> DesignGrid::designPixelsAlong(int length, int design, double scale) {
    std::vector<int> of(static_cast<std::size_t>(std::max(0, length)));
    int at = 0;
    for (int pixel = 0; pixel < length; ++pixel) {
        while (at < design - 1 && edgeFromEnds(at + 1, design, length, scale) <= pixel) ++at;
        of[static_cast<std::size_t>(pixel)] = at;
    }
    return of;
}

int DesignGrid::designLength(int pixels, double scale) {
    return std::max(1, static_cast<int>(std::lround(pixels / scale)));
}

int DesignGrid::designLineWidth(int width, double scale) {
    return width <= 0 ? width : std::max(1, static_cast<int>(std::lround(width / scale)));
}

QSize DesignGrid::devicePixels(QSize logical, double ratio) {
    return {static_cast<int>(std::lround(logical.width() * ratio)),
            static_cast<int>(std::lround(logical.height() * ratio))};
}

int DesignGrid::logicalPixels(int device, double ratio) { return static_cast<int>(std::lround(device / ratio)); }

std::pair<int, int> DesignGrid::pixelsOver(int from, int to, double first, double step) {
    return {static_cast<int>(std::ceil((from - first) * step - 0.5)),
            static_cast<int>(std::ceil((to - first) * step - 0.5))};
}

int DesignGrid::designPixelUnder(int pixel, double first, double step) {
    return static_cast<int>(std::floor(first + (pixel + 0.5) / step));
}

QPointF DesignGrid::offGrid(QPointF corner) { return corner - QPointF(std::round(corner.x()), std::round(corner.y())); }

double DesignGrid::centred(double coordinate, int width) {
    if (width % 2 == 0) return std::round(coordinate);
    return std::floor(coordinate) + 0.5;
}

std::pair<double, int> DesignGrid::lineAcross(double at, double origin, double step, double penWidth,
                                              double magnified) const {
    // How many of the design's pixels the line is wide: the painter's own
    // magnification across it over the grid's step, so that a width of one
    // and a half is two pixels at every size, not two at one and one at
    // another where the grid's rounding tips the quotient below a half.
    const int designWidth = std::max(1, static_cast<int>(std::lround(penWidth * magnified / step + 1e-6)));
    const double middle = centred(origin + at / step, designWidth);
    const int low = wholePixels(middle - designWidth / 2.0, step);
    const int high = wholePixels(middle + designWidth / 2.0, step);
    return {(low + high) / 2.0 - origin * step, std::max(1, high - low)};
}

int DesignGrid::typePixels(double pixels) { return std::max(1, static_cast<int>(std::lround(pixels))); }

int DesignGrid::pixelsToHold(double pixels) { return static_cast<int>(std::ceil(pixels)); }

Placed placedOf(const QWidget* widget) {
    QPoint corner;
    bool inWindow = true;
    // A dialog's parent is the window it belongs to, so the walk reaches it too.
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (const auto* owner = dynamic_cast<const GridOwner*>(at)) {
            const DesignGrid& grid = owner->designGrid();
            if (!inWindow) {
                // In a window of its own: at its scale, from that window's corner.
                const DesignGrid own(Fit{grid.scale(), 0, 0});
                return {own, {corner.x() / own.step().x(), corner.y() / own.step().y()}, false};
            }
            const QPointF step = grid.step();
            return {grid,
                    {(corner.x() - grid.fit().offsetX) / step.x(), (corner.y() - grid.fit().offsetY) / step.y()},
                    true};
        }
        if (inWindow && at->isWindow()) inWindow = false;
        if (inWindow) corner += at->pos();
    }
    return {DesignGrid(), QPointF(corner), false};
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
    const Placed placed = placedOf(widget);
    const QPointF corner = placed.corner;
    const QPointF step = placed.grid.step();
    const double penWidth = std::max(1.0, pen.widthF());
    const double width = penWidth * magnified;
    // A picture stretched unevenly keeps each line's own width across; a
    // turned one its overall magnification.
    const bool turned = std::abs(toWidget.m12()) > 1e-9 || std::abs(toWidget.m21()) > 1e-9;
    painter.save();
    painter.resetTransform();
    pen.setCosmetic(false);
    for (int i = 1; i < count; ++i) {
        QPointF from = toWidget.map(points[i - 1]);
        QPointF to = toWidget.map(points[i]);
        double lineWidth = width;
        if (std::abs(from.y() - to.y()) < 1e-6) {
            const auto [middle, pixels] = placed.grid.lineAcross(from.y(), corner.y(), step.y(), penWidth,
                                                                 turned ? magnified : std::abs(toWidget.m22()));
            from.setY(middle);
            to.setY(middle);
            lineWidth = pixels;
        } else if (std::abs(from.x() - to.x()) < 1e-6) {
            const auto [middle, pixels] = placed.grid.lineAcross(from.x(), corner.x(), step.x(), penWidth,
                                                                 turned ? magnified : std::abs(toWidget.m11()));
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

}  // namespace kobrix
