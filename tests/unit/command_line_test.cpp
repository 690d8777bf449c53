// The program's command line and the check of its display, before Qt starts.

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/display.h"

namespace kobrix {
namespace {

// Checks from outside how the program reads its arguments and how it tests for a display before Qt
// starts. Arguments go through readCommandLine, which gives back either a Leave, holding an exit
// status and the texts for the two output streams, or the Options to run with. The display tests
// open real sockets, on loopback TCP or in a temporary folder, and pass settings that point at
// them to unreachableDisplay, which answers nullopt or the one line to show. A successful check
// keeps its connection open until letGoOfTheDisplay is called, so the order of calls matters
// there.
const std::string kHelpHint = "; 'kobrix --help' lists the options\n";

struct LeaveCase {
    std::vector<const char*> arguments;
    int status;
    std::string outStart;   // the beginning of standard output
    std::string err;        // all of standard error
    // Empty by default, so that rows run in a plain loop rather than as tests of their own can
    // leave it out.
    std::string name = {};  // the test's name, letters only
};

// A case as the command line reads: "kobrix --help --version".
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << "kobrix";
    for (const char* argument : c.arguments) *os << " '" << argument << "'";
}

class CommandLineLeaves : public testing::TestWithParam<LeaveCase> {};

TEST_P(CommandLineLeaves, WithItsTextAndStatus) {
    const LeaveCase& c = GetParam();
    const auto read = readCommandLine(c.arguments);
    // Has to stop the test here: std::get throws when the variant holds Options.
    ASSERT_TRUE(std::holds_alternative<Leave>(read));
    const Leave& leave = std::get<Leave>(read);
    EXPECT_EQ(leave.status, c.status);
    // substr stops at the end of a shorter text, so output that is too short fails the comparison
    // instead of throwing.
    EXPECT_EQ(leave.out.substr(0, c.outStart.size()), c.outStart);
    // An empty outStart would match any output in the line above. This is what makes a refusal
    // leave standard output empty.
    EXPECT_EQ(leave.out.empty(), c.outStart.empty());
    EXPECT_EQ(leave.err, c.err);
}

// The function at the end names each test after its row. GoogleTest needs these names to be
// non-empty, unique within the suite and free of spaces and dashes, so a new row needs a name of
// its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineLeaves,
    testing::Values(
        LeaveCase{{"--help"}, 0, "Usage: kobrix [OPTION]...\n", "", "Help"},
        LeaveCase{{"-h"}, 0, "Usage: kobrix [OPTION]...\n", "", "HelpShort"},
        LeaveCase{{"--version"}, 0, "kobrix " KOBRIX_VERSION "\n", "", "Version"},
        LeaveCase{{"-v"}, 0, "kobrix " KOBRIX_VERSION "\n", "", "VersionShort"},
        // The first of the two asked for is the one answered.
        LeaveCase{{"--help", "--version"}, 0, "Usage: kobrix", "", "HelpBeforeVersion"},
        LeaveCase{{"-platform", "xcb", "-v"}, 0, "kobrix " KOBRIX_VERSION "\n", "", "VersionAfterQtOption"},
        // Anything unusable is refused even after --help or --version.
        LeaveCase{{"--bogus"}, 2, "", "kobrix: unknown option '--bogus'" + kHelpHint, "UnknownOption"},
        LeaveCase{{"--version", "-x"}, 2, "", "kobrix: unknown option '-x'" + kHelpHint, "UnknownAfterVersion"},
        LeaveCase{{"--Help"}, 2, "", "kobrix: unknown option '--Help'" + kHelpHint, "OptionInOtherCase"},
        LeaveCase{{"-"}, 2, "", "kobrix: unknown option '-'" + kHelpHint, "LoneDash"},
        LeaveCase{{"report.txt"}, 2, "", "kobrix: unexpected argument 'report.txt'" + kHelpHint, "Argument"},
        LeaveCase{{"--help=all"}, 2, "", "kobrix: option '--help' takes no value" + kHelpHint, "HelpWithValue"},
        LeaveCase{{"-display"}, 2, "", "kobrix: option '-display' needs a NAME" + kHelpHint, "DisplayWithoutName"}),
    [](const testing::TestParamInfo<LeaveCase>& info) { return info.param.name; });

