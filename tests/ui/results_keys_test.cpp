// Results and the keyboard: Enter works out a field's result, the arrow keys
// move a scroll bar the way its arrows do, and the results of a screen are
// copied and spoken with their captions.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "layout/announcer.h"
#include "layout/keys.h"
#include "shell/shell.h"
#include "support.h"

namespace kobrix {
namespace {

class ResultsAndKeys : public test::ShownProgram {
protected:
    // Eight holes of 0.5 on a 5-inch circle: 45 degrees apart, and a wall of
    // 5 sin 22.5 - 0.5 = 1.9134 - 0.5 = 1.4134 between neighbours.
    void calculateBoltCircle() {
        shell.show("BOLTCIRCLE");
        // Typed: what the user types is no result to be spoken.
        QTest::keyClicks(control("BOLTCIRCLE", "Text1"), "8");
        QTest::keyClicks(control("BOLTCIRCLE", "Text3"), ".5");
        QTest::keyClicks(control("BOLTCIRCLE", "Text2"), "5");
        control("BOLTCIRCLE", "Text2")->setFocus();
        QTest::keyClick(control("BOLTCIRCLE", "Text2"), Qt::Key_Return);
    }
};

TEST_F(ResultsAndKeys, EnterInAFieldPressesTheButtonOfItsGroup) {
    struct Case {
        std::string_view screen, field;
        Qt::KeyboardModifiers keypad;
        std::string_view pressed;  // empty: no button at all
    };
    const Case cases[] = {
        {"BOLTCIRCLE", "Text3", Qt::NoModifier, "Command1"},  // the screen's one CALCULATE
        {"INDEX", "Text2", Qt::KeypadModifier, "Command2"},
        {"TAPER", "Text2", Qt::NoModifier, "Command1"},
        {"CONVERTER", "Text2", Qt::NoModifier, "Command1"},
        {"CONVERTER", "Text5", Qt::KeypadModifier, "Command2"},
        {"CONVERTER", "Text7", Qt::NoModifier, "Command3"},
        {"CHECKTHREADS", "Text1", Qt::NoModifier, "Command1"},
        {"CHECKTHREADS", "Text4", Qt::NoModifier, "Command2"},
        {"CHECKTHREADS", "Text6", Qt::NoModifier, ""},  // a wire size the screen writes
        {"INCHTOMM", "Text1", Qt::KeypadModifier, "Command4"},
        {"INCHTOMM", "Text2", Qt::NoModifier, "Command5"},
        {"MMTOINCH", "Text1", Qt::NoModifier, "Command3"},
        {"MMTOINCH", "Text2", Qt::NoModifier, "Command6"},
    };
    for (const Case& c : cases) {
        shell.show(c.screen);
        Screen& screen = *shell.screen(c.screen);
        std::map<std::string_view, std::unique_ptr<QSignalSpy>> clicks;
        for (const Control& each : screen.controls()) {
            if (auto* button = qobject_cast<QAbstractButton*>(each.widget)) {
                clicks[each.row->name] = std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
            }
        }
        QWidget* field = control(c.screen, c.field);
        field->setFocus();
        const Qt::Key key = c.keypad == Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return;
        // Messages of empty fields are not what is tested here.
        (void)test::messagesDuring([&] { QTest::keyClick(field, key, c.keypad); });
        for (const auto& [name, spy] : clicks) {
            EXPECT_EQ(spy->count(), name == c.pressed ? 1 : 0) << c.screen << "." << c.field << ": " << name;
        }
        if (shell.top() != &screen) shell.show(c.screen);
    }
}

TEST_F(ResultsAndKeys, ArrowKeysMoveAHorizontalBarAsItsArrowsDo) {
    for (std::string_view screen : {"SINE", "INDEX"}) {
        shell.show(screen);
        auto* bar = static_cast<QScrollBar*>(control(screen, "HScroll1"));
        bar->setFocus();
        (void)test::messagesDuring([bar] { bar->setValue(5); });
        const std::pair<Qt::Key, int> steps[] = {
            {Qt::Key_Right, 6}, {Qt::Key_Up, 7}, {Qt::Key_Left, 6}, {Qt::Key_Down, 5}};
        for (const auto& step : steps) {
            const Qt::Key key = step.first;
            // The dividing head works out its plate with every move; its empty fields answer with a message.
            (void)test::messagesDuring([&] { QTest::keyClick(bar, key); });
            EXPECT_EQ(bar->value(), step.second) << screen << " key " << key;
        }
    }
}

TEST_F(ResultsAndKeys, APressSpeaksItsResultsOnceInReadingOrderWithoutTakingTheFocus) {
    calculateBoltCircle();
    EXPECT_EQ(QApplication::focusWidget(), control("BOLTCIRCLE", "Text2"));
    QCoreApplication::processEvents();
    // The holes come after the other results, their blanks as one.
    const QString spoken =
        "NUMBER OF DEGREES BETWEEN HOLES 45, WALL THICKNESS 1.4134, HOLE #1 X = 0 Y = 2.5, "
        "HOLE #2 X = 1.7678 Y = 1.7678, HOLE #3 X = 2.5 Y = 0, HOLE #4 X = 1.7678 Y = -1.7678, "
        "HOLE #5 X = 0 Y = -2.5, HOLE #6 X = -1.7678 Y = -1.7678, HOLE #7 X = -2.5 Y = 0, HOLE #8 X = -1.7678 Y = "
        "1.7678";
    EXPECT_EQ(Announcer::of(&shell.window()).lastSpoken(), spoken);
    // The same press again says it all again, though nothing changed.
    Announcer::of(&shell.window()).say("between");
    QCoreApplication::processEvents();
    QTest::keyClick(control("BOLTCIRCLE", "Text2"), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Announcer::of(&shell.window()).lastSpoken(), spoken);
}

TEST_F(ResultsAndKeys, AListOfMoreThanTwelveLinesIsSpokenToTheTwelfthAndCounted) {
    shell.show("BOLTCIRCLE");
    QTest::keyClicks(control("BOLTCIRCLE", "Text1"), "20");
    QTest::keyClicks(control("BOLTCIRCLE", "Text2"), "10");
    QTest::keyClicks(control("BOLTCIRCLE", "Text3"), ".5");
    QTest::keyClick(control("BOLTCIRCLE", "Text3"), Qt::Key_Return);
    QCoreApplication::processEvents();
    const QStringList spoken = Announcer::of(&shell.window()).lastSpoken().split(", ");
    ASSERT_EQ(spoken.size(), 2 + 12 + 1);
    EXPECT_TRUE(spoken[2].startsWith("HOLE #1 X = ")) << spoken[2].toStdString();
    EXPECT_TRUE(spoken[13].startsWith("HOLE #12 X = ")) << spoken[13].toStdString();
    EXPECT_EQ(spoken.back(), "AND 8 MORE IN THE LIST");
}

TEST_F(ResultsAndKeys, AFieldAPressWritesIsSpokenAsAResult) {
    shell.show("TEMP");
    // 212 degrees Fahrenheit: water boils, at 100 Celsius.
    QTest::keyClicks(control("TEMP", "Text1"), "212");
    QTest::keyClick(control("TEMP", "Text1"), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Announcer::of(&shell.window()).lastSpoken(), "CELSIUS 100");
}

TEST_F(ResultsAndKeys, ABarSpeaksItsOwnValueAndTheNumberUnderItIsNotSaidAgain) {
    shell.show("SINE");
    auto* bar = static_cast<QScrollBar*>(control("SINE", "HScroll1"));
    bar->setFocus();
    Announcer::of(&shell.window()).say("before");
    QCoreApplication::processEvents();
    QTest::keyClick(bar, Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(shell.screen("SINE")->text("Label2"), "1");
    EXPECT_EQ(Announcer::of(&shell.window()).lastSpoken(), "before");
}

TEST_F(ResultsAndKeys, CopyAllResultsCopiesLabelsWrittenFieldsAndListLines) {
    struct Case {
        std::string_view screen;
        std::vector<std::pair<std::string_view, const char*>> typed;
        const char* copied;
        const char* heard;
    };
    const Case cases[] = {
        // The holes after the step and the wall.
        {"BOLTCIRCLE",
         {{"Text1", "4"}, {"Text2", "10"}, {"Text3", ".5"}},
         "NUMBER OF DEGREES BETWEEN HOLES: 90\nWALL THICKNESS: 6.5711\nHOLE #1   X =  0   Y   =   5\n"
         "HOLE #2   X =  5   Y   =   0\nHOLE #3   X =  0   Y   =   -5\nHOLE #4   X =  -5   Y   =   0",
         "COPIED 6 RESULTS"},
        // A field the press writes is a result; the one typed is not.
        {"TEMP", {{"Text1", "212"}}, "CELSIUS: 100", "COPIED 1 RESULTS"},
        // The fields the press wrote, by what they stand for; the legs typed are no results.
        {"TRIANGLE",
         {{"Text1", "3"}, {"Text2", "4"}},
         "HYPOTENUSE A: 5\n"
         "ANGLE A1 OPPOSITE B AT THE TOP CORNER IN DEGREES: 53.1299999999952\n"
         "ANGLE A2 OPPOSITE C AT THE RIGHT-HAND CORNER IN DEGREES: 36.8700000000048",
         "COPIED 3 RESULTS"},
        // Captions that end in "=" leave it on the screen.
        {"ACME",
         {{"Text1", "4"}, {"Text2", "1"}},
         "PITCH P: 0.25\nDEPTH D: 0.135\nROOT FLAT W: 0.0875\nCREST FLAT F: 0.0927\n"
         "HOLE SIZE FOR INTERNAL THREAD: 0.75",
         "COPIED 5 RESULTS"},
    };
    for (const Case& c : cases) {
        shell.show(c.screen);
        QWidget* last = nullptr;
        for (const auto& [field, text] : c.typed) {
            last = control(c.screen, field);
            QTest::keyClicks(last, QString::fromLatin1(text));
        }
        QTest::keyClick(last, Qt::Key_Return);
        QCoreApplication::processEvents();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(last, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(c.copied)) << c.screen;
        EXPECT_EQ(Announcer::of(&shell.window()).lastSpoken(), QString::fromLatin1(c.heard)) << c.screen;
    }
    // Typed over, a written field is the user's again.
    QTest::keyClicks(control("TEMP", "Text2"), "5");
    copyAllResults(control("TEMP", "Text2"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Announcer::of(&shell.window()).lastSpoken(), "COPIED 0 RESULTS");
}

TEST_F(ResultsAndKeys, DoubleClickSelectsTheWholeNumber) {
    calculateBoltCircle();
    auto* wall = static_cast<QLabel*>(control("BOLTCIRCLE", "Label7"));
    QTest::mouseDClick(wall, Qt::LeftButton, Qt::NoModifier, QPoint(wall->width() - 4, wall->height() / 2));
    EXPECT_EQ(wall->selectedText(), "1.4134");
}

}  // namespace
}  // namespace kobrix
