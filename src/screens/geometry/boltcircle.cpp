// Bolt Circle: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"BOLTCIRCLE", "BOLT CIRCLE", "#004040", "12 b", {}};

}  // namespace

std::unique_ptr<Screen> makeBoltCircle(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
