// Peak memory of the program as it starts, then with every screen shown in
// turn and painted, on a real display: the program's own start-up, with
// nothing of the benchmarks loaded beside it.
//
//     kobrix-bench-visit

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>

#include <cstdio>

#include "peak.h"
#include "shell/application.h"
#include "shell/registry.h"
#include "shell/shell.h"

namespace {

// Lets the window system deliver and the window paint for a while.
void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Closes any message box that opens (none should), and counts them. Not the
// driver's answerer: that brings Qt's test library, which the program never loads.
class BoxCloser : public QObject {
public:
    BoxCloser() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++closed_;
                box->accept();
            }
        });
        timer_.start(10);
    }
    int closed() const { return closed_; }

private:
    QTimer timer_;
    int closed_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace kobrix;
    startAhead();
    beforeApplication();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KOBRIX"));
    setUpApplication();
    const BoxCloser boxes;
    Shell shell({.onEnd = [] {}, .openPrinter = [](std::string_view) { return nullptr; }});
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
    if (boxes.closed() != 0) std::printf("(%d message boxes opened and were closed)\n", boxes.closed());
    return 0;
}
