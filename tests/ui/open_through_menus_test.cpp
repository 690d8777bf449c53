// Every screen can be the one the program starts on: the menus lead to it.

#include <gtest/gtest.h>

#include <string>

#include "shell/menus.h"
#include "shell/registry.h"
#include "shell/shell.h"

namespace kobrix {
namespace {

TEST(OpenThroughMenus, LeadsToEveryScreenAndLeavesTheOpeningScreenBehind) {
    for (const ScreenEntry& entry : screenRegistry()) {
        Shell shell{{.onEnd = [] {}, .openPrinter = nullptr}};
        shell.start();
        openThroughMenus(shell, entry.name);
        ASSERT_NE(shell.top(), nullptr) << entry.name;
        EXPECT_EQ(shell.top()->name(), entry.name);
        EXPECT_EQ(shell.window().windowTitle().toStdString(), std::string(shell.top()->title())) << entry.name;
        // START's own button was pressed on the way, whatever came after it.
        if (entry.name != "START") {
            EXPECT_FALSE(shell.shown("START")) << entry.name;
        }
    }
}

}  // namespace
}  // namespace kobrix
