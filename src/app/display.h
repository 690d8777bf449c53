#pragma once

#include <optional>
#include <string>

namespace kobrix {

// Where Qt will look for a window system: the platform it is told to use
// (-platform or QT_QPA_PLATFORM, empty for its own choice), the X display
// (-display or DISPLAY), the Wayland display and the folder its socket
// lies in (WAYLAND_DISPLAY, XDG_RUNTIME_DIR).
struct DisplaySettings {
    std::string platform;
    std::string xDisplay;
    std::string waylandDisplay;
    std::string runtimeDir;
};

// Qt ends a program that cannot reach its display with an abort and a hint to
// reinstall it. So the display is tried first: nothing when Qt can reach one
// of the displays it would use, else the one line that says why not. The
// display that answered stays connected until letGoOfTheDisplay(), called once
// the QApplication has a connection of its own.
std::optional<std::string> unreachableDisplay(const DisplaySettings& settings);
void letGoOfTheDisplay();

}  // namespace kobrix
