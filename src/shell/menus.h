#pragma once

#include <string_view>

namespace kobrix {

class Shell;

// Leads from the opening screen to `screen` as a user does: START, then the
// main menu's button, and the thread menu's where the screen is on that menu
// only, each pressed in turn. Every screen on the way is left shown or hidden
// as those buttons leave it, so BACK leads where it always does.
void openThroughMenus(Shell& shell, std::string_view screen);

}  // namespace kobrix