TEST(CommandLine, HelpListsEveryOptionOfOurs) {
    const Leave help = std::get<Leave>(readCommandLine(std::vector<const char*>{"--help"}));
    // The spaces around the option tie the match to its entry in the list, so a mention of --help
    // in running text does not count.
    EXPECT_NE(help.out.find("  -h, --help "), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("  -v, --version "), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("      --screen NAME "), std::string::npos) << help.out;
    EXPECT_EQ(help.out.back(), '\n');
}

TEST(CommandLine, ScreenIsNamedInAnyCaseAndGivenAsTheProgramSpellsIt) {
    // A few names as the program's list spells them, one of them in lower case.
    const std::vector<std::string_view> screens{"START", "BOLTCIRCLE", "pipe", "INDEX"};
    struct Case {
        std::vector<const char*> arguments;
        // nullopt where no --screen was given, which differs from a screen with an empty name.
        std::optional<std::string> screen;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{"--screen", "BOLTCIRCLE"}, "BOLTCIRCLE"},
        {{"--screen", "boltcircle"}, "BOLTCIRCLE"},
        {{"--screen=BoltCircle"}, "BOLTCIRCLE"},
        {{"--screen", "PIPE"}, "pipe"},
        {{"--screen", "index", "-platform", "xcb"}, "INDEX"},
        // The last one given counts, as for Qt's options.
        {{"--screen", "pipe", "--screen", "start"}, "START"},
    };
    for (const Case& c : cases) {
        const auto read = readCommandLine(c.arguments, screens);
        // The message is evaluated only when the check fails, so std::get<Leave> is not reached
        // while read holds Options.
        ASSERT_TRUE(std::holds_alternative<Options>(read))
            << testing::PrintToString(c.arguments) << " " << std::get<Leave>(read).err;
        EXPECT_EQ(std::get<Options>(read).screen, c.screen);
    }
}

TEST(CommandLine, AnUnknownScreenIsRefusedWithTheListOfScreens) {
    const std::vector<std::string_view> screens{"START", "BOLTCIRCLE", "pipe"};
    // The list keeps the order of screens but shows the names in capitals: pipe appears as PIPE,
    // though choosing it gives back "pipe".
    const std::string list = "; the screens are START BOLTCIRCLE PIPE\n";
    // "--screen=" gives an empty name, which is looked up and refused as unknown, while a bare
    // "--screen" has no value at all and gets the other message, with the help hint.
    const LeaveCase cases[] = {
        {{"--screen", "BOLT"}, 2, "", "kobrix: unknown screen 'BOLT'" + list},
        {{"--screen", "BOLTCIRCLES"}, 2, "", "kobrix: unknown screen 'BOLTCIRCLES'" + list},
        {{"--screen="}, 2, "", "kobrix: unknown screen ''" + list},
        // Refused even where help was asked for, as anything unusable is.
        {{"--help", "--screen", "lathe"}, 2, "", "kobrix: unknown screen 'lathe'" + list},
        {{"--screen"}, 2, "", "kobrix: option '--screen' needs a NAME" + kHelpHint},
    };
    for (const LeaveCase& c : cases) {
        const auto read = readCommandLine(c.arguments, screens);
        ASSERT_TRUE(std::holds_alternative<Leave>(read)) << c.err;
        EXPECT_EQ(std::get<Leave>(read).status, c.status);
        // outStart is empty in every row, so this compares the whole of standard output and
        // requires it to be empty.
        EXPECT_EQ(std::get<Leave>(read).out, c.outStart);
        EXPECT_EQ(std::get<Leave>(read).err, c.err);
    }
}

