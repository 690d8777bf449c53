#pragma once

#include <vector>

#include "layout/screen.h"

namespace kobrix {

// A result shows a computed value: a bordered or self-sizing label.
bool isResultLabel(const Control& control);

// Gives every field, list, scroll bar and result its caption (the label that
// names it on the screen) as its accessible name, and every picture its
// description; buttons, options, frames and captions are named by their text.
void nameControlsForScreenReaders(const std::vector<Control>& controls);

}  // namespace kobrix
