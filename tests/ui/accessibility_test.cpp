// What a screen reader hears: every control named, alike ones told apart,
// results read as text, screens in reading order, the window a frame.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "context_menu.h"
#include "layout/accessible_names.h"
#include "layout/widgets.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "support.h"

namespace kobrix {
namespace {

using test::NoHost;

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face == nullptr ? QString() : face->text(QAccessible::Name);
}

QString accessibleDescription(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face == nullptr ? QString() : face->text(QAccessible::Description);
}

QWidget* widgetOf(const Screen& screen, std::string_view control) { return screen.find(control)->widget; }

TEST(Accessibility, EveryFocusTakerAndResultHasAName) {
    NoHost host;
    for (const ScreenEntry& entry : screenRegistry()) {
        const auto screen = entry.create(host);
        for (const Control& control : screen->controls()) {
            const bool takesFocus = (control.widget->focusPolicy() & Qt::TabFocus) != 0;
            const ControlKind kind = control.row->kind;
            const bool shows = isResultLabel(control) || kind == ControlKind::Image || kind == ControlKind::Picture;
            if (!takesFocus && !shows) continue;
            EXPECT_FALSE(accessibleName(control.widget).trimmed().isEmpty())
                << entry.name << "." << control.row->name << " has no accessible name";
        }
    }
}

TEST(Accessibility, FieldsAndResultsTakeTheCaptionThatNamesThem) {
    NoHost host;
    struct Case {
        std::string_view screen, control;
        const char* name;
    };
    const Case cases[] = {
        {"TEMP", "Text1", "FAHRENHEIT"},
        {"TEMP", "Text2", "CELSIUS"},
        {"TEMP", "COMMAND1", "CONVERT"},
        {"ACME", "Text1", "THREADS PER INCH"},
        {"ACME", "Label12", "HOLE SIZE FOR INTERNAL THREAD  ="},
        // A picture's letters by what they stand for, on the letters and on
        // what they name.
        {"ACME", "Label1", "PITCH P"},
        {"ACME", "Label2", "PITCH P"},
        {"CHECKTHREADS", "Text3", "BEST WIRE SIZE W"},
        {"TRIANGLE", "Label1", "HYPOTENUSE A"},
        {"TRIANGLE", "Text3", "HYPOTENUSE A"},
        {"TRIANGLE", "Text1", "VERTICAL LEG C"},
        {"TRIANGLE", "Label5", "ANGLE A1 OPPOSITE B AT THE TOP CORNER"},
        {"TRIANGLE", "Text5", "ANGLE A2 OPPOSITE C AT THE RIGHT-HAND CORNER IN DEGREES"},
        {"pipe", "Label5", "PITCH DIAMETER AT THE END OF THE PIPE A"},
        {"pipe", "Label2", "NORMAL ENGAGEMENT BY HAND L1"},
        // What a caption alone does not say.
        {"pipe", "Command8", "PIPE SIZE 1/8"},
        {"INCHTOMM", "Frame1", "FROM"},
        {"MMTOINCH", "Frame2", "TO"},
    };
    for (const Case& c : cases) {
        const auto screen = findScreen(c.screen)->create(host);
        EXPECT_EQ(accessibleName(screen->find(c.control)->widget), QString::fromUtf8(c.name))
            << c.screen << "." << c.control;
    }
}

TEST(Accessibility, ControlsThatSoundAlikeAreToldApart) {
    NoHost host;
    struct Case {
        std::string_view screen, control;
        const char* name;  // null: whatever the control's own text is
        const char* description;
    };
    const Case cases[] = {
        // Three parts of one screen, each with its RESET, and sizes that repeat.
        {"CONVERTER", "Command6", "RESET", "circle"},
        {"CONVERTER", "Command5", "RESET", "box"},
        {"CONVERTER", "Command4", "RESET", "drum"},
        {"CONVERTER", "Text1", "DIAMETER IN INCHES", "circle"},
        {"CONVERTER", "Text8", "DIAMETER IN INCHES", "drum"},
        {"CONVERTER", "Text5", "HEIGHT IN INCHES", "box"},
        {"CONVERTER", "Text7", "HEIGHT IN INCHES", "drum"},
        {"CONVERTER", "Label12", "CAPACITY IN GALLONS", "box"},
        {"CONVERTER", "Label21", "CAPACITY IN GALLONS", "drum"},
        // A name that is not shared needs no part.
        {"CONVERTER", "Text4", "WIDTH IN INCHES", ""},
        {"RESIST", "COMBO1", nullptr, "band 1"},
        {"RESIST", "Combo2", nullptr, "band 2"},
        {"RESIST", "Combo3", nullptr, "band 3"},
        {"RESIST", "Combo4", nullptr, "band 4"},
        {"RESIST", "Label5", "colour of band 1", ""},
        {"RESIST", "Label8", "colour of band 4", ""},
        {"INDEX", "Command4", "RESET", "turns"},
        {"INDEX", "Command3", "RESET", "divisions"},
        {"TAPER", "Label21", "INCLUDED ANGLE", "DEGREES"},
        {"TAPER", "Label19", "INCLUDED ANGLE", "SECONDS"},
        // The hole list has a name of its own, not the hole-size caption beside it.
        {"BOLTCIRCLE", "List1", "HOLE CO-ORDINATES", ""},
        {"BOLTCIRCLE", "Text3", "HOLE DIAMETER", ""},
        // A menu button is described by the explanation beside it; a caption of
        // a result beside a button explains nothing.
        {"LIST", "Command1", "BOLT CIRCLE", "X AND Y COORDINATES"},
        {"LIST", "Command17", "BACK", "BACK TO OPENING SCREEN"},
        {"THREAD", "Command1", "ACME THREADS", ""},
        {"INCHTOMM", "Command5", "CONVERT TO KILOMETERS", ""},
    };
    for (const Case& c : cases) {
        const auto screen = findScreen(c.screen)->create(host);
        QWidget* widget = widgetOf(*screen, c.control);
        if (c.name != nullptr) {
            EXPECT_EQ(accessibleName(widget), QString::fromUtf8(c.name)) << c.screen << "." << c.control;
        }
        EXPECT_EQ(accessibleDescription(widget), QString::fromUtf8(c.description)) << c.screen << "." << c.control;
    }

    // On every screen, no two controls a reader lands on sound the same.
    for (const ScreenEntry& entry : screenRegistry()) {
        const auto screen = entry.create(host);
        std::map<std::pair<QString, QString>, std::string_view> heard[2];
        for (const Control& control : screen->controls()) {
            const bool takesFocus = (control.widget->focusPolicy() & Qt::TabFocus) != 0;
            if (!takesFocus && !isResultLabel(control)) continue;
            auto& alike = heard[takesFocus ? 0 : 1];
            const auto said = std::make_pair(accessibleName(control.widget), accessibleDescription(control.widget));
            const auto [it, added] = alike.emplace(said, control.row->name);
            EXPECT_TRUE(added) << entry.name << ": " << control.row->name << " and " << it->second << " are both "
                               << said.first.toStdString() << " / " << said.second.toStdString();
        }
    }
}

TEST(Accessibility, ResultNamesFollowTheUnitsChosen) {
    NoHost host;
    const auto screen = findScreen("INCHTOMM")->create(host);
    QWidget* metric = widgetOf(*screen, "Label2");
    QWidget* american = widgetOf(*screen, "Label4");
    EXPECT_EQ(accessibleName(metric), "MILLIMETERS");
    screen->setChecked("Option5", true);
    EXPECT_EQ(accessibleName(metric), "CENTIMETERS");
    screen->setChecked("Option3", true);
    EXPECT_EQ(accessibleName(american), "YARDS");
    // RESET empties the unit captions: the results keep a name all the same.
    static_cast<QAbstractButton*>(widgetOf(*screen, "Command3"))->click();
    EXPECT_EQ(screen->text("Label1"), "");
    EXPECT_EQ(accessibleName(metric), "CENTIMETERS");
    screen->setChecked("Option6", true);
    EXPECT_EQ(accessibleName(metric), "METERS");
}

TEST(Accessibility, AResultIsReadAsItsTextAndValue) {
    NoHost host;
    const auto screen = findScreen("INCHTOMM")->create(host);
    screen->setText("Text1", "1");
    screen->setChecked("Option5", true);
    static_cast<QAbstractButton*>(widgetOf(*screen, "Command4"))->click();
    // 1 inch is 2.54 cm exactly.
    ASSERT_EQ(screen->text("Label2"), "2.54");
    auto* label = static_cast<QLabel*>(widgetOf(*screen, "Label2"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(face->textInterface(), nullptr);
    ASSERT_NE(face->valueInterface(), nullptr);
    QAccessibleTextInterface* text = face->textInterface();
    EXPECT_EQ(text->characterCount(), 4);
    EXPECT_EQ(text->text(0, text->characterCount()), "2.54");
    EXPECT_EQ(text->text(1, 3), ".5");
    EXPECT_EQ(face->text(QAccessible::Value), "2.54");
    EXPECT_EQ(face->valueInterface()->currentValue().toString(), "2.54");
    EXPECT_EQ(face->text(QAccessible::Description), "") << "the value is no longer told as a description";
    EXPECT_TRUE(face->state().readOnly);

    // A reader selects as the mouse does; the selection can then be copied.
    text->setSelection(0, 2, 4);
    EXPECT_EQ(label->selectedText(), "54");
    int start = -1, end = -1;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(2, 4));
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    EXPECT_EQ(text->text(-5, 99), "2.54") << "offsets beyond the text are held to it";
}

TEST(Accessibility, AResultOffersCopySelectAllAndEveryResult) {
    NoHost host;
    const auto screen = findScreen("INCHTOMM")->create(host);
    auto* result = static_cast<QLabel*>(widgetOf(*screen, "Label2"));
    screen->setText("Label2", "2.54");
    screen->show();
    // A right click's menu, by its entries' captions without their accelerators.
    const auto rightClick = [result] {
        closeContextMenus();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), result->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(result, &click);
        return contextMenuOffers();
    };
    auto offered = rightClick();
    ASSERT_EQ(offered.size(), 3u) << "a menu of Copy, Select All and Copy All Results";
    ASSERT_TRUE(offered.count("Copy") == 1 && offered.count("Select All") == 1 &&
                offered.count("Copy All Results") == 1);
    EXPECT_FALSE(offered["Copy"]->isEnabled()) << "nothing is selected yet";
    offered["Select All"]->trigger();
    EXPECT_EQ(result->selectedText(), "2.54");

    offered = rightClick();
    ASSERT_EQ(offered.count("Copy"), 1u);
    ASSERT_TRUE(offered["Copy"]->isEnabled());
    QGuiApplication::clipboard()->clear();
    offered["Copy"]->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2.54");

    // Every result of the screen, by the unit it is in: inches to millimetres
    // is the pair a new screen has chosen.
    screen->setText("Label4", "0.1");
    offered = rightClick();
    ASSERT_EQ(offered.count("Copy All Results"), 1u);
    offered["Copy All Results"]->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "INCHES: 0.1\nMILLIMETERS: 2.54");
}

