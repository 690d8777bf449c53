// Dividing Head: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"INDEX", "DIVIDING HEAD", "#004040", "8.25 b", {}};

}  // namespace

std::unique_ptr<Screen> makeIndex(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
