// Decimal To Degrees: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"CONVERT", "DECIMAL TO DEGREES", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makeConvert(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
