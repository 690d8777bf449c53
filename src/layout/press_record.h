#pragma once

// What a screen's last press came to: the workings its calculations wrote
// (calc/working.h) and the texts it gave its controls. A press is one run of
// a handler a user's action started, with every handler it set off in turn.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/working.h"

namespace kobrix {

class Screen;

struct PressRecord {
    // Counts the presses of the program that wrote a working, so that a
    // reader can tell a new record from one it has seen.
    std::uint64_t number = 0;
    std::vector<Working> workings;
    // The texts written to controls, in order: control name, text.
    std::vector<std::pair<std::string, std::string>> written;
};

// The last press of the screen that computed something, or null: none yet,
// or a later press wrote texts without computing (a RESET).
const PressRecord* lastPress(const Screen& screen);

// The handler as a press of the screen.
std::function<void()> asPress(Screen& screen, std::function<void()> handler);
std::function<void(int)> asPress(Screen& screen, std::function<void(int)> handler);

// A text the screen gave one of its controls.
void notePressWrite(const Screen& screen, std::string_view control, std::string_view text);

// Called after every press that changed a screen's record.
void onPressRecorded(std::function<void(Screen&)> handler);

}  // namespace kobrix
