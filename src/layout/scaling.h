#pragma once

#include <QLineF>
#include <QPointF>
#include <QRect>

class QPainter;
class QWidget;

namespace kobrix {

// The screens were laid out for a 640 x 480 display, 15 twips a pixel. At any
// other window size the same layout is drawn larger or smaller: every length
// of it, type included, times one factor. This is the one place that says how.
inline constexpr double kTwipsPerPixel = 15.0;
inline constexpr int kDesignWidth = 640;
inline constexpr int kDesignHeight = 480;

// How the design lies in a client area: drawn `scale` times its size, its
// upper-left corner `offsetX` and `offsetY` pixels from the area's.
struct Fit {
    double scale = 1.0;
    int offsetX = 0;
    int offsetY = 0;
    friend bool operator==(const Fit&, const Fit&) = default;
};
// The largest scale that fits, centred horizontally, at the top.
Fit fitFor(int width, int height);

// A stored twip length in pixels of the design (scale 1), unrounded.
constexpr double designPixels(double twips) { return twips / kTwipsPerPixel; }

// A length of the design, in its pixels, drawn at `scale`: to whole pixels.
int scaled(double designLength, double scale);

// A line or border `designWidth` pixels wide at the design size, at `scale`:
// never thinner than one pixel, so that it never vanishes.
int scaledStroke(double designWidth, double scale);

// Where a box of the design lies when the design is drawn at `scale`: the
// box as the design size shows it (its corner and its size each rounded to
// whole pixels), magnified, each of its edges at the nearest whole pixel.
// So every scale shows the picture of the design size, and two boxes that
// touch there touch at every size.
QRect scaledBox(const QRectF& design, double scale);
// A point of the design, unrounded, on the same grid.
QPointF scaledPoint(QPointF design, double scale);

// Where edge `edge` of a thing `designLength` design pixels long falls when
// it is drawn `length` device pixels long at `scale` device pixels a design
// pixel: the edges of the first half counted from its start, the others from
// its end, each rounded to a whole pixel. So the lines of a bevel or frame
// drawn smaller than the design come out as wide at its right and bottom as
// at its left and top, and none is lost; the middle takes up what the
// rounding leaves. (Larger than the design, a drawing lies on the design
// area's grid as the boxes do; its parts are found for the mouse this way.)
int snappedEdge(int edge, int designLength, int length, double scale);

// A level or upright line `width` device pixels wide (whole) whose middle is
// meant at `coordinate`, moved to the nearest place where it covers whole
// pixels: an odd width centres on a pixel, an even one on a pixel's edge.
double snappedCentre(double coordinate, int width);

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

// Type sizes are points of a 96-dots-per-inch display: 8.25 points are 11
// pixels at the design size. Unrounded, so that type grows in step with the
// layout.
constexpr double pointsToPixels(double points, double scale) { return points * 96.0 / 72.0 * scale; }

// The scale a widget is drawn at: that of the screen or window it lies in,
// 1 outside them. The style and the message box ask it.
double drawingScale(const QWidget* widget);
void setDrawingFit(QWidget* widget, Fit fit);
inline void setDrawingScale(QWidget* widget, double scale) { setDrawingFit(widget, {scale, 0, 0}); }
// Where `widget`'s upper-left corner lies in the design it is drawn in, in
// the design's pixels, and how many pixels a design pixel is each way there.
QPointF designCorner(const QWidget* widget);
QPointF designGrid(const QWidget* widget);

}  // namespace kobrix
