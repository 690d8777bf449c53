// Cement Pad: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"CEMENT", "CEMENT PAD", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makeCement(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
