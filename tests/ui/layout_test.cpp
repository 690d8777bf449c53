// Every screen's table as data, and the loader applying rows to real widgets.

#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>

#include "layout/look.h"
#include "layout/screen.h"
#include "shell/application.h"
#include "shell/registry.h"
#include "support.h"

namespace kobrix {
namespace {

using test::NoHost;

// What a table's own checks cannot see while it is compiled: the registry
// that leads to it, and the screen built from it. (Codes, names, tab
// positions, frames, pictures, notes and parts stop the build when wrong: see
// tests/layout/table_codes.cpp.)
TEST(ScreenTables, EachScreenIsBuiltFromTheTableOfItsName) {
    NoHost host;
    for (const ScreenEntry& entry : screenRegistry()) {
        const auto screen = entry.create(host);
        const ScreenLayout& layout = screen->layout();
        // The table the menus read their ways from is the one the screen is built from.
        EXPECT_EQ(&entry.layout(), &layout) << entry.name;
        EXPECT_EQ(layout.name, entry.name);
        EXPECT_EQ(screen->name(), entry.name);
        for (const ControlRow& row : layout.rows) {
            const Control* control = screen->find(row.name);
            ASSERT_NE(control, nullptr) << entry.name << "." << row.name;
            EXPECT_EQ(control->row, &row) << entry.name << "." << row.name;
            ASSERT_NE(control->widget, nullptr) << entry.name << "." << row.name;
            EXPECT_EQ(control->widget->objectName().toStdString(), row.name) << entry.name;
            // A control in a frame lies in that frame's widget.
            if (!control->look.container.empty()) {
                ASSERT_NE(control->container, nullptr) << entry.name << "." << row.name;
                EXPECT_EQ(control->widget->parentWidget(), control->container->widget) << entry.name << "." << row.name;
            }
        }
    }
}

using enum ControlKind;

// One of every kind the screens use.
constexpr ControlRow kFixtureRows[] = {
    {"Label1", Label, {120, 120, 1500, 255}, 5, "", "Y, c", "CAPTION"},
    {"Label2", Label, {1800, 120, 165, 360}, 6, "12 b", "W, +", ""},
    {"Label3", Label, {1800, 600, 1215, 255}, 7, "9.75 b", "W, wrap, +", ""},
    {"Shape1", Shape, {100, 100, 3000, 1000}, -1, "", "rectangle, border #FFFF00, border width 3"},
    {"Option2", Option, {120, 840, 1455, 495}, 2, "9.75 b", "text #FFFF00, back #004040, in Frame1", "FEET"},
    {"Frame1", Frame, {3000, 1080, 2295, 2415}, 9, "", "back #004040", ""},
    {"Option1",
     Option,
     {120, 240, 1575, 375},
     1,
     "9.75 b",
     "text #FFFF00, back #004040, in Frame1, selected",
     "INCHES"},
    {"Text1", Field, {360, 1920, 1215, 495}, 0, "13.5 b", "c", "40"},
    {"Combo1", Combo, {360, 2600, 2175, 300}, 3, "", "", "black"},
    {"HScroll1", HScroll, {120, 3960, 4095, 255}, 4, "", "min 1, max 100, large step 10, value 1"},
    {"Line1", Line, {4294964776, 4320, 4320, 4320}, -1, "", "colour #FFFF00, width 4"},
    {"Label4", Label, {6000, 120, 1215, 495}, 8, "9.75 b", "Y, c", "HOURS WORKED AT TIME AND A HALF"},
    {"Label5", Label, {6000, 840, 600, 375}, 10, "13.5 b", "Y, r", "MAX. W ="},
    {"Label6", Label, {6000, 1440, 600, 375}, 11, "13.5 b", "W", "0.666666666666667"},
    {"Line2", Line, {7860, 1920, 7860, 2640}, -1, "", "colour #FFFF00, width 2"},
    {"Label7", Label, {6000, 2040, 1800, 375}, 12, "9.75 b", "Y", "RESISTANCE IN OHMS"},
};

constexpr ScreenLayout kFixture{"FIXTURE", "FIXTURE", "#004040", "12 b", kFixtureRows};

class Loader : public ::testing::Test {
protected:
    NoHost host;
    Screen screen{kFixture, host};
    QWidget* widget(std::string_view name) { return screen.find(name)->widget; }
};

TEST_F(Loader, PlacesRowsInPixelsOfFifteenTwips) {
    EXPECT_EQ(widget("Text1")->geometry(), QRect(24, 128, 81, 33));
    // A control in a frame lies relative to the frame, and moves with it.
    EXPECT_EQ(widget("Option2")->parentWidget(), widget("Frame1"));
    EXPECT_EQ(widget("Option2")->pos(), QPoint(8, 56));
    screen.place({2.0, 10});
    EXPECT_EQ(widget("Frame1")->pos(), QPoint(10 + 400, 144));
    EXPECT_EQ(widget("Option2")->pos(), QPoint(16, 112));
    EXPECT_EQ(QFontInfo(widget("Text1")->font()).pixelSize(), 36);  // 13.5 points at twice the size
}

TEST_F(Loader, AppliesTypeAndLook) {
    const QFont field = widget("Text1")->font();
    EXPECT_EQ(QFontInfo(field).pixelSize(), 18);
    EXPECT_TRUE(field.bold());
    // No type of its own: the screen's.
    EXPECT_EQ(QFontInfo(widget("Combo1")->font()).pixelSize(), 16);
    auto* caption = static_cast<QLabel*>(widget("Label1"));
    EXPECT_FALSE(caption->autoFillBackground());
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(0xFFFF00));
    EXPECT_TRUE(caption->alignment() & Qt::AlignHCenter);
    auto* result = static_cast<QLabel*>(widget("Label2"));
    EXPECT_TRUE(result->autoFillBackground());
    EXPECT_EQ(result->palette().color(QPalette::Window), QColor(0xFFFFFF));
    EXPECT_TRUE(static_cast<QRadioButton*>(widget("Option1"))->isChecked());
    EXPECT_FALSE(static_cast<QRadioButton*>(widget("Option2"))->isChecked());
    auto* bar = static_cast<QScrollBar*>(widget("HScroll1"));
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->pageStep(), 10);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(screen.text("Text1"), "40");
    EXPECT_EQ(screen.text("Combo1"), "black");
    // The stored 4294964776 is -2520 twips: the line starts 168 pixels left of the screen.
    EXPECT_LT(widget("Line1")->x(), -160);
}