TEST(Accessibility, ScreensAreReadTopToBottomThenLeftToRight) {
    Shell shell{{.onEnd = [] {}, .openPrinter = nullptr}};
    shell.start();
    shell.window().show();
    shell.show("LIST");
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(shell.screen("LIST"));
    ASSERT_GE(menu->childCount(), 5);
    QStringList opening;
    for (int i = 0; i < 5; ++i) opening << menu->child(i)->text(QAccessible::Name);
    // The prompt first, then the first row: a button, its explanation, the button beside it.
    EXPECT_EQ(opening, (QStringList{"PLEASE SELECT A TOPIC FROM BELOW.", "BOLT CIRCLE", "X AND Y COORDINATES",
                                    "SINE PLATE", "JO BLOCK VS.ANGLE"}));
    EXPECT_EQ(menu->child(menu->childCount() - 1)->text(QAccessible::Name), "BACK TO OPENING SCREEN");

    // Every screen's tree holds together: each child knows its place and its
    // parent; the lines and rectangles that only divide the screen are left out.
    for (const ScreenEntry& entry : screenRegistry()) {
        shell.show(entry.name);
        Screen* screen = shell.screen(entry.name);
        QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(screen);
        // A form: a reader names it when the focus comes back to it, without
        // reading its loose texts again, as it does for a panel.
        EXPECT_EQ(pane->role(), QAccessible::Form);
        // Called by its title, or what stands for a title that is no name.
        const std::string_view name =
            screen->layout().spokenTitle.empty() ? screen->title() : screen->layout().spokenTitle;
        EXPECT_EQ(pane->text(QAccessible::Name), QString::fromUtf8(name.data(), qsizetype(name.size())));
        std::set<QObject*> listed;
        for (int i = 0; i < pane->childCount(); ++i) {
            QAccessibleInterface* child = pane->child(i);
            ASSERT_NE(child, nullptr) << entry.name << " child " << i;
            EXPECT_EQ(pane->indexOfChild(child), i) << entry.name << " " << child->object()->objectName().toStdString();
            EXPECT_EQ(child->parent()->object(), screen) << entry.name;
            listed.insert(child->object());
        }
        for (const Control& control : screen->controls()) {
            if (control.container != nullptr) continue;
            const bool divides = control.row->kind == ControlKind::Line || control.row->kind == ControlKind::Shape;
            EXPECT_EQ(listed.count(control.widget), divides ? 0u : 1u) << entry.name << "." << control.row->name;
        }
    }

    // Where controls overlap, the one on top is found at a point, as the mouse finds it.
    shell.show("RESIST");
    Screen* resist = shell.screen("RESIST");
    resist->setControlVisible("Label5", true);
    QWidget* band = widgetOf(*resist, "Label5");
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(resist);
    const QPoint centre = band->mapToGlobal(band->rect().center());
    QAccessibleInterface* hit = pane->childAt(centre.x(), centre.y());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->object(), band);
}

