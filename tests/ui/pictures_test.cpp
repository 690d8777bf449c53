// Every picture a screen shows is drawn, at the design size and at a larger
// one: its widget holds more than one colour, and more than the background
// colour of its screen (a picture whose art is never called, or is drawn
// outside its widget by a wrong scale, leaves the widget flat).

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "layout/design_grid.h"
#include "layout/screen.h"
#include "shell/registry.h"
#include "support.h"

namespace kobrix {
namespace {

TEST(Pictures, EveryPictureIsDrawnIntoItsWidget) {
    test::NoHost host;
    int pictures = 0;
    for (const ScreenEntry& entry : screenRegistry()) {
        const auto screen = entry.create(host);
        for (const double scale : {1.0, 2.0}) {
            screen->place({scale, 0});
            for (const Control& control : screen->controls()) {
                if (!control.look.picture) continue;
                ++pictures;
                const QImage image = control.widget->grab().toImage();
                const std::string where = std::string(entry.name) + "." + std::string(control.row->name) + " at " +
                                          (scale == 1.0 ? "the design size" : "twice the design size");
                ASSERT_FALSE(image.isNull()) << where;
                std::set<QRgb> colours;
                for (int y = 0; y < image.height(); y += 2) {
                    for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
                }
                EXPECT_GT(colours.size(), 2u) << where << " is flat";
            }
        }
    }
    // The screens with pictures are found by their tables, so a loader that
    // lost the picture code would find none.
    EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace kobrix

namespace kobrix {
namespace {

// RESIST's band outlines are one whole row and column of their grey, with no
// half-grey row beside them: white band, outline, grey body, at 640 x 480
// and magnified.
TEST(Pictures, TheResistorsBandOutlinesLieOnWholePixels) {
    test::NoHost host;
    const auto resist = findScreen("RESIST")->create(host);
    for (const int height : {480, 960}) {
        const Fit fit = DesignGrid::forWindow(height * 4 / 3, height).fit();
        resist->resize(height * 4 / 3, height);
        resist->place(fit);
        const QImage shown = resist->grab().toImage();
        const int per = height / 480;
        // Band 1's lower edge at design row 217, below the middle of its label.
        const int x = 130 * per;
        EXPECT_EQ(shown.pixel(x, 217 * per - 1) & 0xFFFFFF, 0xFFFFFFu) << height;
        for (int y = 217 * per; y < 218 * per; ++y) EXPECT_EQ(shown.pixel(x, y) & 0xFFFFFF, 0x404040u) << height;
        EXPECT_EQ(shown.pixel(x, 218 * per) & 0xFFFFFF, 0xA0A0A0u) << height;
    }
}

}  // namespace
}  // namespace kobrix
