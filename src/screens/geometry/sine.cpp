// Form7: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"SINE", "Form7", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makeSine(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
