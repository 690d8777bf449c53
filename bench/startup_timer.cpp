// Times programs from exec to their first window mapped, to its first pixels
// on the screen and to it fully painted, and reads their peak resident memory
// then, in alternation.
//
//     kobrix-bench-startup FRAMEBUFFER RUNS WARMUP NAME=PROGRAM[ ARG...] ...
//
// FRAMEBUFFER is the screen file of an Xvfb started with -fbdir: the
// server's own pixels, mapped into this process, so that "painted" means
// what an onlooker sees, for any program, without asking it anything. The
// mapping is the server's notice of a new top-level window (on $DISPLAY,
// which must be that Xvfb). A program counts as painted at the last change of
// the screen before the screen stays still for kQuiet; a blinking text cursor
// flips no faster than every 500 ms, so it does not hold the measurement open.
//
// Every round runs each program once, in the order given; the first WARMUP
// rounds are thrown away. Ratios are taken round by round against the first
// program and their median reported, so that a slow moment of the machine
// weighs on both sides of a ratio alike.

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kQuiet = std::chrono::milliseconds(400);
constexpr auto kPoll = std::chrono::microseconds(500);
constexpr auto kGiveUp = std::chrono::seconds(20);

struct Program {
    std::string name;
    std::vector<std::string> argv;
    std::vector<double> mappedMs;
    std::vector<double> firstMs;
    std::vector<double> ms;
    std::vector<double> mib;
};

// The server's notices of windows mapped on the root, without a window
// manager to take them first.
class MapWatch {
public:
    bool open() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_) != 0) return false;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_void_cookie_t cookie =
            xcb_change_window_attributes_checked(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
        if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
            std::free(error);
            return false;
        }
        return true;
    }
    ~MapWatch() {
        if (connection_ != nullptr) xcb_disconnect(connection_);
    }
    // Whether a window was mapped since the last call.
    bool mapped() {
        bool seen = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            seen |= (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
            std::free(event);
        }
        return seen;
    }

private:
    xcb_connection_t* connection_ = nullptr;
};

struct Screen {
    const unsigned char* pixels = nullptr;
    std::size_t size = 0;
};

