#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "layout/screen.h"

namespace kobrix {

struct ScreenEntry {
    std::string_view name;
    ScreenFactory create;
    // Its table, read without building the screen.
    const ScreenLayout& (*layout)();
};

// Every screen of the program, by name.
std::span<const ScreenEntry> screenRegistry();
const ScreenEntry* findScreen(std::string_view name);
// Their names, in the catalogue's order.
std::vector<std::string_view> screenNames();

}  // namespace kobrix
