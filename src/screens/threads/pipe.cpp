// Pipe Threads: its controls are still to come.

#include "screens/screens.h"

namespace kobrix {

namespace {

constexpr ScreenLayout kLayout{"pipe", "PIPE THREADS", "#004040", "", {}};

}  // namespace

std::unique_ptr<Screen> makePipe(ScreenHost& host) { return std::make_unique<Screen>(kLayout, host); }

}  // namespace kobrix
