// Butress Thread: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"BUTRESS", "BUTRESS THREAD", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makeButress(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
