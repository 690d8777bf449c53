// CHECKTHREADS's picture: three wires in the grooves of a 60-degree thread, with
// what is measured over them.

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "layout/design_grid.h"
#include "layout/fonts.h"
#include "screens/pictures.h"
#include "screens/threads/thread_pictures.h"

namespace kobrix {

namespace {

const QColor kThread(0xFF, 0xFF, 0x00);
const QColor kThreadEdge(0x80, 0x80, 0x00);
const QColor kWire(0x00, 0x00, 0xFF);

constexpr double kLeft = 60;   // left end of the threaded part
constexpr double kPitch = 48;  // five pitches long
constexpr double kRight = kLeft + 5 * kPitch;
constexpr double kTopCrest = 70, kTopRoot = 94;
constexpr double kBottomCrest = 180, kBottomRoot = 156;
// A 60-degree groove: each flank runs tan 30 sideways per unit of depth.
constexpr double kFlank = (kTopRoot - kTopCrest) * 0.57735;
constexpr double kFlat = (kPitch - 2 * kFlank) / 2;
// The best wire, 0.57735 P across, touches the flanks at the pitch line; its
// centre lies twice its radius from the groove's (virtual) sharp bottom.
constexpr double kWireRadius = 0.57735 * kPitch / 2;
constexpr double kWireAboveRoot = 2 * kWireRadius - (kFlat / 2) / 0.57735;

// One side of the thread: crest flats and root flats joined by 60-degree
// flanks. `firstRoot` is the x of the first root flat's centre.
void addProfile(QPainterPath& path, double firstRoot, double crest, double root, bool reverse) {
    QPolygonF side;
    for (double x = firstRoot - kPitch; x <= kRight + kPitch; x += kPitch) {
        side << QPointF(x - kFlat / 2, root) << QPointF(x + kFlat / 2, root);
        side << QPointF(x + kFlat / 2 + kFlank, crest) << QPointF(x + kPitch - kFlat / 2 - kFlank, crest);
    }
    QPolygonF clipped;
    for (const QPointF& point : side) {
        if (point.x() >= kLeft && point.x() <= kRight) clipped << point;
    }
    if (reverse) std::reverse(clipped.begin(), clipped.end());
    for (const QPointF& point : clipped) path.lineTo(point);
}

constexpr ArrowHeads kArrows{7, 2.5};

void drawWire(QPainter& p, QPointF centre) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kWire);
    p.drawEllipse(centre, kWireRadius, kWireRadius);
    p.setPen(Qt::white);
    p.drawText(QRectF(centre.x() - kWireRadius, centre.y() - kWireRadius, 2 * kWireRadius, 2 * kWireRadius),
               Qt::AlignCenter, QStringLiteral("W"));
}

}  // namespace

void drawThreeWires(QPainter& p) {
    p.fillRect(QRectF(0, 0, 384, 240), Qt::white);

    // The groove on top at the fourth root faces the crest between the two
    // grooves underneath: a thread's two sides are half a pitch apart.
    const double topFirstRoot = kLeft;
    const double bottomFirstRoot = kLeft + kPitch / 2;
    QPainterPath body;
    body.moveTo(kLeft, kTopRoot);
    addProfile(body, topFirstRoot, kTopCrest, kTopRoot, false);
    body.lineTo(kRight, kTopRoot);
    body.lineTo(kRight, kBottomCrest);
    addProfile(body, bottomFirstRoot, kBottomCrest, kBottomRoot, true);
    body.lineTo(kLeft, kBottomCrest);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kThread);
    p.drawPath(body);
    // Its edge: the level and upright sides in whole pixels, as dark at one size as at another.
    p.setPen(QPen(kThreadEdge, 1.5));
    p.setBrush(Qt::NoBrush);
    const QPolygonF edge = body.toFillPolygon();
    drawSnappedPolyline(p, edge.constData(), int(edge.size()));

    // Pitch lines, halfway down the flanks.
    const double topPitch = (kTopCrest + kTopRoot) / 2;
    const double bottomPitch = (kBottomCrest + kBottomRoot) / 2;
    p.setPen(QPen(kWire, 1, Qt::DashLine));
    drawSnappedLine(p, QPointF(20, topPitch), QPointF(kRight, topPitch));
    drawSnappedLine(p, QPointF(20, bottomPitch), QPointF(kRight, bottomPitch));

    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);

    const double topWireX = topFirstRoot + 3 * kPitch;
    const QPointF topWire(topWireX, kTopRoot - kWireAboveRoot);
    const QPointF bottomWire1(topWireX - kPitch / 2, kBottomRoot + kWireAboveRoot);
    const QPointF bottomWire2(topWireX + kPitch / 2, kBottomRoot + kWireAboveRoot);
    drawWire(p, topWire);
    drawWire(p, bottomWire1);
    drawWire(p, bottomWire2);

    const double overTop = topWire.y() - kWireRadius;
    const double overBottom = bottomWire1.y() + kWireRadius;

    // Extension lines.
    p.setPen(QPen(Qt::black, 1));
    drawSnappedLine(p, QPointF(topWireX + 4, overTop), QPointF(362, overTop));
    drawSnappedLine(p, QPointF(bottomWire2.x() + 4, overBottom), QPointF(362, overBottom));
    drawSnappedLine(p, QPointF(kRight + 3, kTopCrest), QPointF(326, kTopCrest));
    drawSnappedLine(p, QPointF(kRight + 3, kBottomCrest), QPointF(326, kBottomCrest));

    p.setBrush(Qt::black);
    arrowedLine(p, kArrows, QPointF(34, topPitch), QPointF(34, bottomPitch));
    arrowedLine(p, kArrows, QPointF(318, kTopCrest), QPointF(318, kBottomCrest));
    arrowedLine(p, kArrows, QPointF(355, overTop), QPointF(355, overBottom));

    p.setPen(Qt::black);
    p.drawText(QRectF(2, 115, 30, 20), Qt::AlignCenter, QStringLiteral("PD"));
    p.drawText(QRectF(321, 115, 24, 20), Qt::AlignCenter, QStringLiteral("D"));
    p.drawText(QRectF(358, 115, 24, 20), Qt::AlignCenter, QStringLiteral("M"));
}

}  // namespace kobrix
