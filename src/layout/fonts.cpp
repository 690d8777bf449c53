#include "layout/fonts.h"

#include <QFontDatabase>

#include <cmath>

namespace kobrix {

void loadEmbeddedFonts() {
    static const bool loaded = [] {
        for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                                 ":/fonts/LiberationSans-Italic.ttf", ":/fonts/LiberationSans-BoldItalic.ttf"}) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        }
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
