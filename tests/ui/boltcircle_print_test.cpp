// PRINT on a machine without a printer: one message, the step written as
// PRINT was pressed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "layout/screen.h"
#include "shell/registry.h"
#include "support.h"

namespace kobrix {
namespace {

TEST(BoltCirclePrint, WithoutAPrinterSaysSoAfterWritingTheStep) {
    test::NoHost host;
    const auto screen = findScreen("BOLTCIRCLE")->create(host);
    screen->show();
    screen->setText("Text1", "6");
    screen->setText("Text2", "5");
    const std::vector<std::string> texts = test::messagesDuring(
        [&] { EXPECT_EQ(driver::press(*screen, *screen->find("Command3"), "PRINT"), std::nullopt); });
    EXPECT_EQ(texts, std::vector<std::string>{"NO PRINTER IS AVAILABLE"});
    // What a press writes is written when it is pressed, printed or not.
    EXPECT_EQ(screen->text("Label1"), "60");
}

}  // namespace
}  // namespace kobrix
