#pragma once

// What the window tests share: a host for screens built on their own, and the
// message boxes a test expects, answered with their OK. A box no test expected
// fails the test that was running; so does a box that is not the program's.

#include <QMessageBox>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"
#include "layout/screen.h"

// A text as a failed expectation shows it: the letters, not QString's UTF-16
// units one by one. (Found by argument-dependent lookup, so it lives beside
// QString.)
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace kobrix::test {

// Shows nothing, ends nothing and has no printer.
class NoHost : public ScreenHost {
public:
    void show(std::string_view) override {}
    void hide(std::string_view) override {}
    void endProgram() override {}
    OpenedPrinter openPrinter(std::string_view) override { return nullptr; }
};

// The texts of the message boxes that open while `action` runs, in order;
// `inspect`, when given, sees each box while it is still up.
std::vector<std::string> messagesDuring(const std::function<void()>& action,
                                        const std::function<void(const QMessageBox&)>& inspect = {});

// What answers the boxes, for the driver's clicks that need to know whether a
// box came up.
const driver::BoxAnswerer& boxes();

}  // namespace kobrix::test
