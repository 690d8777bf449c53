#pragma once

#include "layout/layout.h"

namespace kobrix {

// The opening screen's table, for drawing its pictures ahead of it.
const ScreenLayout& startLayout();

}  // namespace kobrix
