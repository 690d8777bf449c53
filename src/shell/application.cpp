#include "shell/application.h"

#include <QApplication>
#include <QStyleFactory>

#include "layout/fonts.h"

namespace kobrix {

void setUpApplication() {
    // One style everywhere, so the screens look alike on every desktop.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(style);
    loadEmbeddedFonts();
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(13);
    QApplication::setFont(font);
}

}  // namespace kobrix
