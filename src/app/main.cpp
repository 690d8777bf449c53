// KOBRIX: the workshop calculator.

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

#include "layout/fonts.h"
#include "shell/application.h"
#include "shell/printing.h"
#include "shell/shell.h"

namespace {

bool hasDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
    if (!hasDisplay()) {
        std::fputs(
            "kobrix: there is no display to open its window on (no DISPLAY or WAYLAND_DISPLAY); "
            "on a machine without one, run it as: xvfb-run -a build/kobrix\n",
            stderr);
        return 1;
    }
    kobrix::readEmbeddedFontsAhead();
    kobrix::connectSessionBusAhead();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KOBRIX"));
    kobrix::setUpApplication();

    kobrix::Shell shell({
        .onEnd = [] { QCoreApplication::exit(0); },
        .openPrinter = [] { return kobrix::openDefaultPrinter(); },
    });
    // Maximised; without a window manager to do it, cover the screen by hand.
    // The size comes first, so that START is built and its pictures drawn for
    // it, once.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        shell.window().setGeometry(screen->availableGeometry());
    shell.start();
    shell.window().showMaximized();
    return QApplication::exec();
}
