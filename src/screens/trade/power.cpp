// Electric Power: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"POWER", "ELECTRIC POWER", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makePower(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
