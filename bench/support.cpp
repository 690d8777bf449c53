#include "support.h"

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

}  // namespace kobrix::bench
