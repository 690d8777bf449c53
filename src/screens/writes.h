#pragma once

// What handlers do alike with their controls: write the texts a press came
// back with, and empty a set of controls.

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "layout/screen.h"

namespace kobrix {

// A text a press may have come back with, and the control it goes into.
struct Written {
    std::string_view control;
    const std::optional<std::string>& text;
};

// Writes each text that is there, in order; a control whose text is not
// there keeps what it shows.
void writeTexts(Screen& screen, std::initializer_list<Written> texts);
void writeTexts(Screen& screen, std::string_view control, const std::optional<std::string>& text);

// Empties each control, in order.
void clearTexts(Screen& screen, std::initializer_list<std::string_view> controls);
void clearTexts(Screen& screen, std::span<const std::string_view> controls);

}  // namespace kobrix
