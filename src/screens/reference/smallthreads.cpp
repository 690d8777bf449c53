// Small Threads: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"SMALLTHREADS", "SMALL THREADS", "#FFFF80", "", {}};

}  // namespace

std::unique_ptr<Screen> makeSmallThreads(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