TEST_F(Loader, AutosizedLabelsGrowFromTheirStoredCorner) {
    screen.setText("Label2", "0.123456789012345");
    const QRect grown = widget("Label2")->geometry();
    EXPECT_EQ(grown.topLeft(), QPoint(120, 8));
    EXPECT_GT(grown.width(), 100);
    screen.setText("Label2", "");
    EXPECT_EQ(widget("Label2")->size(), QSize(11, 24));
    // With wrap it keeps its width and grows downward.
    screen.setText("Label3", "A LONG RESULT THAT DOES NOT FIT ON ONE LINE OF THIS LABEL");
    EXPECT_EQ(widget("Label3")->width(), 81);
    EXPECT_GT(widget("Label3")->height(), 17);
}

TEST_F(Loader, CaptionsTakeTheRoomTheirTextNeedsAndNumbersStayOnOneLine) {
    // Four lines where the table left room for two: the caption grows downward.
    EXPECT_EQ(widget("Label4")->geometry().topLeft(), QPoint(400, 8));
    EXPECT_EQ(widget("Label4")->width(), 81);
    EXPECT_GT(widget("Label4")->height(), 33);
    // Room for one line: the caption stays on it and widens, keeping its right edge.
    const QRect oneLine = widget("Label5")->geometry();
    EXPECT_GT(oneLine.width(), 40);
    EXPECT_EQ(oneLine.right(), 400 + 40 - 1);
    EXPECT_EQ(oneLine.height(), 25);
    // A result box too narrow for its number widens (it is never cut, nor
    // broken at its decimal point), keeping its height.
    const QRect result = widget("Label6")->geometry();
    EXPECT_EQ(result.topLeft(), QPoint(400, 96));
    EXPECT_GT(result.width(), QFontMetrics(widget("Label6")->font()).horizontalAdvance("0.666666666666667"));
    EXPECT_EQ(result.height(), 25);
    EXPECT_EQ(static_cast<QLabel*>(widget("Label6"))->text(), "0.666666666666667");
    // Widening would take it across the line beside it: it takes a second line instead.
    const QRect beside = widget("Label7")->geometry();
    EXPECT_EQ(beside.topLeft(), QPoint(400, 136));
    EXPECT_EQ(beside.width(), 120);
    EXPECT_GT(beside.height(), 25);
    EXPECT_EQ(static_cast<QLabel*>(widget("Label7"))->text(), "RESISTANCE IN\nOHMS");
    EXPECT_EQ(screen.text("Label7"), "RESISTANCE IN OHMS");
}

TEST_F(Loader, DrawnControlsLieBeneathWindowedOnes) {
    const auto children = screen.children();
    const auto at = [&](std::string_view name) { return children.indexOf(widget(name)); };
    // Later rows above earlier ones among the drawn controls; every windowed control above them all.
    EXPECT_LT(at("Label1"), at("Shape1"));
    EXPECT_LT(at("Shape1"), at("Line1"));
    EXPECT_LT(at("Line1"), at("Text1"));
    EXPECT_LT(at("Line1"), at("Frame1"));
}

TEST_F(Loader, TabOrderFollowsTabPositionsOverFocusTakers) {
    std::vector<std::string_view> names;
    for (const Control* control : screen.tabOrder()) names.push_back(control->row->name);
    const std::vector<std::string_view> want{"Text1", "Option1", "Option2", "Combo1", "HScroll1"};
    EXPECT_EQ(names, want);
}

TEST_F(Loader, CombosKeepTheirEditLineWhileFilled) {
    screen.setText("Combo1", "choose color");
    screen.addItem("Combo1", "black");
    screen.addItem("Combo1", "brown");
    auto* combo = static_cast<QComboBox*>(widget("Combo1"));
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(screen.text("Combo1"), "choose color");
}

}  // namespace
}  // namespace kobrix
