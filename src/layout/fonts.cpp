#include "layout/fonts.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QScreen>
#include <QTextLayout>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <vector>

#include "layout/scaling.h"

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
    const int whole = std::max(1, static_cast<int>(std::lround(pixels)));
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

}  // namespace kobrix
