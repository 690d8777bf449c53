#include "app/display.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string_view>
#include <vector>

namespace kobrix {

namespace {

// The connection that answered, held until the program has its own: an X
// server that sees its last client go resets itself (as Xvfb does when
// xvfb-run starts it), and the program's own connection then waits for that.
int heldConnection = -1;

// Connecting is all it takes: the servers see a client that goes away again
// before it has spoken.
bool connectsTo(const sockaddr* address, socklen_t length, int family) {
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (::connect(fd, address, length) != 0) {
        ::close(fd);
        return false;
    }
    letGoOfTheDisplay();
    heldConnection = fd;
    return true;
}

// `path` in the file system, or with `abstract` in Linux's abstract namespace.
bool connectsToUnixSocket(std::string_view path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.empty() || path.size() + offset >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    return connectsTo(reinterpret_cast<const sockaddr*>(&address), length, AF_UNIX);
}

bool connectsToTcp(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    bool connected = false;
    for (const addrinfo* a = found; a != nullptr && !connected; a = a->ai_next) {
        connected = connectsTo(a->ai_addr, a->ai_addrlen, a->ai_family);
    }
    ::freeaddrinfo(found);
    return connected;
}

// An X display name: [protocol/][host]:number[.screen], or the path of a socket.
bool xServerAnswers(const std::string& display) {
    if (display.starts_with("/")) {
        return connectsToUnixSocket(display, false) ||
               connectsToUnixSocket(display.substr(0, display.rfind(':')), false);
    }
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) return false;
    std::string host = display.substr(0, colon);
    if (const std::size_t slash = host.find('/'); slash != std::string::npos) host = host.substr(slash + 1);
    const std::string rest = display.substr(colon + 1);
    const std::size_t digits = rest.find_first_not_of("0123456789");
    const std::string number = rest.substr(0, digits);
    if (number.empty() || number.size() > 5) return false;
    if (host.empty() || host == "unix") {
        const std::string socket = "/tmp/.X11-unix/X" + number;
        return connectsToUnixSocket(socket, true) || connectsToUnixSocket(socket, false);
    }
    return connectsToTcp(host, 6000 + std::stoi(number));
}

bool waylandAnswers(const DisplaySettings& settings) {
    const std::string name = settings.waylandDisplay.empty() ? "wayland-0" : settings.waylandDisplay;
    if (name.starts_with("/")) return connectsToUnixSocket(name, false);
    if (settings.runtimeDir.empty()) return false;
    return connectsToUnixSocket(settings.runtimeDir + "/" + name, false);
}

std::vector<std::string> platformsOf(const std::string& list) {
    std::vector<std::string> platforms;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        const std::string entry = list.substr(start, end - start);
        // "xcb:option=value": the options are Qt's business.
        if (!entry.empty()) platforms.push_back(entry.substr(0, entry.find(':')));
        start = end + 1;
    }
    return platforms;
}

}  // namespace

void letGoOfTheDisplay() {
    if (heldConnection >= 0) ::close(heldConnection);
    heldConnection = -1;
}

std::optional<std::string> unreachableDisplay(const DisplaySettings& settings) {
    const std::string hint = " (on a machine without a display, run it as: xvfb-run -a kobrix)";
    if (settings.platform.empty()) {
        // Qt's own choice is X, or Wayland in a Wayland session.
        if (settings.xDisplay.empty() && settings.waylandDisplay.empty()) {
            return "kobrix: cannot connect to the display: neither DISPLAY nor WAYLAND_DISPLAY is set" + hint;
        }
        if (!settings.xDisplay.empty() && xServerAnswers(settings.xDisplay)) return std::nullopt;
        if (!settings.waylandDisplay.empty() && waylandAnswers(settings)) return std::nullopt;
        return "kobrix: cannot connect to the display " +
               (settings.xDisplay.empty() ? settings.waylandDisplay : settings.xDisplay) + hint;
    }
    std::string tried;
    for (const std::string& platform : platformsOf(settings.platform)) {
        if (platform == "xcb") {
            if (!settings.xDisplay.empty() && xServerAnswers(settings.xDisplay)) return std::nullopt;
            tried += tried.empty() ? "" : ", ";
            tried += settings.xDisplay.empty() ? "X (DISPLAY is not set)" : settings.xDisplay;
        } else if (platform.starts_with("wayland")) {
            if (waylandAnswers(settings)) return std::nullopt;
            tried += tried.empty() ? "" : ", ";
            tried += settings.waylandDisplay.empty() ? "wayland-0" : settings.waylandDisplay;
        } else {
            // offscreen, vnc, eglfs and the rest need no display server to be tried.
            return std::nullopt;
        }
    }
    if (tried.empty()) return std::nullopt;
    return "kobrix: cannot connect to the display " + tried + hint;
}

}  // namespace kobrix
