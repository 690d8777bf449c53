#include "layout/fonts.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QResource>

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <future>
#include <vector>

namespace kobrix {

namespace {

std::vector<QByteArray> readFontFiles() {
    // Reading fontconfig's configuration and caches is the longest part of
    // setting up fonts; done here, ahead, the font database finds it loaded
    // when the first widget asks for a font.
    FcInit();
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

std::future<std::vector<QByteArray>>& fontsAhead() {
    static std::future<std::vector<QByteArray>> fonts;
    return fonts;
}

}  // namespace

void readEmbeddedFontsAhead() {
    if (!fontsAhead().valid()) fontsAhead() = std::async(std::launch::async, readFontFiles);
}

void loadEmbeddedFonts() {
    static const bool loaded = [] {
        const std::vector<QByteArray> fonts = fontsAhead().valid() ? fontsAhead().get() : readFontFiles();
        for (const QByteArray& font : fonts) QFontDatabase::addApplicationFontFromData(font);
        return true;
    }();
    (void)loaded;
}

QFont scaledFont(const TypeFace& face, double scale) {
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(face.points * 96.0 / 72.0 * scale))));
    font.setBold(face.bold);
    font.setItalic(face.italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace kobrix
