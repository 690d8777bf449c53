// Converter: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"CONVERTER", "CONVERTER", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makeConverter(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
