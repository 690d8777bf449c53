// The typeface the program carries is the one its text is drawn with, on any
// machine: no installed font answers to its family name.

#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "layout/fonts.h"
#include "shell/registry.h"
#include "support.h"

namespace kobrix {
namespace {

TEST(Typeface, EachOfTheFourFacesIsTheEmbeddedOne) {
    const QString family = QString::fromLatin1(kFamily);
    struct Case {
        bool bold, italic;
        const char* style;
    };
    for (const Case c : {Case{false, false, "Regular"}, Case{true, false, "Bold"}, Case{false, true, "Italic"},
                         Case{true, true, "Bold Italic"}}) {
        EXPECT_TRUE(QFontDatabase::styles(family).contains(QLatin1String(c.style))) << c.style;
        QFont font(family);
        font.setPixelSize(20);
        font.setBold(c.bold);
        font.setItalic(c.italic);
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), family) << c.style;
        EXPECT_EQ(info.bold(), c.bold) << c.style;
        EXPECT_EQ(info.italic(), c.italic) << c.style;
        EXPECT_EQ(info.styleName(), QLatin1String(c.style));
    }
}

TEST(Typeface, EveryControlOfEveryScreenDrawsWithIt) {
    test::NoHost host;
    for (const ScreenEntry& entry : screenRegistry()) {
        const auto screen = entry.create(host);
        for (const Control& control : screen->controls()) {
            const ControlKind kind = control.row->kind;
            if (kind == ControlKind::Line || kind == ControlKind::Shape || kind == ControlKind::Image ||
                kind == ControlKind::Picture) {
                continue;
            }
            const std::string where = std::string(entry.name) + "." + std::string(control.row->name);
            const QFontInfo info(control.widget->font());
            EXPECT_EQ(info.family().toStdString(), kFamily) << where;
            EXPECT_EQ(info.bold(), control.face.bold) << where;
            EXPECT_EQ(info.italic(), control.face.italic) << where;
        }
    }
}

}  // namespace
}  // namespace kobrix