TEST(Accessibility, AFieldIsReadAsTheWholeLineItIs) {
    NoHost host;
    const auto screen = findScreen("TEMP")->create(host);
    auto* field = static_cast<QLineEdit*>(widgetOf(*screen, "Text1"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
    ASSERT_EQ(face->role(), QAccessible::EditableText);
    QAccessibleTextInterface* text = face->textInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(face->editableTextInterface(), nullptr);
    // A reader asks for the line at the last character when the caret is at
    // the end, as it is after Tab selects the field.
    for (const QString& typed : {QString("40"), QString("0.0289"), QString("1/2"), QString("1 1/2")}) {
        field->setText(typed);
        int start = -1, end = -1;
        EXPECT_EQ(text->textAtOffset(int(typed.size()) - 1, QAccessible::LineBoundary, &start, &end), typed);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, int(typed.size())));
        EXPECT_EQ(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), typed);
        // At the end itself, answered at once, without a line.
        EXPECT_EQ(text->textAtOffset(int(typed.size()), QAccessible::WordBoundary, &start, &end), "");
        EXPECT_EQ(text->textAtOffset(int(typed.size()), QAccessible::LineBoundary, &start, &end), "");
        field->selectAll();
        text->selection(0, &start, &end);
        EXPECT_EQ(text->text(start, end), typed) << "the selection is the whole text";
    }
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(3, QAccessible::WordBoundary, &start, &end), "1/2");
    EXPECT_EQ(text->textAtOffset(0, QAccessible::WordBoundary, &start, &end), "1 ");
    EXPECT_EQ(text->textBeforeOffset(2, QAccessible::CharBoundary, &start, &end), " ");
    EXPECT_EQ(text->textAfterOffset(0, QAccessible::WordBoundary, &start, &end), "1/2");

    // Edited as a reader edits it.
    face->editableTextInterface()->replaceText(0, 5, "212");
    EXPECT_EQ(field->text(), "212");
    face->editableTextInterface()->deleteText(0, 1);
    EXPECT_EQ(field->text(), "12");
    face->editableTextInterface()->insertText(2, ".5");
    EXPECT_EQ(field->text(), "12.5");
    EXPECT_TRUE(face->state().editable);
}

