// RESIST's picture: the resistor whose bands the band labels paint.

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "layout/design_grid.h"
#include "layout/fonts.h"
#include "screens/pictures.h"

namespace kobrix {

namespace {

// The band places, in the picture's own pixels: exactly the areas that the
// band labels Label5 to Label8 cover when they are laid over it.
constexpr QRectF kBandPlaces[] = {
    {32, 16, 33, 113},
    {80, 16, 33, 113},
    {136, 16, 33, 113},
    {192, 16, 41, 113},
};

// A rectangle filled with `p`'s brush and outlined with its pen, the outline
// on whole pixels at every size: a one-pixel line on a pixel's edge would
// straddle two rows, each half grey.
void drawOutlined(QPainter& p, const QRectF& rect) {
    const QPen pen = p.pen();
    p.setPen(Qt::NoPen);
    p.drawRect(rect);
    p.setPen(pen);
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft(), rect.topLeft()};
    drawSnappedPolyline(p, corners, 5);
}

}  // namespace

// A grey resistor body on two tinned leads; the bands sit where the labels
// that paint them lie, so the tolerance band comes near the right end and the
// lead on that side runs out to the picture's edge.
void drawResistor(QPainter& p) {
    constexpr double leadY = 72;
    const QColor leadEdge(0x50, 0x50, 0x50);
    p.setPen(QPen(leadEdge, 1));
    p.setBrush(QColor(0xE0, 0xE0, 0xE0));
    drawOutlined(p, QRectF(0, leadY - 3, 30, 6));
    drawOutlined(p, QRectF(236, leadY - 3, 100, 6));

    QPainterPath body;
    body.addRoundedRect(QRectF(8, 10, 244, 124), 22, 22);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    p.setBrush(QColor(0xA0, 0xA0, 0xA0));
    p.drawPath(body);

    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    for (int band = 0; band < 4; ++band) {
        const QRectF& place = kBandPlaces[band];
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(Qt::white);
        drawOutlined(p, place);
        p.setPen(Qt::black);
        p.drawText(place, Qt::AlignCenter, QString::number(band + 1));
    }
}

}  // namespace kobrix
