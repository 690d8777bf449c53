// The session bus tried before Qt starts: real sockets that answer, never
// answer, or are not there.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "app/session_bus.h"

namespace kobrix {
namespace {

using namespace std::chrono_literals;

// A listening socket in a folder of its own; `answer` says whether a thread
// takes each connection and answers the login as a bus does.
class Bus {
public:
    explicit Bus(bool answer) {
        char folder[] = "/tmp/kobrix-bus-XXXXXX";
        folder_ = ::mkdtemp(folder);
        path_ = folder_ + "/bus";
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un at{};
        at.sun_family = AF_UNIX;
        std::strncpy(at.sun_path, path_.c_str(), sizeof at.sun_path - 1);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<const sockaddr*>(&at), sizeof at), 0);
        EXPECT_EQ(::listen(fd_, 4), 0);
        if (answer) {
            server_ = std::thread([fd = fd_] {
                const int client = ::accept(fd, nullptr, nullptr);
                if (client < 0) return;
                char login[64];
                if (::recv(client, login, sizeof login, 0) > 0) {
                    constexpr char kRejected[] = "REJECTED EXTERNAL\r\n";
                    [[maybe_unused]] const ssize_t sent = ::send(client, kRejected, sizeof kRejected - 1, 0);
                }
                ::close(client);
            });
        }
    }
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;
    ~Bus() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        if (server_.joinable()) server_.join();
        std::filesystem::remove_all(folder_);
    }
    const std::string& path() const { return path_; }
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    std::string path_;
    int fd_ = -1;
    std::thread server_;
};

TEST(SessionBus, OneThatTakesTheConnectionAndNeverAnswersIsSilent) {
    const Bus silent(false);
    const std::string address = "unix:path=" + silent.path();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(silentSessionBus(address, "", 200ms), address);
    // It gave up at its patience, not later.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    // Reached through the fall-back of an unset address, and after an address that is not there.
    EXPECT_EQ(silentSessionBus("", silent.folder(), 200ms), "unix:path=" + silent.path());
    const std::string list = "unix:path=/nonexistent/bus;unix:path=" + silent.path() + ",guid=0123";
    EXPECT_EQ(silentSessionBus(list, "", 200ms), list);
    EXPECT_EQ(silentSessionBus("unix:runtime=yes", silent.folder(), 200ms), "unix:runtime=yes");
}

TEST(SessionBus, OneThatAnswersOrIsNotThereIsLeftToTheLibrary) {
    const Bus answering(true);
    EXPECT_EQ(silentSessionBus("unix:path=" + answering.path(), "", 5s), std::nullopt);
    // Percent-escaped as addresses are.
    const Bus escaped(true);
    std::string path;
    for (const char c : escaped.path()) path += c == '/' ? std::string("%2f") : std::string(1, c);
    EXPECT_EQ(silentSessionBus("unix:path=" + path, "", 5s), std::nullopt);
    for (const char* nothing : {"unix:path=/nonexistent/bus", "unix:abstract=kobrix-no-such-bus",
                                "tcp:host=127.0.0.1,port=1", "autolaunch:", "disabled:", "nonsense"}) {
        EXPECT_EQ(silentSessionBus(nothing, "", 200ms), std::nullopt) << nothing;
    }
    EXPECT_EQ(silentSessionBus("", "/nonexistent", 200ms), std::nullopt);
    EXPECT_EQ(silentSessionBus("", "", 200ms), std::nullopt);
}

}  // namespace
}  // namespace kobrix
