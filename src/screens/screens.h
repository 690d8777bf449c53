#pragma once

// The factories of the screens, one per screen file.

#include <memory>

#include "layout/screen.h"

namespace kobrix {

std::unique_ptr<Screen> makeStart(ScreenHost& host);
std::unique_ptr<Screen> makeList(ScreenHost& host);
std::unique_ptr<Screen> makeThread(ScreenHost& host);
std::unique_ptr<Screen> makeTemp(ScreenHost& host);

}  // namespace kobrix
