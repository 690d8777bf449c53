// A picture drawn ahead, on another thread, shows the very pixels of one
// drawn on the spot, and it is drawn again when its drawing has been let go.

#include <QImage>

#include <gtest/gtest.h>

#include "shell/shell.h"

namespace kobrix {
namespace {

TEST(Pictures, StartLooksTheSameFromItsDrawingAheadAndDrawnAgain) {
    for (const QSize size : {QSize(640, 480), QSize(1280, 1024), QSize(1000, 600)}) {
        Shell shell({.onEnd = [] {}, .openPrinter = nullptr});
        shell.window().resize(size);
        shell.start();
        // The first paint copies the banner drawn ahead; the next draws it anew.
        const QImage ahead = shell.window().grab().toImage();
        const QImage again = shell.window().grab().toImage();
        ASSERT_EQ(ahead.size(), size);
        EXPECT_TRUE(ahead == again) << size.width() << " x " << size.height();
    }
}

}  // namespace
}  // namespace kobrix
