/*
 * Tries the session bus with plain sockets before Qt connects to it. silentSessionBus takes the
 * address text, or the socket in the runtime folder when there is none, splits it into BusAddress
 * entries and walks them in order. The unix and tcp entries go through tryUnix and tryTcp, which
 * connect without blocking and then send the start of a login. The outcome comes back as a
 * Reached: NotThere moves on to the next address, Answered and Silent end the walk. One deadline,
 * set before the walk, is shared by the waits of all entries.
 */
#include "app/session_bus.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace kobrix {

namespace {

using Clock = std::chrono::steady_clock;

// One address of a bus: "unix:path=/run/user/1000/bus", "unix:abstract=...",
// "unix:runtime=yes", "tcp:host=...,port=...". Values are percent-escaped.
struct BusAddress {
    std::string transport;
    std::vector<std::pair<std::string, std::string>> keys;

    // The first pair with the key wins. A missing key and a key with an empty value both give an
    // empty string, so callers test with empty() and cannot tell the two apart.
    std::string value(std::string_view key) const {
        for (const auto& [k, v] : keys) {
            if (k == key) return v;
        }
        return {};
    }
};

// Turns an escape into its byte: "%2fbus" becomes "/bus". A percent sign with fewer than two
// characters after it is copied as it stands.
std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string hex(text.substr(i + 1, 2));
            char* end = nullptr;
            const long byte = std::strtol(hex.c_str(), &end, 16);
            // Both characters must have been used up: in "%4z" strtol stops after the 4, so the
            // percent sign is kept and the rest follows as plain text.
            if (end == hex.c_str() + 2) {
                out += static_cast<char>(byte);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Cuts at the separators first and unescapes the values afterwards, so an escaped comma (%2c) or
// semicolon (%3b) stays inside its value. An entry without a colon and a pair without an equals
// sign are left out.
std::vector<BusAddress> addresses(std::string_view text) {
    std::vector<BusAddress> found;
    while (!text.empty()) {
        const std::size_t semicolon = text.find(';');
        std::string_view one = text.substr(0, semicolon);
        // The entry is taken off the text before it is looked at: the continue below would
        // otherwise meet the same entry for ever.
        text = semicolon == std::string_view::npos ? std::string_view() : text.substr(semicolon + 1);
        const std::size_t colon = one.find(':');
        if (colon == std::string_view::npos) continue;
        BusAddress address{std::string(one.substr(0, colon)), {}};
        for (std::string_view keys = one.substr(colon + 1); !keys.empty();) {
            const std::size_t comma = keys.find(',');
            const std::string_view pair = keys.substr(0, comma);
            keys = comma == std::string_view::npos ? std::string_view() : keys.substr(comma + 1);
            const std::size_t equals = pair.find('=');
            if (equals == std::string_view::npos) continue;
            address.keys.emplace_back(std::string(pair.substr(0, equals)), unescaped(pair.substr(equals + 1)));
        }
        found.push_back(std::move(address));
    }
    return found;
}

// A socket descriptor closed when it goes.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    // Not copyable, so that a descriptor has one owner and is closed once.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        // fd_ is negative when ::socket failed, and then there is nothing to close.
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

// Waits for `events` on `fd` until `deadline`; false when the time ran out.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        // Worked out anew on each turn, so signals that interrupt poll do not lengthen the wait.
        // The cast drops fractions, so less than a whole millisecond left counts as time run out.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd watched{fd, events, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return true;  // let the next call say what is wrong
    }
}

// Answered means two things: from connectTo that the connection stands, from greet that bytes came
// back. Silent means that the deadline passed while waiting.
enum class Reached { Answered, Silent, NotThere };

// Connects without blocking; NotThere when nothing takes the connection.
Reached connectTo(const Socket& socket, const sockaddr* to, socklen_t length, Clock::time_point deadline) {
    if (::connect(socket.fd(), to, length) == 0) return Reached::Answered;
    if (errno != EINPROGRESS && errno != EAGAIN && errno != EINTR) return Reached::NotThere;
    // A listening socket whose queue is full, or a network peer on its way.
    if (!waitFor(socket.fd(), POLLOUT, deadline)) return Reached::Silent;
    // Being writable only says that the attempt is over. SO_ERROR tells how it ended, so a refused
    // connection becomes NotThere here.
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) return Reached::NotThere;
    return Reached::Answered;
}

