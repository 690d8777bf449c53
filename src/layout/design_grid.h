#pragma once

// The screens were laid out for a 640 x 480 display, 15 twips a pixel. At any
// other window size the same layout is drawn larger or smaller: every length
// of it, type included, times one factor, on a grid of whole device pixels.
// This is the one place that says how: where the design lies in a window,
// and how each of its lengths, boxes, edges, lines, baselines and
// magnified drawings comes out in whole pixels. Everything else asks here.
//
// The rule: the design area is a whole number of pixels each way, and a
// device pixel shows the design pixel under its middle, a half going to the
// pixel below or to the right.

#include <QLineF>
#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <utility>
#include <vector>

class QPainter;
class QWidget;

namespace kobrix {

inline constexpr double kTwipsPerPixel = 15.0;
inline constexpr int kDesignWidth = 640;
inline constexpr int kDesignHeight = 480;

// A stored twip length in pixels of the design (scale 1), unrounded.
constexpr double designPixels(double twips) { return twips / kTwipsPerPixel; }

// Type sizes are points of a 96-dots-per-inch display: 8.25 points are 11
// pixels at the design size. Unrounded, so that type grows in step with the
// layout.
constexpr double pointsToPixels(double points, double scale) { return points * 96.0 / 72.0 * scale; }

// How the design lies in a client area: drawn `scale` times its size, its
// upper-left corner `offsetX` and `offsetY` pixels from the area's.
struct Fit {
    double scale = 1.0;
    int offsetX = 0;
    int offsetY = 0;
    friend bool operator==(const Fit&, const Fit&) = default;
};

class DesignGrid {
public:
    DesignGrid() = default;
    explicit DesignGrid(Fit fit);
    // The largest scale that fits a client area, centred horizontally, at the top.
    static DesignGrid forWindow(int width, int height);

    const Fit& fit() const { return fit_; }
    double scale() const { return fit_.scale; }
    QPoint offset() const { return {fit_.offsetX, fit_.offsetY}; }
    // How many device pixels a design pixel is, each way: the design area's
    // whole pixels spread over its 640 x 480.
    QPointF step() const { return step_; }
    friend bool operator==(const DesignGrid& a, const DesignGrid& b) { return a.fit_ == b.fit_; }

    // --- lengths and boxes of the layout ---
    // A length of the design, in its pixels, to whole pixels.
    int length(double designLength) const { return wholePixels(designLength, fit_.scale); }
    // A line or border `designWidth` pixels wide at the design size: never
    // thinner than one pixel, so that it never vanishes.
    int stroke(double designWidth) const;
    // Where a box of the design lies: the box as the design size shows it
    // (its corner and size each rounded to whole pixels), each edge at the
    // pixel edge the grid puts it on. So every scale shows the picture of the
    // design size, and two boxes that touch there touch at every size.
    QRect box(const QRectF& design) const;
    // A point of the design, unrounded, on the same grid.
    QPointF point(QPointF design) const { return {design.x() * step_.x(), design.y() * step_.y()}; }
    // A line of the layout `penWidth` design pixels wide from `from` to `to`
    // (design pixels): its ends where the design size draws it, on whole
    // pixels, magnified; and the box of its widget, with room around the pen.
    struct LineBox {
        QRect box;
        QPointF from, to;
    };
    LineBox lineBox(QPointF from, QPointF to, int penWidth) const;
    // Where a line of text whose baseline lies `designBaseline` below the top
    // of its box at the design size lies at this scale, in whole pixels.
    double baseline(double designBaseline) const;

    // --- what lies at a corner of the design ---
    // A border `line` design pixels wide just inside a thing `size` device
    // pixels large whose upper-left corner lies at `corner` (design pixels):
    // its lines the design's pixels on the grid, as the thing's edges are; at
    // a scale between whole numbers one side may be a pixel wider than another.
    QMargins border(QPointF corner, QSize size, int line) const;
    // Where a picture `art` design pixels large lies in a thing `size` device
    // pixels large at `corner`: with a border, in the middle of the room inside
    // it, a whole design pixel from it at least, its edges on the grid;
    // without, from the thing's corner, filling it when it is as large to
    // within a pixel.
    QRectF artPlace(QPointF corner, QSize size, QSizeF art, bool bordered) const;
    // How many design pixels a thing `pixels` device pixels large spans from
    // `corner` (design pixels), each way: the design pixels between its edges
    // on the grid.
    QSize designSpan(QPointF corner, QSize pixels) const;
    // A level row of the design (whole or half) at the device row the grid
    // puts it on, a half row half way between its two edges.
    double row(double designRow) const;
    // The design row whose edge a thing's top at `designTop` (design pixels)
    // lies on, and how many whole design rows a thing `pixels` high spans.
    static double rowEdge(double designTop) { return wholeRow(designTop); }
    double rowsIn(int pixels) const { return wholeRow(pixels / step_.y()); }
    // The nearest whole row to `designRow`, `half` (0 or 1/2) below it.
    static double nearestRow(double designRow, double half) { return wholeRow(designRow - half) + half; }

