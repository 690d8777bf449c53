// The picture of the pipe thread table: the end of a taper pipe thread with its
// ring gauge, lettered with the dimensions the table gives.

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

// The drawing is 640 x 480, of which the picture box shows the upper left 490 x 298.

const QColor kDimension(0x00, 0x00, 0xFF);
const QColor kGauge(0xFF, 0xFF, 0x00);

// A half section through the wall of the pipe end, the axis at the bottom.
// The taper is drawn about twice as steep as the real 1 in 16 on the
// diameter so that it can be seen at this size.
constexpr double kPipeEnd = 60;        // x of the pipe's end face
constexpr double kEffectiveEnd = 330;  // x where the full-form thread ends (L2)
constexpr double kGaugeEnd = 200;      // x of the gauge's large face (L1)
constexpr double kVanish = 384;        // x where the last imperfect thread runs out
constexpr double kPipeRight = 468;     // x of the break line
constexpr double kOutside = 100;       // y of the pipe's outside surface
constexpr double kBore = 200;          // y of the bore
constexpr double kAxis = 270;          // y of the centre line
constexpr double kCrestAtEnd = 120;    // y of the crest line at the pipe end
constexpr double kSlope = 17.0 / 270;  // rise of the crest line per pixel
constexpr double kDepth = 14;          // thread depth
constexpr double kPitch = 18;

double crestY(double x) { return std::max(kOutside, kCrestAtEnd - kSlope * (x - kPipeEnd)); }

// The roots follow the crests at full depth over the effective thread; the
// imperfect threads beyond it grow shallower until they run out.
double rootY(double x) {
    double depth = kDepth;
    if (x > kEffectiveEnd) depth = std::max(0.0, kDepth * (kVanish - x) / (kVanish - kEffectiveEnd));
    return std::max(kOutside, crestY(x) + depth);
}

double pitchLineY(double x) { return crestY(x) + kDepth / 2; }

// The outer surface from the pipe end rightwards: a V thread with narrow flats.
QPolygonF threadProfile() {
    QPolygonF profile;
    for (double x = kPipeEnd; x < kVanish + kPitch; x += kPitch) {
        profile << QPointF(x, rootY(x)) << QPointF(x + 2, rootY(x + 2));
        profile << QPointF(x + kPitch / 2 - 1, crestY(x + kPitch / 2 - 1))
                << QPointF(x + kPitch / 2 + 1, crestY(x + kPitch / 2 + 1));
        profile << QPointF(x + kPitch - 2, rootY(x + kPitch - 2));
    }
    return profile;
}

// Height of the outer surface at x, between the profile's corners.
double surfaceY(const QPolygonF& profile, double x) {
    for (qsizetype i = 1; i < profile.size(); ++i) {
        const QPointF a = profile[i - 1];
        const QPointF b = profile[i];
        if (x >= a.x() && x <= b.x())
            return b.x() == a.x() ? a.y() : a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
    }
    return kOutside;
}

constexpr ArrowHeads kArrows{8, 3};

}  // namespace