double since(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The highest resident set of a live process so far, in MiB.
double peakMib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

// Waits until the screen has not changed for kQuiet; returns its pixels then.
std::vector<unsigned char> settled(const Screen& screen) {
    std::vector<unsigned char> last(screen.pixels, screen.pixels + screen.size);
    auto still = Clock::now();
    while (Clock::now() - still < kQuiet) {
        std::this_thread::sleep_for(kPoll);
        if (std::memcmp(last.data(), screen.pixels, screen.size) != 0) {
            std::memcpy(last.data(), screen.pixels, screen.size);
            still = Clock::now();
        }
    }
    return last;
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// One start: exec to the last change before the screen settles.
bool runOnce(Program& program, const Screen& screen, MapWatch& maps, bool keep) {
    std::vector<unsigned char> last = settled(screen);
    (void)maps.mapped();
    const std::vector<unsigned char> empty = last;
    std::vector<char*> argv;
    for (auto& arg : program.argv) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    auto changed = start;
    auto mapped = start;
    auto first = start;
    bool isMapped = false;
    bool drawn = false;
    while (true) {
        std::this_thread::sleep_for(kPoll);
        const auto now = Clock::now();
        if (!isMapped && maps.mapped()) {
            isMapped = true;
            mapped = now;
        }
        if (std::memcmp(last.data(), screen.pixels, screen.size) != 0) {
            std::memcpy(last.data(), screen.pixels, screen.size);
            changed = now;
            if (!drawn) first = now;
            drawn = last != empty;
        } else if (drawn && now - changed >= kQuiet) {
            break;
        }
        if (now - start > kGiveUp || waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s: no settled window within %lld s (or it ended)\n", program.name.c_str(),
                         static_cast<long long>(kGiveUp.count()));
            stop(pid);
            return false;
        }
    }
    const double mib = peakMib(pid);
    stop(pid);
    if (!isMapped) mapped = first;
    if (keep) {
        program.mappedMs.push_back(since(start, mapped));
        program.firstMs.push_back(since(start, first));
        program.ms.push_back(since(start, changed));
        program.mib.push_back(mib);
    }
    std::printf("  %-12s %8.1f %8.1f %8.1f ms %8.1f MiB%s\n", program.name.c_str(), since(start, mapped),
                since(start, first), since(start, changed), mib, keep ? "" : "  (warm-up)");
    std::fflush(stdout);
    return true;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s FRAMEBUFFER RUNS WARMUP NAME=PROGRAM[ ARG...] ...\n", argv[0]);
        return 2;
    }
    const int fd = open(argv[1], O_RDONLY);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0) {
        std::perror(argv[1]);
        return 2;
    }
    Screen screen;
    screen.size = static_cast<std::size_t>(info.st_size);
    void* mapped = mmap(nullptr, screen.size, PROT_READ, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED) {
        std::perror("mmap");
        return 2;
    }
    screen.pixels = static_cast<const unsigned char*>(mapped);
    const int runs = std::atoi(argv[2]);
    const int warmup = std::atoi(argv[3]);

    std::vector<Program> programs;
    for (int i = 4; i < argc; ++i) {
        const std::string spec = argv[i];
        const auto eq = spec.find('=');
        Program program;
        program.name = spec.substr(0, eq);
        std::istringstream words(spec.substr(eq + 1));
        for (std::string word; words >> word;) program.argv.push_back(word);
        programs.push_back(std::move(program));
    }

    MapWatch maps;
    if (!maps.open()) {
        std::fprintf(stderr, "cannot watch the display's windows (is DISPLAY that Xvfb?)\n");
        return 2;
    }

    std::printf("  %-12s %8s %8s %8s\n", "", "mapped", "pixels", "painted");
    for (int round = 0; round < warmup + runs; ++round) {
        std::printf("round %d\n", round + 1);
        for (Program& program : programs) {
            if (!runOnce(program, screen, maps, round >= warmup)) return 1;
        }
    }

    std::printf("\nmedians of %d runs (after %d warm-up), ms from exec\n", runs, warmup);
    std::printf("  %-12s %10s %10s %10s %10s\n", "program", "mapped", "pixels", "painted", "peak MiB");
    for (const Program& program : programs) {
        std::printf("  %-12s %10.1f %10.1f %10.1f %10.1f\n", program.name.c_str(), median(program.mappedMs),
                    median(program.firstMs), median(program.ms), median(program.mib));
    }
    const Program& first = programs.front();
    const auto ratios = [](const std::vector<double>& a, const std::vector<double>& b) {
        std::vector<double> out;
        for (std::size_t r = 0; r < a.size(); ++r) out.push_back(a[r] / b[r]);
        return out;
    };
    std::printf("\nround by round: median (lowest to highest)\n");
    for (std::size_t p = 1; p < programs.size(); ++p) {
        const Program& other = programs[p];
        std::vector<double> memoryExtra;
        for (std::size_t r = 0; r < first.mib.size(); ++r) memoryExtra.push_back(first.mib[r] - other.mib[r]);
        const auto line = [](const char* what, std::vector<double> values, const char* unit) {
            if (values.empty()) return;
            std::sort(values.begin(), values.end());
            std::printf("    %-12s %6.2f%s (%.2f to %.2f)\n", what, median(values), unit, values.front(),
                        values.back());
        };
        std::printf("  %s / %s\n", first.name.c_str(), other.name.c_str());
        line("mapped", ratios(first.mappedMs, other.mappedMs), " x");
        line("pixels", ratios(first.firstMs, other.firstMs), " x");
        line("painted", ratios(first.ms, other.ms), " x");
        line("peak memory", memoryExtra, " MiB more");
    }
    return 0;
}
