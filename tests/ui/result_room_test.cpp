// A result too long for its box: it grows into the room on its row, never
// over another control or past the window, and shows all of its digits.

#include <QFontMetricsF>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "layout/controls.h"
#include "layout/fonts.h"
#include "layout/screen.h"
#include "shell/registry.h"
#include "support.h"

namespace kobrix {
namespace {

struct LongResult {
    const char* screen;
    std::vector<std::pair<const char*, const char*>> typed;
    const char* button;
    const char* caption;
    std::vector<const char*> results;
};

bool drawnBeside(const Control& control) {
    const ControlKind kind = control.row->kind;
    return kind != ControlKind::Line && kind != ControlKind::Shape && kind != ControlKind::Frame;
}

TEST(ResultRoom, ALongResultCoversNoOtherControlAndShowsAllItsDigits) {
    const LongResult cases[] = {
        // Two neighbours both too long for the row: the first takes the room, the second smaller type.
        {"PAY",
         {{"Text1", "9999999"}, {"Text2", "9999999"}, {"Text5", "9999999.99"}},
         "Command1",
         "CALCULATE",
         {"Label5", "Label6", "Label4"}},
        // At the window's right edge.
        {"BUTRESS", {{"Text1", "8"}, {"Text2", "12345678901234"}}, "Command1", "CALCULATE", {"Label8"}},
        {"SHARPV", {{"Text1", "8"}, {"Text2", "12345678901234"}}, "Command1", "CALCULATE", {"Label6"}},
    };
    for (const LongResult& c : cases) {
        test::NoHost host;
        const auto screen = findScreen(c.screen)->create(host);
        screen->resize(640, 480);
        screen->place({});
        screen->show();
        for (const auto& [field, text] : c.typed) screen->setText(field, text);
        test::messagesDuring(
            [&] { EXPECT_EQ(driver::press(*screen, *screen->find(c.button), c.caption), std::nullopt) << c.screen; });
        for (const char* name : c.results) {
            const Control& result = *screen->find(name);
            const QRectF box = result.design;
            ASSERT_FALSE(result.text.isEmpty()) << c.screen << " " << name;
            EXPECT_GE(box.left(), 0) << c.screen << " " << name;
            EXPECT_LE(box.right(), 640) << c.screen << " " << name;
            for (const Control& other : screen->controls()) {
                if (&other == &result || !drawnBeside(other) || other.widget->isHidden()) continue;
                // What lay over it already as the table places them is the table's own.
                if (storedBox(*other.row).intersects(storedBox(*result.row))) continue;
                EXPECT_FALSE(other.design.intersects(box)) << c.screen << " " << name << " covers " << other.row->name;
            }
            const double digits = QFontMetricsF(scaledFont(result.shownFace, 1.0)).horizontalAdvance(result.text);
            EXPECT_LE(digits, box.width()) << c.screen << " " << name;
        }
    }
}

// A field's type shrinks to show a long value, but not below 60 % of its
// own: a value longer still is shown from its start, and scrolls.
TEST(ResultRoom, AFieldsTypeShrinksNoFurtherThanReadable) {
    test::NoHost host;
    const auto screen = findScreen("CONVERTER")->create(host);
    screen->resize(640, 461);
    screen->place(DesignGrid::forWindow(640, 461).fit());
    screen->show();
    const Control& area = *screen->find("Text2");
    auto* field = static_cast<QLineEdit*>(area.widget);
    const int own = field->font().pixelSize();
    screen->setText("Text2", "7.85397486224128E+15");
    // 9.75 points at 0.96 are 12.5 pixels, drawn at 12; 60 % of them 7.49, drawn at 7
    // (what the value needs, 47 %, would be 6).
    EXPECT_EQ(own, 12);
    EXPECT_EQ(field->font().pixelSize(), 7);
    EXPECT_EQ(field->text().toStdString(), "7.85397486224128E+15");
}

}  // namespace
}  // namespace kobrix
