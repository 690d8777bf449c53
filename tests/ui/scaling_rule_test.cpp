// The scaling rule itself: how the design fits a window, where its boxes and
// lines fall on the pixels, and how a bevel's lines are snapped. Each row is
// worked out by hand from the rule: the largest scale that fits, centred
// across, the design's whole pixels magnified.

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include "layout/design_grid.h"
#include "shell/registry.h"
#include "support.h"

namespace kobrix {
namespace {

TEST(ScalingRule, TheDesignFitsTheWindowCentredAcrossAtTheTop) {
    struct Case {
        int width, height;
        double scale;
        int offsetX;
    };
    const Case cases[] = {
        {640, 480, 1.0, 0},               // the design size itself
        {1280, 960, 2.0, 0},              // twice it
        {640, 461, 461 / 480.0, 13},      // a title bar less: (640 - 614.67) / 2 = 12.67
        {1920, 1061, 1061 / 480.0, 253},  // (1920 - 1414.67) / 2 = 252.67
        {1280, 480, 1.0, 320},            // wide: the height decides, the rest split
        {640, 960, 1.0, 0},               // tall: the width decides, the design at the top
        {3840, 2141, 2141 / 480.0, 493},  // (3840 - 2854.67) / 2 = 492.67
    };
    for (const Case& c : cases) {
        const Fit fit = DesignGrid::forWindow(c.width, c.height).fit();
        EXPECT_DOUBLE_EQ(fit.scale, c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(fit.offsetX, c.offsetX) << c.width << "x" << c.height;
        EXPECT_EQ(fit.offsetY, 0) << c.width << "x" << c.height;
    }
}

// A box is the design's box in whole design pixels, its edges magnified on
// the grid of the design area (a whole number of pixels each way).
TEST(ScalingRule, BoxesFallOnTheDesignAreasPixels) {
    struct Case {
        QRectF design;
        double scale;
        QRect expected;
    };
    const double s1061 = 1061 / 480.0;  // the area 1415 x 1061: 2.2109375 across, 2.2104167 down
    const Case cases[] = {
        {{10, 20, 30, 40}, 1.0, {10, 20, 30, 40}},
        {{10.4, 19.6, 29.7, 40.2}, 1.0, {10, 20, 30, 40}},  // the design size rounds each part
        {{10, 20, 30, 40}, 2.0, {20, 40, 60, 80}},
        // 544 x 2.2109375 = 1202.75 -> 1203; 624 -> 1379.63 -> 1380; 32 x 2.2104167 = 70.73 -> 71; 64 -> 141.47
        {{543.67, 32, 80.33, 32}, s1061, {1203, 71, 177, 70}},
        // 640 x 941, the area 1255 x 941: 448 x 1.9609375 = 878.5, half way: the pixel from
        // 878 to 879 has its middle on the edge and shows what lies before it, so 879;
        // 512 -> 1004; 32 x 1.9604167 = 62.73 -> 63, 64 -> 125.47 -> 125
        {{448, 32, 64, 32}, 941 / 480.0, {879, 63, 125, 62}},
        // at 0.96 (640 x 461): the area 615 x 461; 100 x 0.9609 = 96.09 -> 96, 200 -> 192.19 -> 192
        {{100, 100, 100, 100}, 461 / 480.0, {96, 96, 96, 96}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesignGrid(Fit{c.scale}).box(c.design), c.expected) << c.scale;
    }
    // Two boxes that touch at the design size touch at every size.
    for (const double scale : {0.96, 1.21, 1.5625, 1.96, s1061, 2.96, 4.46}) {
        const QRect left = DesignGrid(Fit{scale}).box({100, 50, 33.4, 20});
        const QRect right = DesignGrid(Fit{scale}).box({133.4, 50, 40, 20});
        EXPECT_EQ(left.right() + 1, right.left()) << scale;
    }
}

// A label's or shape's border, a row of START's lettering and a line of text
// fall where the grid puts the design's pixels.
TEST(ScalingRule, BordersRowsAndBaselinesFallOnTheGrid) {
    // 1920 x 1061: 2.2109375 design pixels across, 2.2104167 down. The box
    // (100, 50) to (140, 70) is device pixels 221 to 310 across, 111 to 155 down.
    const DesignGrid wide = DesignGrid::forWindow(1920, 1061);
    const QRect box = wide.box({100, 50, 40, 20});
    EXPECT_EQ(box, QRect(221, 111, 89, 44));
    // One design pixel in from each edge: 101 -> 223.3, so 223 - 221; 51 -> 112.7, 113 - 111;
    // from 140 (310) back to 139 -> 307.3, 3; from 70 (155) back to 69 -> 152.5, 2.
    EXPECT_EQ(wide.border({100, 50}, box.size(), 1), QMargins(2, 2, 3, 2));
    // 1024 x 749 (1.5604 down): row 240 at 374.5, the half going down to 375; a half row half way on.
    const DesignGrid real = DesignGrid::forWindow(1024, 749);
    EXPECT_EQ(real.row(240), 375);
    EXPECT_EQ(real.row(240.5), 375.5);
    // A baseline on a whole row of the design, magnified, on a whole pixel.
    EXPECT_EQ(DesignGrid(Fit{2.0}).baseline(11.3), 22);
    EXPECT_EQ(DesignGrid(Fit{1061 / 480.0}).baseline(11.6), 27);  // 12 x 2.2104 = 26.53
}

// A bevel's line k lies k to k + 1 design pixels from its edge on every side,
// rounded the same way from each end.
TEST(ScalingRule, BevelLinesAreAsWideOnEverySide) {
    struct Case {
        int designLength, length;
        double scale;
        int edges[4];  // edges 0, 1, 2 from the start, then edge designLength - 1 from the end
    };
    const Case cases[] = {
        {75, 75, 1.0, {0, 1, 2, 74}},
        {75, 150, 2.0, {0, 2, 4, 148}},
        // 2.21: lines of 2.21 -> edges 2 and 4 (4.42), from the end 166 - 2 = 164
        {75, 166, 2.21, {0, 2, 4, 164}},
        // 4.46: 4.46 -> 4, 8.92 -> 9; from the end 334 - 4 = 330
        {75, 334, 4.46, {0, 4, 9, 330}},
        // 0.96: 0.96 -> 1, 1.92 -> 2; from the end 72 - 1 = 71
        {75, 72, 0.96, {0, 1, 2, 71}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesignGrid::edgeFromEnds(0, c.designLength, c.length, c.scale), c.edges[0]) << c.scale;
        EXPECT_EQ(DesignGrid::edgeFromEnds(1, c.designLength, c.length, c.scale), c.edges[1]) << c.scale;
        EXPECT_EQ(DesignGrid::edgeFromEnds(2, c.designLength, c.length, c.scale), c.edges[2]) << c.scale;
        EXPECT_EQ(DesignGrid::edgeFromEnds(c.designLength - 1, c.designLength, c.length, c.scale), c.edges[3])
            << c.scale;
        EXPECT_EQ(DesignGrid::edgeFromEnds(c.designLength, c.designLength, c.length, c.scale), c.length) << c.scale;
        // The first and the last line alike.
        const int first = DesignGrid::edgeFromEnds(1, c.designLength, c.length, c.scale);
        const int last = c.length - DesignGrid::edgeFromEnds(c.designLength - 1, c.designLength, c.length, c.scale);
        EXPECT_EQ(first, last) << c.scale;
    }
}

// A level or upright line covers whole pixels: an odd width centred on a
// pixel's middle, an even one on a pixel's edge.
TEST(ScalingRule, LinesAreMovedOntoWholePixels) {
    struct Case {
        double coordinate;
        int width;
        double centre;
    };
    const Case cases[] = {
        {30.0, 1, 30.5},  // on a pixel's edge: one pixel, 30
        {30.9, 1, 30.5}, {30.5, 1, 30.5}, {30.4, 2, 30.0}, {30.6, 2, 31.0}, {66.3, 3, 66.5},  // pixels 65 to 67
        {-0.2, 1, -0.5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(DesignGrid::centred(c.coordinate, c.width), c.centre) << c.coordinate << " " << c.width;
    }
}

// A level line of the layout covers the pixels of its design pixels on the
// grid: TRIANGLE's Line1, 2 pixels wide at y = 192 (2880 twips), covers
// design rows 191 and 192, which at 1920 x 1061 (2.2104167 down) are device
// rows 191 x 2.2104 = 422.19 -> 422 to 193 x 2.2104 = 426.61 -> 427.
TEST(ScalingRule, ALevelLineCoversItsDesignPixelsOnTheGrid) {
    test::NoHost host;
    const auto triangle = findScreen("TRIANGLE")->create(host);
    const Fit fit = DesignGrid::forWindow(1920, 1061).fit();
    triangle->resize(1920, 1061);
    triangle->place(fit);
    const QImage shown = triangle->grab().toImage();
    const int x = fit.offsetX + 300 * 1415 / 640;
    const auto yellow = [&](int y) { return (shown.pixel(x, y) & 0xFFFFFF) == 0xFFFF00; };
    EXPECT_FALSE(yellow(421));
    for (int y = 422; y < 427; ++y) EXPECT_TRUE(yellow(y)) << y;
    EXPECT_FALSE(yellow(427));
}

// A line's width in design pixels is the same at every size: the pipe's
// A dimension, 1.5 pixels wide at x = 38, covers design columns 37 and 38.
// At 640 x 461 (0.9604 down, the design area 615 wide: 0.9609375 a design
// pixel, 13 in) they are device columns 37 x 0.9609 = 35.56 -> 36 to
// 39 x 0.9609 = 37.48 -> 37: one column, 13 + 36 = 49, wholly blue.
TEST(ScalingRule, ALineIsAsManyDesignPixelsWideAtEverySize) {
    test::NoHost host;
    const auto pipe = findScreen("pipe")->create(host);
    const Fit fit = DesignGrid::forWindow(640, 461).fit();
    ASSERT_EQ(fit.offsetX, 13);
    pipe->resize(640, 461);
    pipe->place(fit);
    const QImage shown = pipe->grab().toImage();
    const int y = 200 * 461 / 480;
    EXPECT_EQ(shown.pixel(48, y) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(shown.pixel(49, y) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(shown.pixel(50, y) & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
}  // namespace kobrix
