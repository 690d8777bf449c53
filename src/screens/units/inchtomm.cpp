// American To Metric: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"INCHTOMM", "AMERICAN TO METRIC", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makeInchToMm(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
