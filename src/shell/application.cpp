#include "shell/application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "layout/accessible_names.h"
#include "layout/design_grid.h"
#include "layout/fonts.h"
#include "layout/scaled_style.h"

namespace kobrix {

void beforeApplication() {
    // Qt names the desktop's theme first only for an application that follows
    // the desktop's settings; without, it takes its generic one straight away.
    // Decided here, before the theme is chosen, and given back once it is, so
    // that nothing after the choice sees the setting changed.
    QGuiApplication::setDesktopSettingsAware(false);
}

void setUpApplication() {
    QGuiApplication::setDesktopSettingsAware(true);
    // One style everywhere, so the screens look alike on every desktop.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(new ScaledStyle(classic));
    }
    installAccessibleInterfaces();
    loadEmbeddedFonts();
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(13);
    QApplication::setFont(font);
    // The desktop's name for the program, so that a Wayland compositor matches
    // the window to its entry, and the entry's icon on the window itself.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kobrix.Kobrix"));
    QIcon icon;
    // The sizes the build stores (up to 128 pixels, as large as window managers
    // show it: every size goes to the window system whole). The pixels are
    // stored ready to use: decoding them from PNG files was a third of the
    // work of setting up.
    // Chosen by hand, not by a name filter: a filter is a regular expression,
    // and compiling one brought in half a MiB of the expression library.
    const QDir stored(QStringLiteral(":/icons"));
    for (const QString& file : stored.entryList(QDir::Files, QDir::NoSort)) {
        if (!file.endsWith(QLatin1String(".argb"))) continue;
        const int size = QFileInfo(file).baseName().toInt();
        const QResource pixels(stored.filePath(file));
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || pixels.compressionAlgorithm() != QResource::NoCompression ||
            pixels.size() != image.sizeInBytes())
            continue;
        std::memcpy(image.bits(), pixels.data(), static_cast<std::size_t>(image.sizeInBytes()));
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    QApplication::setWindowIcon(icon);
}

void startAhead() {
    // Only what touches nothing of Qt may go ahead of QApplication: Qt makes
    // the first thread that touches it its main thread, and a window made on
    // another thread stays black. The session bus, which the accessibility
    // bridge connects to as START is built, is left to Qt for that reason.
    readFontconfigAhead();
}

}  // namespace kobrix
