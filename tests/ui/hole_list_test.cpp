// The bolt circle's hole list goes to other programs through the clipboard,
// a line or the whole list at a time.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "context_menu.h"
#include "shell/menus.h"
#include "shell/shell.h"

namespace kobrix {
namespace {

// Four holes on a 10-inch circle from 0 degrees, worked by hand: at 0, 90,
// 180 and 270 degrees from +Y towards +X.
const QStringList kHoles = {
    "HOLE #1   X =  0   Y   =   5",
    "HOLE #2   X =  5   Y   =   0",
    "HOLE #3   X =  0   Y   =   -5",
    "HOLE #4   X =  -5   Y   =   0",
};

class HoleList : public ::testing::Test {
protected:
    void SetUp() override {
        shell.start();
        openThroughMenus(shell, "BOLTCIRCLE");
        shell.window().show();
        shell.window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shell.window()));
        list = qobject_cast<QAbstractItemView*>(widget("List1"));
        ASSERT_NE(list, nullptr);
        QGuiApplication::clipboard()->setText(QStringLiteral("left from before"));
    }

    QWidget* widget(std::string_view control) { return shell.screen("BOLTCIRCLE")->find(control)->widget; }

    void calculate() {
        for (const auto& [field, text] : {std::pair{"Text1", "4"}, {"Text2", "10"}, {"Text3", "0.5"}}) {
            QTest::mouseClick(widget(field), Qt::LeftButton);
            QTest::keyClicks(widget(field), QString::fromLatin1(text));
        }
        QTest::mouseClick(widget("Command1"), Qt::LeftButton);
    }

    QPoint onLine(int row) const { return list->visualRect(list->model()->index(row, 0)).center(); }
    void clickLine(int row, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, onLine(row));
    }
    void press(QKeySequence::StandardKey key) {
        const QKeyCombination combination = QKeySequence(key)[0];
        QTest::keyClick(list, combination.key(), combination.keyboardModifiers());
    }

    // A right click on a line (or the list's blank when `row` is -1): the
    // menu's entries by their captions, without their accelerators.
    std::map<QString, QAction*> rightClick(int row) {
        closeContextMenus();
        const QPoint at = row < 0 ? QPoint(2, list->viewport()->height() - 2) : onLine(row);
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &click);
        QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, at);
        return contextMenuOffers();
    }
    void TearDown() override { closeContextMenus(); }

    static QString clipboard() { return QGuiApplication::clipboard()->text(); }

    Shell shell{{.onEnd = [] {}, .openPrinter = nullptr}};
    QAbstractItemView* list = nullptr;
};

TEST_F(HoleList, CtrlCCopiesTheLinePickedAndCtrlAEveryLine) {
    calculate();
    clickLine(1);
    press(QKeySequence::Copy);
    EXPECT_EQ(clipboard(), kHoles[1]);
    press(QKeySequence::SelectAll);
    press(QKeySequence::Copy);
    EXPECT_EQ(clipboard(), kHoles.join('\n'));
    // A plain click picks one line again.
    clickLine(3);
    press(QKeySequence::Copy);
    EXPECT_EQ(clipboard(), kHoles[3]);
    // Lines picked out of order are copied in the list's order.
    clickLine(0, Qt::ControlModifier);
    press(QKeySequence::Copy);
    EXPECT_EQ(clipboard(), kHoles[0] + '\n' + kHoles[3]);
}

TEST_F(HoleList, ItsMenuCopiesThePickedLinesOrTheWholeList) {
    auto offered = rightClick(-1);
    ASSERT_EQ(offered.size(), 3u) << "a menu of Copy and Copy All, and Show the Working";
    ASSERT_TRUE(offered.count("Copy") == 1 && offered.count("Copy All") == 1 && offered.count("Show the Working") == 1);
    EXPECT_FALSE(offered["Copy"]->isEnabled()) << "no holes listed yet";
    EXPECT_FALSE(offered["Copy All"]->isEnabled()) << "no holes listed yet";

    calculate();
    offered = rightClick(2);
    ASSERT_EQ(offered.count("Copy"), 1u);
    ASSERT_TRUE(offered["Copy"]->isEnabled());
    offered["Copy"]->trigger();
    EXPECT_EQ(clipboard(), kHoles[2]);

    offered = rightClick(2);
    ASSERT_EQ(offered.count("Copy All"), 1u);
    offered["Copy All"]->trigger();
    EXPECT_EQ(clipboard(), kHoles.join('\n'));

    // A right click on a line of the selection keeps the selection.
    press(QKeySequence::SelectAll);
    offered = rightClick(1);
    ASSERT_EQ(offered.count("Copy"), 1u);
    offered["Copy"]->trigger();
    EXPECT_EQ(clipboard(), kHoles.join('\n'));
}

TEST_F(HoleList, TheFocusComesOntoTheFirstHoleSoThatDownGoesToTheSecond) {
    calculate();
    list->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(list->currentIndex().row(), 0);
    ASSERT_EQ(list->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(list->selectionModel()->selectedRows().front().row(), 0) << "the line a reader says on the focus";
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex().row(), 1);
    // Coming back, the list is where it was left.
    widget("Text1")->setFocus(Qt::TabFocusReason);
    list->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(list->currentIndex().row(), 1);
}

TEST_F(HoleList, AnEmptyListCopiesNothing) {
    QTest::mouseClick(widget("Command2"), Qt::LeftButton);  // RESET
    list->setFocus(Qt::OtherFocusReason);
    press(QKeySequence::SelectAll);
    press(QKeySequence::Copy);
    EXPECT_EQ(clipboard(), "left from before");
}

}  // namespace
}  // namespace kobrix
