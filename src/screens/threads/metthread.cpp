// Metric Threads: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"METTHREAD", "METRIC THREADS", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makeMetThread(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
