/*
 * Draws the marks that the thread pictures are built from. The profile_art functions set the pen
 * and brush they need and leave them changed, so they can follow one another in any order once
 * paper has laid the white ground. arrowedLine instead draws with the pen and brush its caller has
 * set. Straight lines go through the snapped helpers, while arrowheads, arcs and letters are
 * placed at exact coordinates.
 */
#include "screens/threads/thread_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <utility>

#include "layout/design_grid.h"
#include "layout/fonts.h"

namespace kobrix {

namespace profile_art {

namespace {

QColor colour(unsigned rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

const QColor kDimensionBlue = colour(0x0000FF);

}  // namespace

void paper(QPainter& p, int width, int height) { p.fillRect(QRectF(0, 0, width, height), Qt::white); }

void outline(QPainter& p, std::span<const QPointF> points, unsigned rgb) {
    QPen pen(colour(rgb), 2);
    // Mitred joins keep the corners of the thread profile pointed.
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    drawSnappedPolyline(p, points.data(), int(points.size()));
}

void extension(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(Qt::black, 1));
    drawSnappedLine(p, from, to);
}

void dashed(QPainter& p, QPointF from, QPointF to) {
    QPen pen(Qt::black, 1, Qt::DashLine);
    p.setPen(pen);
    drawSnappedLine(p, from, to);
}

void dimension(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(Qt::black, 1));
    drawSnappedLine(p, from, to);
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    // Without a length there is no direction, and the division below would be by zero.
    if (length == 0) return;
    const QPointF along((to.x() - from.x()) / length, (to.y() - from.y()) / length);
    const QPointF across(-along.y(), along.x());
    constexpr double kHead = 7;
    constexpr double kHalfWidth = 2.5;
    // A span too short for two arrowheads gets them outside, pointing in.
    const bool outside = length < 2 * kHead + 6;
    if (outside) drawSnappedLine(p, from - along * (kHead + 6), to + along * (kHead + 6));
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    for (const auto& [tip, inward] : {std::pair{from, along}, std::pair{to, -along}}) {
        // The tip stays on the measured point and only the base changes side: for F at 268 it lies
        // at 261 instead of 275.
        const QPointF base = tip + (outside ? -inward : inward) * kHead;
        const QPointF head[] = {tip, base + across * kHalfWidth, base - across * kHalfWidth};
        p.drawPolygon(head, 3);
    }
    p.setBrush(Qt::NoBrush);
}

void letter(QPainter& p, QPointF centre, std::string_view text, int pixels) {
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(pixels);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kDimensionBlue);
    // A box far wider than the text, centred on the point, so that the text is centred there
    // whatever its length.
    const QRectF box(centre.x() - 200, centre.y() - pixels, 400, 2.0 * pixels);
    p.drawText(box, Qt::AlignCenter, QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void angle(QPainter& p, QPointF apex, double fromDegrees, double toDegrees, double radius) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    const QRectF circle(apex.x() - radius, apex.y() - radius, 2 * radius, 2 * radius);
    // Qt counts arcs in sixteenths of a degree.
    p.drawArc(circle, int(std::lround(fromDegrees * 16)), int(std::lround((toDegrees - fromDegrees) * 16)));
}

}  // namespace profile_art

namespace {

// The head points away from `from`, which must differ from the tip because their distance is a
// divisor.
void arrowHead(QPainter& p, ArrowHeads heads, QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    const QPointF u = d / std::hypot(d.x(), d.y());
    const QPointF n(-u.y(), u.x());
    p.drawPolygon(
        QPolygonF{tip, tip - u * heads.length + n * heads.halfWidth, tip - u * heads.length - n * heads.halfWidth});
}

}  // namespace

void arrowedLine(QPainter& p, ArrowHeads heads, QPointF a, QPointF b) {
    drawSnappedLine(p, a, b);
    arrowHead(p, heads, a, b);
    arrowHead(p, heads, b, a);
}

}  // namespace kobrix
