/*
 * Writes or empties controls through Screen::setText, with the list forms going through their
 * controls one by one; a text that is absent is skipped, whereas an empty one is written and
 * blanks its control.
 */
#include "screens/writes.h"

namespace kobrix {

void writeTexts(Screen& screen, std::string_view control, const std::optional<std::string>& text) {
    if (text) screen.setText(control, *text);
}

void writeTexts(Screen& screen, std::initializer_list<Written> texts) {
    for (const Written& written : texts) writeTexts(screen, written.control, written.text);
}

void clearTexts(Screen& screen, std::span<const std::string_view> controls) {
    for (const std::string_view control : controls) screen.setText(control, "");
}

void clearTexts(Screen& screen, std::initializer_list<std::string_view> controls) {
    clearTexts(screen, std::span(controls.begin(), controls.size()));
}

}  // namespace kobrix
