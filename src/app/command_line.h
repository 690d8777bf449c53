#pragma once

#include <span>
#include <string>
#include <variant>

namespace kobrix {

// What the command line gives a run of the program. Qt's own window-system
// options are kept for the display check and passed on to Qt untouched.
struct Options {
    std::string platform;  // -platform NAME
    std::string display;   // -display NAME
};

// The program leaves at once: with this text on standard output or on
// standard error, and this exit status.
struct Leave {
    int status = 0;
    std::string out;
    std::string err;
};

// Reads the arguments after the program's name.
std::variant<Options, Leave> readCommandLine(std::span<const char* const> arguments);

}  // namespace kobrix