TEST(CommandLine, QtsWindowSystemOptionsAreKeptAndTheRestPassed) {
    struct Case {
        std::vector<const char*> arguments;
        std::string platform, display;
    };
    // In the -display row, -session and -name must take the word after them as their value;
    // otherwise "10d3f" and "shop" would be refused as unexpected arguments.
    const Case cases[] = {
        {{}, "", ""},
        {{"-platform", "offscreen"}, "offscreen", ""},
        {{"-display", ":3.0", "-session", "10d3f", "-name", "shop"}, "", ":3.0"},
        // A value that looks like an option is still the option's value.
        {{"-display", "-h"}, "", "-h"},
    };
    for (const Case& c : cases) {
        const auto read = readCommandLine(c.arguments);
        ASSERT_TRUE(std::holds_alternative<Options>(read)) << testing::PrintToString(c.arguments);
        EXPECT_EQ(std::get<Options>(read).platform, c.platform);
        EXPECT_EQ(std::get<Options>(read).display, c.display);
    }
}

// A server that accepts connections while it lives: on a Unix socket in a
// folder of its own, or on a TCP port of 127.0.0.1.
class Server {
public:
    // With listening false the socket file exists but connections to it are refused.
    static Server unixSocket(const std::filesystem::path& path, bool listening = true) {
        Server server(AF_UNIX);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The structure starts zeroed and the last byte is not written, so the path stays
        // terminated. The path has to be shorter than sun_path, or the socket is bound under a cut
        // name.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        server.start(reinterpret_cast<sockaddr*>(&address), sizeof address, listening);
        return server;
    }
    static Server tcp(bool listening = true) {
        Server server(AF_INET);
        // The port stays 0, which asks the system for a free one, so tests running side by side do
        // not collide.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        server.start(reinterpret_cast<sockaddr*>(&address), sizeof address, listening);
        // The port is known only after bind, so it is read back here, after start.
        socklen_t length = sizeof address;
        ::getsockname(server.fd_, reinterpret_cast<sockaddr*>(&address), &length);
        server.port_ = ntohs(address.sin_port);
        return server;
    }
    // Leaves -1 behind so that only one of the two objects closes the descriptor. Declaring this
    // also rules out copying.
    Server(Server&& other) noexcept : fd_(std::exchange(other.fd_, -1)), port_(other.port_) {}
    ~Server() {
        if (fd_ >= 0) ::close(fd_);
    }
    // The next client that connected.
    int accept() const { return ::accept(fd_, nullptr, nullptr); }
    // The X display whose TCP port this is (6000 + its number).
    std::string xDisplay(const std::string& host) const { return host + ":" + std::to_string(port_ - 6000); }

private:
    explicit Server(int family) : fd_(::socket(family, SOCK_STREAM, 0)) {}
    // Kept out of the constructor because ASSERT_EQ returns from the function it stands in, which
    // must return void. A failure ends start only; the caller still goes on to return its server.
    void start(sockaddr* address, socklen_t length, bool listening) {
        ASSERT_EQ(::bind(fd_, address, length), 0) << std::strerror(errno);
        if (listening) {
            // A client connects without being accepted and waits in this queue. A test that never
            // calls accept can fill it as rows are added.
            ASSERT_EQ(::listen(fd_, 4), 0);
        }
    }
    int fd_;
    int port_ = 0;
};

class Display : public testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X's in place with the name it made.
        char pattern[] = "/tmp/kobrix-display-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        runtime = pattern;
    }
    // Closing a Unix socket leaves its file behind; this removes it along with the folder. The
    // servers are locals of the test body, so they are closed by then.
    void TearDown() override { std::filesystem::remove_all(runtime); }
    std::filesystem::path runtime;
};