void drawPipe(QPainter& p) {
    p.fillRect(QRectF(0, 0, 640, 480), Qt::white);

    // The wall: thread on the outside, bore on the inside, broken off at the right.
    const QPolygonF profile = threadProfile();
    QPolygonF outer;
    outer << QPointF(kPipeEnd, kBore) << QPointF(kPipeEnd, rootY(kPipeEnd));
    for (const QPointF& point : profile) {
        if (point.x() < kPipeRight - 30) outer << point;
    }
    outer << QPointF(kPipeRight - 30, kOutside) << QPointF(kPipeRight, kOutside);
    QPainterPath breakLine(QPointF(kPipeRight, kOutside));
    breakLine.cubicTo(kPipeRight - 12, 130, kPipeRight + 12, 170, kPipeRight, kBore);
    QPainterPath wall;
    wall.addPolygon(outer);
    wall.connectPath(breakLine);
    wall.closeSubpath();

    p.save();
    p.setClipPath(wall);
    p.setPen(QPen(Qt::black, 1));
    // Hatching in whole pixels, as dark at the design size as at any other.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (double x = -200; x < 640; x += 7) drawSnappedLine(p, QPointF(x, kBore), QPointF(x + 110, kOutside - 10));
    p.restore();
    // The outline: its level and upright sides in whole pixels.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    drawSnappedPolyline(p, outer.constData(), int(outer.size()));
    p.drawPath(breakLine);
    drawSnappedLine(p, QPointF(kPipeRight, kBore), outer.front());

    // The ring gauge screwed on by hand, flush with the pipe end.
    QPolygonF gauge;
    gauge << QPointF(kPipeEnd, 60) << QPointF(kGaugeEnd, 60) << QPointF(kGaugeEnd, surfaceY(profile, kGaugeEnd));
    for (auto it = profile.crbegin(); it != profile.crend(); ++it) {
        if (it->x() <= kGaugeEnd && it->x() >= kPipeEnd) gauge << *it;
    }
    gauge << QPointF(kPipeEnd, rootY(kPipeEnd)) << gauge.front();
    p.setPen(Qt::NoPen);
    p.setBrush(kGauge);
    p.drawPolygon(gauge);
    // Its outline's level and upright sides in whole pixels, as dark at one size as at another.
    p.setPen(QPen(Qt::black, 1.5));
    drawSnappedPolyline(p, gauge.constData(), int(gauge.size()));

    // Centre line.
    QPen centre(Qt::black, 1, Qt::DashDotLine);
    p.setPen(centre);
    drawSnappedLine(p, QPointF(20, kAxis), QPointF(480, kAxis));

    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);

    // Extension lines, then the dimensions.
    p.setPen(QPen(kDimension, 1));
    drawSnappedLine(p, QPointF(kPipeEnd, 56), QPointF(kPipeEnd, 16));
    drawSnappedLine(p, QPointF(kGaugeEnd, 56), QPointF(kGaugeEnd, 38));
    drawSnappedLine(p, QPointF(kEffectiveEnd, crestY(kEffectiveEnd) - 4), QPointF(kEffectiveEnd, 16));
    drawSnappedLine(p, QPointF(kPipeEnd - 4, pitchLineY(kPipeEnd)), QPointF(30, pitchLineY(kPipeEnd)));

    p.setPen(QPen(kDimension, 1.5));
    p.setBrush(kDimension);
    arrowedLine(p, kArrows, QPointF(kPipeEnd, 24), QPointF(kEffectiveEnd, 24));
    arrowedLine(p, kArrows, QPointF(kPipeEnd, 46), QPointF(kGaugeEnd, 46));
    arrowedLine(p, kArrows, QPointF(38, pitchLineY(kPipeEnd)), QPointF(38, kAxis));
    arrowedLine(p, kArrows, QPointF(kGaugeEnd, pitchLineY(kGaugeEnd)), QPointF(kGaugeEnd, kAxis));
    arrowedLine(p, kArrows, QPointF(420, kOutside), QPointF(420, kAxis));

    p.setPen(kDimension);
    p.drawText(QRectF(kPipeEnd, 2, kEffectiveEnd - kPipeEnd, 20), Qt::AlignCenter, QStringLiteral("L2"));
    p.drawText(QRectF(kPipeEnd, 27, kGaugeEnd - kPipeEnd, 18), Qt::AlignCenter, QStringLiteral("L1"));
    p.drawText(QRectF(14, 215, 20, 20), Qt::AlignCenter, QStringLiteral("A"));
    p.drawText(QRectF(kGaugeEnd + 4, 215, 20, 20), Qt::AlignCenter, QStringLiteral("B"));
    p.drawText(QRectF(424, 215, 20, 20), Qt::AlignCenter, QStringLiteral("D"));

    // The legend lies below the drawing, beyond what the picture box shows.
    p.setPen(Qt::black);
    const char* const legend[] = {
        "A=PITCH DIA. OF THREAD AT END OF PIPE", "B= PITCH DIA. OF THREAD AT END OF GAUGE",
        "D= OUTSIDE DIAMETER OF PIPE",           "L1=NORMAL ENGAGEMENT BY HAND",
        " L2= LENGTH OF EFFECTIVE THREAD",
    };
    double y = 330;
    for (const char* line : legend) {
        p.drawText(QPointF(30, y), QString::fromLatin1(line));
        y += 28;
    }
}

}  // namespace kobrix
