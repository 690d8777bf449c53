// American Standard Thread: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"STANDARD", "AMERICAN STANDARD THREAD", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makeStandard(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
