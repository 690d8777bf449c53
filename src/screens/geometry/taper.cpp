// Taper Per Foot: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"TAPER", "TAPER PER FOOT", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makeTaper(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