TEST_F(Display, ReachedWhereQtWouldLookForIt) {
    const Server x = Server::tcp();
    const Server wayland = Server::unixSocket(runtime / "wayland-7");
    const std::string dir = runtime.string();
    // The fields are the platform, the X display, the Wayland display and the folder for its
    // socket. In the list rows one platform that answers is enough: wayland-1 does not exist, yet
    // X answers, and the row with "xcb;wayland" passes whether or not something runs at :0.
    const DisplaySettings reachable[] = {
        {"", x.xDisplay("127.0.0.1"), "", ""},
        {"", x.xDisplay("127.0.0.1") + ".0", "", ""},
        {"", x.xDisplay("tcp/127.0.0.1"), "", ""},
        {"xcb", x.xDisplay("127.0.0.1"), "", ""},
        {"", "", "wayland-7", dir},
        {"", "", (runtime / "wayland-7").string(), ""},
        {"wayland", "", "wayland-7", dir},
        // Qt tries the platforms of a list in turn.
        {"wayland;xcb", x.xDisplay("127.0.0.1"), "wayland-1", dir},
        {"xcb;wayland", ":0", "wayland-7", dir},
        // Platforms that draw without a display server are not tried here.
        {"offscreen", "", "", ""},
        {"minimal:enable_fonts", ":0", "", ""},
    };
    for (const DisplaySettings& s : reachable) {
        EXPECT_EQ(unreachableDisplay(s), std::nullopt) << s.platform << " " << s.xDisplay << " " << s.waylandDisplay;
    }
}

// An X server that sees its last client go starts over, and the program's
// own connection would wait for that: the check's client stays until then.
TEST_F(Display, TheCheckStaysConnectedUntilTheProgramHasItsOwnConnection) {
    const Server server = Server::unixSocket(runtime / "wayland-3");
    // Stops the test on failure, since accept below would wait forever for a client that never
    // came.
    ASSERT_EQ(unreachableDisplay({"", "", "wayland-3", runtime.string()}), std::nullopt);
    const int client = server.accept();
    ASSERT_GE(client, 0);
    char byte = 0;
    // Without waiting, -1 means the connection is open with nothing sent; 0 would mean the other
    // end had closed it.
    EXPECT_EQ(::recv(client, &byte, 1, MSG_DONTWAIT), -1) << "the check hung up at once";
    letGoOfTheDisplay();
    // This call waits, and 0 is the end of the stream, reached once the check has closed its side.
    EXPECT_EQ(::recv(client, &byte, 1, 0), 0) << "the check is still connected";
    ::close(client);
}

TEST_F(Display, UnreachableInOneLineThatSaysWhich) {
    std::string closedX;
    {
        // Takes a free port without listening, then gives it up at the end of the block, so
        // closedX names a port where connections are refused.
        const Server gone = Server::tcp(false);
        closedX = gone.xDisplay("127.0.0.1");
    }
    // The socket file is there but refuses connections, so finding the file is not enough to count
    // as reachable.
    const Server notListening = Server::unixSocket(runtime / "wayland-2", false);
    const std::string dir = runtime.string();
    const std::string hint = " (on a machine without a display, run it as: xvfb-run -a kobrix)";
    struct Case {
        DisplaySettings settings;
        std::string message;
    };
    // An empty platform name with both displays unset gets its own message. Wayland asked for
    // without a name falls back to wayland-0, and closedX is ignored there because xcb is not in
    // the list. A list names each display tried, in its order, joined by a comma.
    const Case cases[] = {
        {{"", "", "", dir}, "kobrix: cannot connect to the display: neither DISPLAY nor WAYLAND_DISPLAY is set" + hint},
        {{"", closedX, "", ""}, "kobrix: cannot connect to the display " + closedX + hint},
        {{"", "", "wayland-2", dir}, "kobrix: cannot connect to the display wayland-2" + hint},
        // No runtime folder: no place for the socket.
        {{"", "", "wayland-2", ""}, "kobrix: cannot connect to the display wayland-2" + hint},
        {{"xcb", "", "wayland-2", dir}, "kobrix: cannot connect to the display X (DISPLAY is not set)" + hint},
        {{"wayland", closedX, "", dir}, "kobrix: cannot connect to the display wayland-0" + hint},
        {{"wayland;xcb", closedX, "wayland-2", dir},
         "kobrix: cannot connect to the display wayland-2, " + closedX + hint},
        {{"", "not a display", "", ""}, "kobrix: cannot connect to the display not a display" + hint},
        {{"", ":x", "", ""}, "kobrix: cannot connect to the display :x" + hint},
    };
    for (const Case& c : cases) {
        // An empty optional is unequal to any string, so a display wrongly found reachable fails
        // here too.
        EXPECT_EQ(unreachableDisplay(c.settings), c.message);
    }
}

}  // namespace
}  // namespace kobrix
