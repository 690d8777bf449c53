// The screens work from the keyboard alone.

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "shell/shell.h"
#include "support.h"

namespace kobrix {
namespace {

using Keyboard = test::ShownProgram;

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

TEST_F(Keyboard, AScreenOpensOnItsFirstEntryInTabOrder) {
    struct Case {
        std::string_view screen, focused;
    };
    const Case cases[] = {
        {"INDEX", "Text1"},      // not EXIT, where the tab order starts
        {"SINE", "Text1"},       // not BACK TO MAIN MENU
        {"INCHTOMM", "Text1"},   // a field before the options
        {"RESIST", "COMBO1"},    // a colour box
        {"THREAD", "Command1"},  // no entry: the first button
    };
    for (const Case& c : cases) {
        shell.show(c.screen);
        EXPECT_EQ(QApplication::focusWidget(), control(c.screen, c.focused)) << c.screen;
    }
}

TEST_F(Keyboard, TabGoesRoundTheScreenInItsOrder) {
    shell.show("TEMP");
    EXPECT_EQ(QApplication::focusWidget(), control("TEMP", "Text1"));
    for (const char* next : {"Text2", "COMMAND1", "Command2", "Command3", "Text1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), control("TEMP", next)) << next;
    }
}

TEST_F(Keyboard, CtrlQEndsTheProgramAsExitDoes) {
    shell.show("TEMP");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(ended);
}

// The control as drawn, with the focus elsewhere on its screen and then on it.
std::pair<QImage, QImage> drawnWithoutAndWithFocus(Shell& shell, std::string_view screen, std::string_view name) {
    shell.show(screen);
    Screen* shown = shell.screen(screen);
    QWidget* widget = shown->find(name)->widget;
    for (const Control* other : shown->tabOrder()) {
        if (other->widget != widget) {
            other->widget->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    const QImage without = widget->grab().toImage();
    widget->setFocus(Qt::TabFocusReason);
    const QImage with = widget->grab().toImage();
    return {without, with};
}

// The smallest rectangle holding every pixel that differs.
QRect changedArea(const QImage& before, const QImage& after) {
    QRect changed;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) != before.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

TEST_F(Keyboard, TheFocusIsSeenOnEveryKindOfControl) {
    struct Case {
        std::string_view screen, control;
    };
    const Case cases[] = {
        {"START", "Command4"},    // button
        {"TEMP", "Text1"},        // field
        {"INCHTOMM", "Option2"},  // option
        {"RESIST", "Combo2"},     // combo box
        {"INDEX", "HScroll1"},    // scroll bar
        {"BOLTCIRCLE", "List1"},  // list, empty
    };
    for (const Case& c : cases) {
        const auto [without, with] = drawnWithoutAndWithFocus(shell, c.screen, c.control);
        ASSERT_EQ(without.size(), with.size()) << c.screen << "." << c.control;
        const QRect marked = changedArea(without, with);
        // A frame, not only a field's caret, which is a single upright line.
        EXPECT_TRUE(marked.width() >= 8 && marked.height() >= 8)
            << c.screen << "." << c.control << " shows its focus only in " << marked.width() << " x " << marked.height()
            << " pixels";
    }
}

TEST_F(Keyboard, AButtonsFocusMarkLiesInsideItsBevelAtTheWindowsScale) {
    // Twice the design size: the mark's dots and its inset are twice as large too.
    shell.window().resize(1280, 960);
    const auto [without, with] = drawnWithoutAndWithFocus(shell, "START", "Command4");
    ASSERT_EQ(without.size(), with.size());
    const QRect marked = changedArea(without, with);
    ASSERT_FALSE(marked.isEmpty());
    // The bevel's two pixels and one more, doubled, on every side.
    EXPECT_EQ(marked, QRect(QPoint(6, 6), with.rect().bottomRight() - QPoint(6, 6)));
    const auto differs = [&without = without, &with = with](int x, int y) {
        return with.pixel(x, y) != without.pixel(x, y);
    };
    const int x = marked.left(), y = marked.top();
    // A dot is two pixels square, then a gap of two.
    EXPECT_TRUE(differs(x, y) && differs(x + 1, y) && differs(x, y + 1) && differs(x + 1, y + 1));
    EXPECT_FALSE(differs(x + 2, y) || differs(x + 3, y));
    EXPECT_TRUE(differs(x + 4, y));
}

}  // namespace
}  // namespace kobrix