TEST(Accessibility, AFieldsMenuOffersEveryResult) {
    NoHost host;
    const auto screen = findScreen("TEMP")->create(host);
    screen->show();
    QWidget* field = widgetOf(*screen, "Text2");
    closeContextMenus();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field, &click);
    auto offered = contextMenuOffers();
    ASSERT_EQ(offered.count("Copy All Results"), 1u);
    EXPECT_GT(offered.size(), 4u) << "the usual entries stay";
    screen->setText("Text2", "100");
    QGuiApplication::clipboard()->clear();
    offered["Copy All Results"]->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "CELSIUS: 100");
    closeContextMenus();
}

TEST(Accessibility, TheWindowIsAFrameNamedAfterTheScreenShown) {
    Shell shell{{.onEnd = [] {}, .openPrinter = nullptr}};
    shell.start();
    shell.window().show();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&shell.window());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "KOBRIX");
    shell.show("TEMP");
    EXPECT_EQ(window->text(QAccessible::Name), "TEMPERATURE");
    // The sine plate keeps its caption, and is called what the menu calls it.
    shell.show("SINE");
    EXPECT_EQ(shell.window().windowTitle(), "Form7");
    EXPECT_EQ(window->text(QAccessible::Name), "SINE PLATE");
    shell.show("TEMP");
    EXPECT_EQ(window->text(QAccessible::Name), "TEMPERATURE");
}

}  // namespace
}  // namespace kobrix
