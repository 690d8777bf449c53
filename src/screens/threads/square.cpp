// Square Threads: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"SQUARE", "SQUARE THREADS", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makeSquare(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