    // --- drawings magnified pixel by pixel (`scale` device pixels a design pixel) ---
    // Where edge `edge` of a thing `designLength` design pixels long falls
    // when it is drawn `length` device pixels long: the edges of the first
    // half counted from its start, the others from its end. So the lines of a
    // bevel or frame drawn smaller than the design come out as wide at its
    // right and bottom as at its left and top, and none is lost.
    static int edgeFromEnds(int edge, int designLength, int length, double scale);
    // For every device pixel along a length, the design pixel it shows, so.
    static std::vector<int> designPixelsAlong(int length, int design, double scale);
    // The design length of a thing `pixels` long at `scale`: at least one.
    static int designLength(int pixels, double scale);
    // A frame's line measured at `scale`, at the design size: a line the
    // design has stays at least one pixel of it.
    static int designLineWidth(int width, double scale);
    // Logical pixels as device pixels at a device pixel ratio, and back.
    static QSize devicePixels(QSize logical, double ratio);
    static int logicalPixels(int device, double ratio);
    // A drawing's pixels on the grid of the whole design area: for design
    // pixels `from` to `to` of a drawing whose pixel 0 lies `first` design
    // pixels off the grid, the device pixels whose middles lie over them;
    // and the design pixel under the middle of device pixel `pixel`.
    static std::pair<int, int> pixelsOver(int from, int to, double first, double step);
    static int designPixelUnder(int pixel, double first, double step);
    // The fraction of a design pixel that `corner` lies off the grid's pixels.
    static QPointF offGrid(QPointF corner);

    // --- lines of pictures ---
    // A level or upright line `width` device pixels wide (whole) whose middle
    // is meant at `coordinate`, moved to the nearest place where it covers
    // whole pixels: an odd width centres on a pixel, an even one on an edge.
    static double centred(double coordinate, int width);
    // How a level or upright line of a picture lies: meant at `at` device
    // pixels from a widget whose edge lies `origin` design pixels into the
    // design area, `penWidth` wide in the picture's units magnified
    // `magnified` times: its middle and its width in whole device pixels, the
    // design's pixels it covers at the design size.
    std::pair<double, int> lineAcross(double at, double origin, double step, double penWidth, double magnified) const;

    // --- type ---
    // The whole pixel size type of `pixels` is drawn at.
    static int typePixels(double pixels);
    // The whole pixels it takes to hold something `pixels` long (text measured at this size).
    static int pixelsToHold(double pixels);

private:
    static int wholePixels(double designLength, double scale);
    static double wholeRow(double designRow);
    Fit fit_;
    QPointF step_{1, 1};
};

// A widget that lays out a design at a grid: a screen, the program's window,
// a message box. The widgets inside it and the style find it from any of them.
class GridOwner {
public:
    virtual ~GridOwner() = default;
    virtual const DesignGrid& designGrid() const = 0;
};

// Where a widget is drawn: the grid of the screen or window it lies in (the
// design size outside one), and where its upper-left corner lies in that
// design, in design pixels. `aligned` when it lies on the grid itself: in
// the window of the widget that owns the grid. A dialog of it (a message box)
// takes its scale, but is placed by the window manager, off the grid.
struct Placed {
    DesignGrid grid;
    QPointF corner;
    bool aligned = false;
};
Placed placedOf(const QWidget* widget);
inline double drawingScale(const QWidget* widget) { return placedOf(widget).grid.scale(); }

// Draws the polyline through `points` with `painter`'s pen so that where it
// runs level or upright it covers whole pixels, as dark at one size as at
// another: each point moved to the nearest place where it does, first in the
// painter's own co-ordinates (the design's pixels, for a picture), then on
// the device, and the pen made whole device pixels wide.
void drawSnappedPolyline(QPainter& painter, const QPointF* points, int count);
inline void drawSnappedLine(QPainter& painter, QPointF from, QPointF to) {
    const QPointF ends[] = {from, to};
    drawSnappedPolyline(painter, ends, 2);
}
inline void drawSnappedLine(QPainter& painter, const QLineF& line) { drawSnappedLine(painter, line.p1(), line.p2()); }

}  // namespace kobrix
