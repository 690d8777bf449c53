#include "layout/fonts.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QResource>
#include <QScreen>
#include <QStringList>
#include <QTextLayout>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <vector>

#include "layout/design_grid.h"

namespace kobrix {

namespace {

// Reading fontconfig's configuration and caches is the longest part of
// setting up fonts. fontconfig is thread-safe and knows nothing of Qt, so it
// can read them on a thread of its own while Qt opens the display; the font
// database then finds them loaded when the first widget asks for a font.
// Nothing of Qt runs on that thread: Qt takes the first thread that touches
// it as its main thread.
std::future<void>& fontconfigAhead() {
    static std::future<void> loaded;
    return loaded;
}

std::vector<QByteArray> readFontFiles() {
    std::vector<QByteArray> fonts;
    for (const char* file : {":/fonts/KobrixSans-Regular.ttf", ":/fonts/KobrixSans-Bold.ttf",
                             ":/fonts/KobrixSans-Italic.ttf", ":/fonts/KobrixSans-BoldItalic.ttf"}) {
        const QString name = QString::fromLatin1(file);
        // The files are stored uncompressed in the program: the font database
        // reads them where they lie, and only the parts it reads take memory.
        const QResource stored(name);
        if (stored.isValid() && stored.compressionAlgorithm() == QResource::NoCompression) {
            fonts.push_back(QByteArray::fromRawData(reinterpret_cast<const char*>(stored.data()), stored.size()));
            continue;
        }
        QFile font(name);
        if (font.open(QIODevice::ReadOnly)) fonts.push_back(font.readAll());
    }
    return fonts;
}

}  // namespace

void readFontconfigAhead() {
    if (!fontconfigAhead().valid()) fontconfigAhead() = std::async(std::launch::async, [] { FcInit(); });
}

void loadEmbeddedFonts() {
    static const bool loaded = [] {
        if (fontconfigAhead().valid()) fontconfigAhead().wait();
        for (const QByteArray& font : readFontFiles()) QFontDatabase::addApplicationFontFromData(font);
        return true;
    }();
    (void)loaded;
}

QFont scaledFont(const TypeFace& face, double scale) {
    QFont font(QString::fromLatin1(kFamily));
    // Qt's font engines come in whole pixels: the type is drawn at the
    // nearest whole size, and its letters spaced out or drawn together by
    // what that size is off the layout's, so that a line is exactly as much
    // wider at another scale as the layout is, and what fits at the design
    // size fits at every size.
    const double pixels = std::max(0.5, pointsToPixels(face.points, scale));
    const int whole = DesignGrid::typePixels(pixels);
    font.setPixelSize(whole);
    if (whole != pixels) font.setLetterSpacing(QFont::PercentageSpacing, 100.0 * pixels / whole);
    font.setBold(face.bold);
    font.setItalic(face.italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Hinting only upright: letters keep their unhinted widths, so a line of
    // text is as much wider at twice the size as the layout is.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QString breakLines(const QString& text, const QFont& font, double width, double* widest) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QString lines;
    if (widest != nullptr) *widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (widest != nullptr) *widest = std::max(*widest, line.naturalTextWidth());
        QString part = text.mid(line.textStart(), line.textLength());
        // The blank a line breaks at belongs to neither line.
        while (part.endsWith(QLatin1Char(' '))) part.chop(1);
        if (!lines.isEmpty()) lines += QLatin1Char('\n');
        lines += part;
    }
    layout.endLayout();
    return lines;
}

void drawLinesAsDesigned(QPainter& painter, const QRectF& area, int flags, const QString& text, const QFont& design,
                         double scale) {
    // Where the design size puts each line, as Qt sets lines of one type:
    // the first at the top, each other the type's height and its leading
    // below the last, on a whole pixel; the block then placed in the area as
    // `flags` say.
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QFontMetricsF designMetrics(design);
    std::vector<double> tops;
    tops.reserve(static_cast<std::size_t>(lines.size()));
    double height = -designMetrics.leading();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        height = std::ceil(height + designMetrics.leading());
        tops.push_back(height);
        height += designMetrics.ascent() + designMetrics.descent();
    }
    const double room = area.height() / scale;
    double below = 0;
    if (flags & Qt::AlignBottom) {
        below = room - height;
    } else if (flags & Qt::AlignVCenter) {
        below = (room - height) / 2;
    }
    // Each line on its baseline at the design size (where the design size
    // draws it, on a whole pixel), magnified, on a whole pixel; its letters
    // in the type of this scale, whose widths are the design's magnified.
    const QFontMetricsF metrics(painter.font());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const double baseline =
            area.top() +
            DesignGrid(Fit{scale}).baseline(below + tops[static_cast<std::size_t>(i)] + designMetrics.ascent());
        double x = area.left();
        if (flags & Qt::AlignRight) {
            x = area.left() + area.width() - metrics.horizontalAdvance(line);
        } else if (flags & Qt::AlignHCenter) {
            x = area.left() + (area.width() - metrics.horizontalAdvance(line)) / 2;
        }
        painter.drawText(QPointF(x, baseline), line);
    }
}

void drawAsDesigned(QPainter& painter, const QRectF& area, int flags, const QString& text, const QFont& design,
                    double scale) {
    if (scale == 1.0) {
        painter.save();
        painter.setFont(design);
        painter.drawText(area, flags, text);
        painter.restore();
        return;
    }
    drawLinesAsDesigned(painter, area, flags, text, design, scale);
}

}  // namespace kobrix