// The start of a login as every bus client makes it (a zero byte, then
// AUTH EXTERNAL with the user's number in hexadecimal digits): any line back,
// OK or REJECTED, is a bus that answers.
Reached greet(const Socket& socket, Clock::time_point deadline) {
    // Built with a count because a plain "\0" literal would make an empty string. Each digit of
    // the user's number is sent as the two hexadecimal digits of its character: 1000 goes out as
    // 31303030.
    std::string hello(1, '\0');
    hello += "AUTH EXTERNAL ";
    for (const char digit : std::to_string(::getuid())) {
        static constexpr char kHex[] = "0123456789abcdef";
        hello += kHex[static_cast<unsigned char>(digit) >> 4];
        hello += kHex[static_cast<unsigned char>(digit) & 0xF];
    }
    hello += "\r\n";
    for (std::size_t sent = 0; sent < hello.size();) {
        // MSG_NOSIGNAL turns a peer that has hung up into an error return; a SIGPIPE would by
        // default end the program. A send may take part of the text, so the loop goes on from what
        // was sent.
        const ssize_t n = ::send(socket.fd(), hello.data() + sent, hello.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!waitFor(socket.fd(), POLLOUT, deadline)) return Reached::Silent;
        } else {
            return Reached::NotThere;
        }
    }
    for (;;) {
        if (!waitFor(socket.fd(), POLLIN, deadline)) return Reached::Silent;
        char answer[256];
        const ssize_t n = ::recv(socket.fd(), answer, sizeof answer, 0);
        if (n > 0) return Reached::Answered;
        if (n == 0) return Reached::NotThere;  // it hung up: the library fails at once too
        if (errno != EAGAIN && errno != EINTR) return Reached::NotThere;
    }
}

Reached tryUnix(const std::string& path, bool abstract, Clock::time_point deadline) {
    sockaddr_un to{};
    to.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.empty() || path.size() + offset >= sizeof to.sun_path) return Reached::NotThere;
    std::memcpy(to.sun_path + offset, path.data(), path.size());
    // A path counts its closing zero byte, an abstract name its leading one and no closing one,
    // since every byte within the length belongs to such a name. With sun_path at offset 2,
    // "/run/user/1000/bus" gives 2 + 18 + 1 = 21.
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.fd() < 0) return Reached::NotThere;
    const Reached connected = connectTo(socket, reinterpret_cast<const sockaddr*>(&to), length, deadline);
    if (connected != Reached::Answered) return connected;
    return greet(socket, deadline);
}

Reached tryTcp(const BusAddress& address, Clock::time_point deadline) {
    const std::string host = address.value("host").empty() ? "localhost" : address.value("host");
    const std::string port = address.value("port");
    if (port.empty()) return Reached::NotThere;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    const std::string family = address.value("family");
    hints.ai_family = family == "ipv4" ? AF_INET : family == "ipv6" ? AF_INET6 : AF_UNSPEC;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return Reached::NotThere;
    Reached reached = Reached::NotThere;
    // A host may resolve to several network addresses. The next one is tried only while the last
    // was NotThere; the list is freed after the loop because `at` points into it.
    for (const addrinfo* at = found; at != nullptr && reached == Reached::NotThere; at = at->ai_next) {
        const Socket socket(::socket(at->ai_family, at->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, at->ai_protocol));
        if (socket.fd() < 0) continue;
        reached = connectTo(socket, at->ai_addr, at->ai_addrlen, deadline);
        if (reached == Reached::Answered) reached = greet(socket, deadline);
    }
    ::freeaddrinfo(found);
    return reached;
}

}  // namespace

std::optional<std::string> silentSessionBus(const std::string& address, const std::string& runtimeDir,
                                            std::chrono::milliseconds patience) {
    std::string text = address;
    if (text.empty()) {
        // The D-Bus library's own fall-back, when the user's bus socket is there.
        struct stat status {};
        const std::string path = runtimeDir + "/bus";
        if (runtimeDir.empty() || ::stat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode)) return std::nullopt;
        text = "unix:path=" + path;
    }
    const auto deadline = Clock::now() + patience;
    // The library takes the first address it can connect to.
    for (const BusAddress& one : addresses(text)) {
        Reached reached = Reached::NotThere;
        if (one.transport == "unix" && !one.value("path").empty()) {
            reached = tryUnix(one.value("path"), false, deadline);
        } else if (one.transport == "unix" && !one.value("abstract").empty()) {
            reached = tryUnix(one.value("abstract"), true, deadline);
        } else if (one.transport == "unix" && one.value("runtime") == "yes" && !runtimeDir.empty()) {
            reached = tryUnix(runtimeDir + "/bus", false, deadline);
        } else if (one.transport == "tcp") {
            reached = tryTcp(one, deadline);
        } else {
            // A kind of address this does not know (launchd:, autolaunch:, ...): left to the library.
            return std::nullopt;
        }
        if (reached == Reached::Answered) return std::nullopt;
        // This is the whole address text, with all its entries, not just the one that stayed
        // silent.
        if (reached == Reached::Silent) return text;
    }
    return std::nullopt;
}

}  // namespace kobrix
