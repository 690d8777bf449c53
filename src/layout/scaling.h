#pragma once

class QWidget;

namespace kobrix {

// The screens were laid out for a 640 x 480 display, 15 twips a pixel. At any
// other window size the same layout is drawn larger or smaller: every length
// of it, type included, times one factor. This is the one place that says how.
inline constexpr double kTwipsPerPixel = 15.0;
inline constexpr int kDesignWidth = 640;
inline constexpr int kDesignHeight = 480;

// The scale and horizontal shift that fit the design into a client area: the
// largest that fits, centred horizontally.
struct Fit {
    double scale;
    int offsetX;
};
Fit fitFor(int width, int height);

// A stored twip length in pixels of the design (scale 1), unrounded.
constexpr double designPixels(double twips) { return twips / kTwipsPerPixel; }

// A length of the design, in its pixels, drawn at `scale`: to whole pixels.
int scaled(double designLength, double scale);

// A line or border `designWidth` pixels wide at the design size, at `scale`:
// never thinner than one pixel, so that it never vanishes.
int scaledStroke(double designWidth, double scale);

// Type sizes are points of a 96-dots-per-inch display: 8.25 points are 11
// pixels at the design size. Unrounded, so that type grows in step with the
// layout.
constexpr double pointsToPixels(double points, double scale) { return points * 96.0 / 72.0 * scale; }

// The scale a widget is drawn at: that of the screen or window it lies in,
// 1 outside them. The style and the message box ask it.
double drawingScale(const QWidget* widget);
void setDrawingScale(QWidget* widget, double scale);

}  // namespace kobrix
