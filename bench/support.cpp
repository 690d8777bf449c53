#include "support.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "driver/driver.h"

namespace kobrix::bench {

namespace {
int shown = 0;
}  // namespace

void watchForMessages() {
    // Lives as long as the program: every box of every benchmark is answered.
    static const auto answerer = [] {
        auto boxes = std::make_unique<driver::BoxAnswerer>([](const std::string&) { ++shown; });
        boxes->start();
        return boxes;
    }();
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
