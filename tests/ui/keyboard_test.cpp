// The screens work from the keyboard alone.

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "shell/shell.h"

namespace kobrix {
namespace {

class Keyboard : public ::testing::Test {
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

TEST_F(Keyboard, FocusStartsAtTheLowestTabPositionAndEnterPresses) {
    EXPECT_EQ(QApplication::focusWidget(), control("START", "Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(shell.top(), shell.screen("LIST"));
    EXPECT_EQ(QApplication::focusWidget(), control("LIST", "Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control("LIST", "Command2"));
    // Space presses too: CEMENT opens.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(shell.top(), shell.screen("CEMENT"));
}

TEST_F(Keyboard, TabGoesRoundTheScreenInItsOrder) {
    shell.show("TEMP");
    EXPECT_EQ(QApplication::focusWidget(), control("TEMP", "Text1"));
    for (const char* next : {"Text2", "COMMAND1", "Command2", "Command3", "Text1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), control("TEMP", next)) << next;
    }
}

}  // namespace
}  // namespace kobrix
