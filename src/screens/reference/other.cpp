// Other Useful Facts: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"OTHER", "OTHER USEFUL FACTS", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makeOther(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
