// Pay Check Calculator: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"PAY", "PAY CHECK CALCULATOR", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makePay(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
