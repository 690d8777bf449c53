// Draws the program's icon, the red star of its emblem on the dark red of
// its opening screen, as PNG files of the usual sizes: make_icons DIR SIZE...
// Beside each SIZE.png, SIZE.argb holds the same pixels as the window takes
// them (premultiplied ARGB, 32 bits each in this machine's order, row by row),
// so that the program shows its icon without decoding a PNG.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

QImage drawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    // The same figure as kobrix.svg.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x40, 0x40));
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 36, 36);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? 104 : 42;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(128 + radius * std::cos(angle), 138 + radius * std::sin(angle));
    }
    p.setPen(QPen(QColor(0xFF, 0xFF, 0x00), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0x00, 0x00));
    p.drawPolygon(star);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: make_icons DIR SIZE...\n", stderr);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString stem = QStringLiteral("%1/%2").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        const QImage icon = size > 0 ? drawIcon(size) : QImage();
        if (icon.isNull() || !icon.save(stem + QStringLiteral(".png"), "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s.png\n", qPrintable(stem));
            return 1;
        }
        QFile raw(stem + QStringLiteral(".argb"));
        const auto* pixels = reinterpret_cast<const char*>(icon.constBits());
        if (!raw.open(QIODevice::WriteOnly) || raw.write(pixels, icon.sizeInBytes()) != icon.sizeInBytes()) {
            std::fprintf(stderr, "make_icons: cannot write %s.argb\n", qPrintable(stem));
            return 1;
        }
    }
    return 0;
}
