#pragma once

// What the thread screens' pictures share: the pens and marks of the six
// thread-form profiles, and the arrowed lines of the other drawings.

#include <QPointF>

#include <span>
#include <string_view>

class QPainter;

namespace kobrix {

// The pens and marks of the profile pictures: white ground, the profile in
// black (or in its own colour), thin black dimension and extension lines,
// the dimension letters in blue.
namespace profile_art {

void paper(QPainter& p, int width, int height);
// An open outline through the points.
void outline(QPainter& p, std::span<const QPointF> points, unsigned rgb = 0x000000);
// A thin line carried out from the profile to a dimension line.
void extension(QPainter& p, QPointF from, QPointF to);
// A dashed line, for pitch lines and the flanks carried on to their apex.
void dashed(QPainter& p, QPointF from, QPointF to);
// A dimension line with an arrowhead at each end.
void dimension(QPainter& p, QPointF from, QPointF to);
// A blue letter (or short text) centred on `centre`, `pixels` high.
void letter(QPainter& p, QPointF centre, std::string_view text, int pixels = 16);
// An arc of `radius` about `apex` between two directions, in degrees
// counter-clockwise from the +x axis (90 is straight up on the picture).
void angle(QPainter& p, QPointF apex, double fromDegrees, double toDegrees, double radius);

}  // namespace profile_art

// The size of a drawing's arrowheads, in its pixels.
struct ArrowHeads {
    double length;
    double halfWidth;
};

// A dimension line from `a` to `b` with an arrowhead at each end, in the
// painter's pen and filled with its brush: the pipe and three-wire drawings,
// which letter their dimensions themselves.
void arrowedLine(QPainter& p, ArrowHeads heads, QPointF a, QPointF b);

}  // namespace kobrix
