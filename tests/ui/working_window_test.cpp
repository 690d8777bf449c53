// The working window: F1 opens it beside the main window and closes it,
// it follows the screen shown and its presses, copies as plain text, and
// every field and result offers it.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context_menu.h"
#include "driver/driver.h"
#include "shell/shell.h"
#include "shell/working_window.h"
#include "shell/workings.h"

namespace kobrix {
namespace {

// One window pointer, taken after F1, serves the whole test, so the shell has to keep the same
// WorkingWindow object alive across a change of screen and a close by Escape.
TEST(WorkingWindow, FollowsTheScreenAndItsPressesAndLeavesTheMainWindowAlone) {
    Shell shell{{.onEnd = [] {}, .openPrinter = nullptr}};
    shell.start();
    shell.show("BOLTCIRCLE");
    shell.window().show();
    QApplication::setActiveWindow(&shell.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shell.window()));
    // Taken once the window is active, so that its placement on being shown is over and any later
    // difference comes from F1.
    const QRect main = shell.window().geometry();
    EXPECT_EQ(shell.workingWindow(), nullptr);  // nothing built before the first F1

    QTest::keyClick(&shell.window(), Qt::Key_F1);
    WorkingWindow* window = shell.workingWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "WORKING - BOLT CIRCLE");
    EXPECT_TRUE(window->plainText().contains("S = 360 / N"));
    EXPECT_EQ(shell.window().geometry(), main);

    Screen& screen = *shell.screen("BOLTCIRCLE");
    screen.setText("Text1", "6");
    screen.setText("Text2", "4");
    screen.setText("Text3", "0.5");
    EXPECT_EQ(driver::press(screen, *screen.find("Command1"), "CALCULATE"), std::nullopt);
    // Nothing here calls follow() after the press: the shell itself has to refresh the open
    // window. The expected value is read back from Label7, so the check holds whatever rounding
    // the calculation applies.
    EXPECT_TRUE(
        window->plainText().contains("  WALL THICKNESS shows " + QString::fromStdString(screen.text("Label7"))));
    // workingText ends with a line break that plainText leaves off, so one is added before
    // comparing.
    EXPECT_EQ(window->plainText().toStdString() + '\n', workingText(screen));

    // The desktop gives the new window the keyboard.
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), window->plainText());

    shell.show("TEMP");
    EXPECT_EQ(window->windowTitle(), "WORKING - TEMPERATURE");
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());

    // Pictures to look at: KOBRIX_WORKING_PICTURES=DIR.
    if (const QByteArray folder = qgetenv("KOBRIX_WORKING_PICTURES"); !folder.isEmpty()) {
        shell.show("BOLTCIRCLE");
        shell.openWorking();
        // The file name carries the size, for example working-640x461.png. The folder must already
        // exist, because save does not create it.
        for (const QSize size : {QSize(640, 461), QSize(1920, 1061)}) {
            shell.window().resize(size);
            window->follow();
            // Comes after follow(), so the picture has exactly the size in its name.
            window->resize(size);
            window->grab().save(
                QDir(QString::fromUtf8(folder))
                    .filePath(QStringLiteral("working-%1x%2.png").arg(size.width()).arg(size.height())));
        }
    }
}

// A printer that keeps what it is given.
class KeptLines : public LinePrinter {
public:
    explicit KeptLines(std::vector<std::string>& lines) : lines_(lines) {}
    // Copies the text, since a string_view may point at a buffer that is gone by the time the test
    // compares.
    void printLine(std::string_view text) override { lines_.emplace_back(text); }
    std::string_view endDocument() override { return {}; }

private:
    // Owned by the test and filled through this reference, so the lines can still be read after
    // the printer is destroyed; the vector must outlive it.
    std::vector<std::string>& lines_;
};

TEST(WorkingWindow, PrintsWhatItShowsThroughTheProgramsPrinter) {
    // Declared before the shell, and so destroyed after it: the openPrinter callback holds both
    // variables by reference.
    std::vector<std::string> printed;
    std::string document;
    Shell shell{{.onEnd = [] {},
                 .openPrinter = [&](std::string_view name) -> OpenedPrinter {
                     document = name;
                     return std::unique_ptr<LinePrinter>(std::make_unique<KeptLines>(printed));
                 }}};
    shell.start();
    shell.show("TEMP");
    shell.openWorking();
    auto* print = shell.workingWindow()->findChild<QAbstractButton*>("print");
    ASSERT_NE(print, nullptr);
    print->click();
    EXPECT_EQ(document, "KOBRIX - WORKING - TEMPERATURE");
    // split keeps empty parts, so a blank line in the window must also reach the printer as a line
    // of its own: "A\n\nB" gives three entries.
    QStringList want = shell.workingWindow()->plainText().split('\n');
    // The heading is printed as the first line without the "KOBRIX - " that the document name
    // carries.
    want.prepend("WORKING - TEMPERATURE");
    QStringList got;
    for (const std::string& line : printed) got.append(QString::fromStdString(line));
    EXPECT_EQ(got, want);
}

TEST(WorkingWindow, EveryFieldAndResultOffersIt) {
    Shell shell{{.onEnd = [] {}, .openPrinter = nullptr}};
    shell.start();
    shell.show("BOLTCIRCLE");
    shell.window().show();
    Screen& screen = *shell.screen("BOLTCIRCLE");
    for (const char* control : {"Text1", "Label7", "List1"}) {
        QWidget* widget = screen.find(control)->widget;
        // A list takes its clicks in its viewport.
        if (auto* list = qobject_cast<QAbstractScrollArea*>(widget)) widget = list->viewport();
        // Clears the menu left by the previous pass, so the offers read below belong to this
        // control alone.
        closeContextMenus();
        // Built after the switch to the viewport, so that the local and global positions name the
        // same point of the widget that receives the event.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(widget, &click);
        const auto offers = contextMenuOffers();
        ASSERT_TRUE(offers.contains("Show the Working")) << control;
        offers.at("Show the Working")->trigger();
        ASSERT_NE(shell.workingWindow(), nullptr);
        EXPECT_TRUE(shell.workingWindow()->isVisible()) << control;
        // Closed on each pass; otherwise the visibility check for the next control would pass on a
        // window left open by this one.
        shell.workingWindow()->close();
    }
    closeContextMenus();
}

}  // namespace
}  // namespace kobrix
