#include "shell/application.h"

#include <QApplication>
#include <QDBusConnection>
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
#include <future>

#include "layout/accessible_names.h"
#include "layout/fonts.h"
#include "layout/scaled_style.h"
#include "layout/scaling.h"

namespace kobrix {

void setUpApplication() {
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
    readEmbeddedFontsAhead();
    // The accessibility bridge waits for this connection when the first
    // screen is built; made meanwhile, it is there by then. (Where the desktop
    // has no bus, one is looked for or started, which takes longer still.)
    static const std::future<bool> connected =
        std::async(std::launch::async, [] { return QDBusConnection::sessionBus().isConnected(); });
    (void)connected;
}

}  // namespace kobrix
