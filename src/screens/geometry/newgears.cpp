// Gears: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"NEWGEARS", "GEARS", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makeNewGears(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
