#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace kobrix {

// What the command line gives a run of the program. Qt's own window-system
// options are kept for the display check and passed on to Qt untouched.
struct Options {
    std::string platform;  // -platform NAME
    std::string display;   // -display NAME
    // --screen NAME, as the program spells the screen's name; none for START.
    std::optional<std::string> screen;
};

// The program leaves at once: with this text on standard output or on
// standard error, and this exit status.
struct Leave {
    int status = 0;
    std::string out;
    std::string err;
};

// Reads the arguments after the program's name; `screens` are the names
// --screen accepts, whatever their case.
std::variant<Options, Leave> readCommandLine(std::span<const char* const> arguments,
                                             std::span<const std::string_view> screens = {});

}  // namespace kobrix
