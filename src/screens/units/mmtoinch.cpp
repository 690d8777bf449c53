// Metric To American: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"MMTOINCH", "METRIC TO AMERICAN", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makeMmToInch(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
