#pragma once

#include <string_view>
#include <vector>

#include "layout/screen.h"

class QLabel;

namespace kobrix {

// A result shows a computed value: a bordered or self-sizing label.
bool isResultLabel(const Control& control);

// Gives every field, list, scroll bar and result its caption (the label that
// names it on the screen) as its accessible name, and every picture its
// description; buttons, options, frames and captions are named by their text.
// Controls that would sound alike are told apart by their description (the
// part of the screen they belong to), and a menu button is described by the
// explanation beside it. The layout's notes come last: a name or
// description of their own stands over what the captions give.
void nameControlsForScreenReaders(const ScreenLayout& layout, const std::vector<Control>& controls);

// A caption's text changed: what it names is renamed after it.
void captionChanged(const QLabel& caption, const QString& text);

// The accessible interfaces of result labels (their text and value), of
// fields (their text, read whole as the one line it is) and of screens
// (their title, and their controls in reading order).
void installAccessibleInterfaces();

}  // namespace kobrix
