#pragma once

// What handlers do alike with their controls: write the texts a press came
// back with, and empty a set of controls.

#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>

#include "layout/screen.h"

namespace kobrix {

// A text a press may have come back with, and the control of the table `L`
// it goes into.
template <const ScreenLayout& L>
struct Written {
    ControlName<L, kControlsToWrite> control;
    const std::optional<std::string>& text;
};

// Writes each text that is there, in order; a control whose text is not
// there keeps what it shows.
template <const ScreenLayout& L>
void writeTexts(ScreenOf<L>& screen, std::type_identity_t<ControlName<L, kControlsToWrite>> control,
                const std::optional<std::string>& text) {
    if (text) screen.setText(control, *text);
}
template <const ScreenLayout& L>
void writeTexts(ScreenOf<L>& screen, std::initializer_list<std::type_identity_t<Written<L>>> texts) {
    for (const Written<L>& written : texts) writeTexts(screen, written.control, written.text);
}

// Empties each control, in order.
template <const ScreenLayout& L>
void clearTexts(ScreenOf<L>& screen,
                std::initializer_list<std::type_identity_t<ControlName<L, kControlsToWrite>>> controls) {
    for (const auto control : controls) screen.setText(control, "");
}

}  // namespace kobrix
