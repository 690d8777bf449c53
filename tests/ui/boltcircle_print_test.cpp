// PRINT on a machine without a printer: one message, nothing written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "layout/screen.h"
#include "shell/registry.h"
#include "support.h"

namespace kobrix {
namespace {

TEST(BoltCirclePrint, WithoutAPrinterSaysSoAndLeavesTheStep) {
    test::NoHost host;
    const auto screen = findScreen("BOLTCIRCLE")->create(host);
    screen->show();
    screen->setText("Text1", "6");
    screen->setText("Text2", "5");
    const std::vector<std::string> texts = test::messagesDuring(
        [&] { EXPECT_EQ(driver::press(*screen, *screen->find("Command3"), "PRINT"), std::nullopt); });
    EXPECT_EQ(texts, std::vector<std::string>{"NO PRINTER IS AVAILABLE"});
    // PRINT would write 60 here; with nothing printed it writes nothing.
    EXPECT_EQ(screen->text("Label1"), "");
}

}  // namespace
}  // namespace kobrix
