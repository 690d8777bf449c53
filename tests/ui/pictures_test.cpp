// Every picture a screen shows is drawn, at the design size and at a larger
// one: its widget holds more than one colour, and more than the background
// colour of its screen (a picture whose art is never called, or is drawn
// outside its widget by a wrong scale, leaves the widget flat).

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>
#include <string>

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
