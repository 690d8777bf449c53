// Resistor Values: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"RESIST", "RESISTOR VALUES", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makeResist(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
