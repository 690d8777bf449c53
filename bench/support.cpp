#include "support.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <fstream>
#include <string>

namespace kobrix::bench {

namespace {
int shown = 0;
}  // namespace

void watchForMessages() {
    auto* watcher = new QTimer(qApp);
    watcher->setInterval(0);
    QObject::connect(watcher, &QTimer::timeout, watcher, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++shown;
            modal->close();
        }
    });
    watcher->start();
}

int messagesShown() { return shown; }

double peakMib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

}  // namespace kobrix::bench
