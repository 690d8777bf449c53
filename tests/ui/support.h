#pragma once

// What the window tests share: a host for screens built on their own, and the
// message boxes a test expects, answered with their OK. A box no test expected
// fails the test that was running; so does a box that is not the program's.

#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"
#include "layout/screen.h"
#include "shell/shell.h"

// A text as a failed expectation shows it: the letters, not QString's UTF-16
// units one by one. (Found by argument-dependent lookup, so it lives beside
// QString.)
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace kobrix::test {

// The program's window shown and active, with START on top, as a user meets
// it; `ended` once the program would end.
class ShownProgram : public ::testing::Test {
protected:
    void SetUp() override {
        shell.start();
        shell.window().show();
        shell.window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shell.window()));
    }
    QWidget* control(std::string_view screen, std::string_view name) {
        return shell.screen(screen)->find(name)->widget;
    }

    bool ended = false;
    Shell shell{{.onEnd = [this] { ended = true; }, .openPrinter = nullptr}};
};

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
