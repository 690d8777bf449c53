// Right Triangles: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"TRIANGLE", "RIGHT TRIANGLES", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makeTriangle(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
