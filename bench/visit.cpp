// Peak memory of the program as it starts, then with every screen shown in
// turn and painted, on a real display: the program's own start-up, with
// nothing of the benchmarks loaded beside it.
//
//     kobrix-bench-visit

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>

#include <cstdio>

#include "shell/application.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "support.h"

namespace {

// Lets the window system deliver and the window paint for a while.
void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kobrix;
    startAhead();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KOBRIX"));
    setUpApplication();
    bench::watchForMessages();
    Shell shell({.onEnd = [] {}, .openPrinter = [] { return nullptr; }});
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        shell.window().setGeometry(screen->availableGeometry());
    shell.start();
    shell.window().showMaximized();
    settle(500);
    std::printf("after START: peak %.1f MiB\n", bench::peakMib());
    for (const ScreenEntry& entry : screenRegistry()) {
        shell.show(entry.name);
        settle(50);
    }
    settle(200);
    std::printf("after all %zu screens: peak %.1f MiB\n", screenRegistry().size(), bench::peakMib());
    if (bench::messagesShown() != 0) std::printf("(%d message boxes opened and were closed)\n", bench::messagesShown());
    return 0;
}
