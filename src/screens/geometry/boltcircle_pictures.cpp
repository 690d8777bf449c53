// BOLTCIRCLE's picture: a circle of eight holes, lettered with the angle
// between holes and the wall left between them.

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "layout/design_grid.h"
#include "layout/fonts.h"
#include "screens/pictures.h"

namespace kobrix {

namespace {

// The picture is 384 x 240 pixels, but it sits 32 pixels left of the screen's
// edge, so everything drawn keeps to the right of x = 32.
constexpr double kVisibleLeft = 32;
constexpr QPointF kCentre(150, 122);
constexpr double kBoltRadius = 72;
constexpr double kHoleRadius = 10;

const QColor kGround(0x00, 0x00, 0x00);
const QColor kBolt(0xFF, 0xFF, 0x00);
const QColor kAxis(0xC0, 0xC0, 0xC0);
const QColor kDimension(0x00, 0xFF, 0xFF);
const QColor kLettering(0xFF, 0xFF, 0xFF);

// Angles as on the screen: from +Y towards +X, clockwise on the drawing.
QPointF onCircle(double degrees, double radius) {
    const double r = degrees * M_PI / 180;
    return kCentre + QPointF(radius * std::sin(r), -radius * std::cos(r));
}

QFont lettering(int pixels) {
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

void drawArrowHead(QPainter& p, QPointF tip, QPointF from) {
    const QLineF back(tip, from);
    const QLineF unit = back.unitVector();
    const QPointF along = (unit.p2() - unit.p1()) * 6;
    const QPointF across(-along.y() / 2, along.x() / 2);
    p.setBrush(kDimension);
    p.drawPolygon(QPolygonF{tip, tip + along + across, tip + along - across});
}

// The key to a letter of the drawing: the letter over its meaning, wrapped
// into the box.
void drawLegend(QPainter& p, QRectF box, QString letter, QString text) {
    p.setPen(kDimension);
    p.setFont(lettering(16));
    p.drawText(QRectF(box.left(), box.top(), box.width(), 18), Qt::AlignHCenter | Qt::AlignTop, letter);
    p.setPen(kLettering);
    p.setFont(lettering(11));
    p.drawText(QRectF(box.left(), box.top() + 20, box.width(), box.height() - 20),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
}

}  // namespace

void drawBoltCircle(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, 384, 240), kGround);

    // Centre lines through the pattern, dash-dot as on a drawing.
    QPen axisPen(kAxis, 1, Qt::DashDotLine);
    p.setPen(axisPen);
    drawSnappedLine(p, QLineF(kCentre.x(), 26, kCentre.x(), 218));
    drawSnappedLine(p, QLineF(62, kCentre.y(), 238, kCentre.y()));
    p.setPen(kLettering);
    p.setFont(lettering(13));
    p.drawText(QRectF(kCentre.x() - 20, 4, 40, 20), Qt::AlignCenter, QStringLiteral("+Y"));
    p.drawText(QRectF(kCentre.x() - 20, 219, 40, 20), Qt::AlignCenter, QStringLiteral("-Y"));
    p.drawText(QRectF(kVisibleLeft + 2, kCentre.y() - 10, 28, 20), Qt::AlignCenter, QStringLiteral("-X"));
    p.drawText(QRectF(240, kCentre.y() - 10, 28, 20), Qt::AlignCenter, QStringLiteral("+X"));

    // The bolt circle and its eight holes.
    p.setPen(QPen(kBolt, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kCentre, kBoltRadius, kBoltRadius);
    p.setBrush(kGround);
    for (int k = 0; k < 8; ++k) p.drawEllipse(onCircle(k * 45.0, kBoltRadius), kHoleRadius, kHoleRadius);

    // Centre mark.
    p.setPen(QPen(kLettering, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kCentre, 4, 4);
    drawSnappedLine(p, QLineF(kCentre - QPointF(7, 0), kCentre + QPointF(7, 0)));
    drawSnappedLine(p, QLineF(kCentre - QPointF(0, 7), kCentre + QPointF(0, 7)));

    // A: the angle between the holes at 0 and 45 degrees.
    p.setPen(QPen(kDimension, 1.2));
    drawSnappedLine(p, QLineF(kCentre, onCircle(0, kBoltRadius - kHoleRadius)));
    drawSnappedLine(p, QLineF(kCentre, onCircle(45, kBoltRadius - kHoleRadius)));
    const double arcRadius = 36;
    p.drawArc(QRectF(kCentre.x() - arcRadius, kCentre.y() - arcRadius, 2 * arcRadius, 2 * arcRadius), 45 * 16, 45 * 16);
    drawArrowHead(p, onCircle(45, arcRadius), onCircle(36, arcRadius));
    drawArrowHead(p, onCircle(0, arcRadius), onCircle(9, arcRadius));
    p.setPen(kDimension);
    p.setFont(lettering(13));
    const QPointF a = onCircle(22.5, arcRadius - 12);
    p.drawText(QRectF(a.x() - 8, a.y() - 8, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
    drawLegend(p, QRectF(276, 16, 104, 70), QStringLiteral("A"), QStringLiteral("DEGREES BETWEEN HOLES"));

    // B: the material between the edges of the holes at 90 and 135 degrees.
    const QPointF h1 = onCircle(90, kBoltRadius);
    const QPointF h2 = onCircle(135, kBoltRadius);
    const QLineF chord(h1, h2);
    const QPointF unit = (chord.unitVector().p2() - chord.unitVector().p1());
    const QPointF edge1 = h1 + unit * kHoleRadius;
    const QPointF edge2 = h2 - unit * kHoleRadius;
    p.setPen(QPen(kDimension, 1.2));
    drawSnappedLine(p, QLineF(edge1, edge2));
    drawArrowHead(p, edge1, edge2);
    drawArrowHead(p, edge2, edge1);
    p.setPen(kDimension);
    p.setFont(lettering(13));
    const QPointF b = onCircle(112.5, kBoltRadius + 17);
    p.drawText(QRectF(b.x() - 8, b.y() - 8, 16, 16), Qt::AlignCenter, QStringLiteral("B"));
    drawLegend(p, QRectF(276, 158, 104, 70), QStringLiteral("B"), QStringLiteral("WALL THICKNESS"));
}

}  // namespace kobrix
