// 3 Wire Method For Checking Threads: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"CHECKTHREADS", "3 WIRE METHOD FOR CHECKING THREADS", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makeCheckThreads(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
