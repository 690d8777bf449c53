// The bolt circle's list of holes: its entries, choosing one with the mouse
// or the keys, copying it, and what a screen reader finds in it.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "layout/widgets.h"
#include "shell/shell.h"

namespace kobrix {
namespace {

class HoleListEntries : public ::testing::Test {
protected:
    void SetUp() override {
        shell.window().resize(640, 480);
        shell.show("BOLTCIRCLE");
        shell.window().show();
        shell.window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shell.window()));
        screen = shell.screen("BOLTCIRCLE");
        list = qobject_cast<ListBox*>(screen->find("List1")->widget);
        ASSERT_NE(list, nullptr);
    }
    // Four holes on a 10 inch circle, the first at the top: a quarter turn apart.
    void calculateFourHoles() {
        screen->setText("Text1", "4");
        screen->setText("Text2", "10");
        screen->setText("Text3", "1");
        clickOn("Command1");
    }
    void clickOn(std::string_view button) { QTest::mouseClick(screen->find(button)->widget, Qt::LeftButton); }
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i) out.push_back(list->itemText(i).toStdString());
        return out;
    }

    Shell shell{{.onEnd = [] {}, .openPrinter = nullptr}};
    Screen* screen = nullptr;
    ListBox* list = nullptr;
};

const std::vector<std::string> kFourHoles = {
    "HOLE #1   X =  0   Y   =   5",
    "HOLE #2   X =  5   Y   =   0",
    "HOLE #3   X =  0   Y   =   -5",
    "HOLE #4   X =  -5   Y   =   0",
};

TEST_F(HoleListEntries, CalculateListsTheHolesInOrderAndResetEmptiesIt) {
    calculateFourHoles();
    EXPECT_EQ(entries(), kFourHoles);
    EXPECT_EQ(screen->text("List1"), "");  // nothing chosen yet
    clickOn("Command2");
    EXPECT_EQ(list->count(), 0);
}

TEST_F(HoleListEntries, AnEntryChosenByMouseOrKeysIsTheListsTextAndCopies) {
    calculateFourHoles();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 0)).center());
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(screen->text("List1"), kFourHoles[2]);

    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(screen->text("List1"), kFourHoles[3]);
    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(screen->text("List1"), kFourHoles[0]);
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 1);

    QApplication::clipboard()->clear();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), kFourHoles[0]);
}

TEST_F(HoleListEntries, AScreenReaderFindsAListOfTheEntries) {
    calculateFourHoles();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::List);
    ASSERT_EQ(face->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* entry = face->child(i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text(QAccessible::Name).toStdString(), kFourHoles[i]) << i;
    }
}

// A long list's scroll bar has the checkered trough of every scroll bar, on
// the screen's colour, not the list's white.
TEST_F(HoleListEntries, ItsScrollBarLooksAsTheScreensOwnDo) {
    screen->setText("Text1", "40");
    screen->setText("Text2", "10");
    screen->setText("Text3", "1");
    clickOn("Command1");
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }));
    const QImage picture = bar->grab().toImage();
    // The thumb is at the top: below the middle lies trough.
    std::set<QRgb> colours;
    for (int y = picture.height() * 6 / 10; y < picture.height() * 8 / 10; ++y) {
        for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y) & 0xFFFFFF);
    }
    const QRgb ground = screen->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    EXPECT_TRUE(colours.contains(ground)) << std::hex << ground;
    EXPECT_TRUE(colours.contains(0xFFFFFF));
}

}  // namespace
}  // namespace kobrix
