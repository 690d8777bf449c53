// kobrix-monkey: long random sessions against the real widgets of every
// screen, with fixed seeds, checking after every action that the program is
// alive and answering, that one screen is on top under its title, and that an
// action changes nothing it should not. A failed check is cut down to the
// shortest sequence of actions that still fails and written as a scenario.
//
//   kobrix-monkey [--seed N]... [--actions N] [--session N] [--out DIR] [--tour]
//
// --actions is the number of actions per seed, --session the most actions of
// one run of the program before it is started afresh. --tour visits every
// screen and presses each of its buttons once (for the leak check) instead.

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "driver/driver.h"
#include "monkey/session.h"
#include "shell/application.h"

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

using kobrix::monkey::Action;
using kobrix::monkey::Finding;
using kobrix::monkey::Session;

struct Record {
    Action action;
    std::vector<std::string> expected;
};

struct Options {
    std::vector<std::uint64_t> seeds;
    long actions = 2000;
    long session = 500;
    std::string out = "monkey-findings";
    bool tour = false;
    bool trace = false;  // every action on standard output as it is taken
    bool help = false;
};

constexpr char kUsage[] =
    "usage: kobrix-monkey [--seed N]... [--actions N] [--session N] [--out DIR] [--tour] [--trace]\n";

// ------------------------------------------------------------ scenario files

std::string scenarioText(const std::string& title, const std::vector<Record>& records, const Action* last,
                         const std::vector<std::string>& tail) {
    std::string text = "# Written by kobrix-monkey: " + title + "\n";
    text += "scenario monkey: " + title + "\n";
    for (const Record& r : records) {
        text += r.action.line() + "\n";
        for (const auto& e : r.expected) text += e + "\n";
    }
    if (last != nullptr) text += last->line() + "\n";
    for (const auto& t : tail) text += t + "\n";
    return text;
}

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    out.close();
    return !out.fail();
}

// What a crash or a hang leaves behind: the run of the program so far.
struct CrashNote {
    std::mutex lock;
    std::string path;
    std::string text;
    std::atomic<bool> written{false};
};
CrashNote crashNote;

// Actions carried out so far, replays included: the watchdog's sign of life.
std::atomic<long> progress{0};

void writeCrashNote() {
    if (crashNote.written.exchange(true) || crashNote.path.empty()) return;
    if (FILE* f = std::fopen(crashNote.path.c_str(), "w")) {
        std::fwrite(crashNote.text.data(), 1, crashNote.text.size(), f);
        std::fclose(f);
        std::fprintf(stderr, "kobrix-monkey: the actions up to the crash are in %s\n", crashNote.path.c_str());
    }
}

void onFatalSignal(int signal) {
    writeCrashNote();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// ---------------------------------------------------------------- reduction

// Replays the actions on a fresh program, skipping those that cannot be taken,
// until the same check fails; returns the actions that ran, or nothing.
std::optional<std::vector<Record>> replay(const std::vector<Action>& actions, const Finding& target, Finding& found) {
    Session session;
    std::vector<Record> ran;
    for (const Action& a : actions) {
        if (!session.possible(a)) continue;
        auto step = session.perform(a);
        ++progress;
        ran.push_back({a, step.expected});
        if (step.finding) {
            if (!step.finding->sameAs(target)) return std::nullopt;
            found = *step.finding;
            return ran;
        }
    }
    return std::nullopt;
}

// Delta debugging: drops ever smaller runs of actions while the check still
// fails, within a bounded number of replays.
std::vector<Record> reduce(std::vector<Record> records, Finding& finding) {
    constexpr int kMostReplays = 600;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    int replays = 0;
    std::size_t chunks = 2;
    while (records.size() >= 2 && replays < kMostReplays && std::chrono::steady_clock::now() < deadline) {
        const std::size_t size = records.size();
        const std::size_t chunk = (size + chunks - 1) / chunks;
        bool cut = false;
        for (std::size_t start = 0; start < size && replays < kMostReplays; start += chunk) {
            std::vector<Action> candidate;
            for (std::size_t i = 0; i < size; ++i) {
                if (i < start || i >= start + chunk) candidate.push_back(records[i].action);
            }
            if (candidate.empty()) continue;
            ++replays;
            Finding found;
            if (auto ran = replay(candidate, finding, found)) {
                records = std::move(*ran);
                finding = found;
                chunks = std::max<std::size_t>(chunks - 1, 2);
                cut = true;
                break;
            }
        }
        if (!cut) {
            if (chunk <= 1) break;
            chunks = std::min(chunks * 2, records.size());
        }
    }
    return records;
}

// ------------------------------------------------------------------ running

struct Tally {
    long actions = 0;
    long sessions = 0;
    int findings = 0;
};

void report(const Options& options, const std::string& name, const Finding& finding, std::vector<Record> records,
            Tally& tally) {
    std::fprintf(stderr, "kobrix-monkey: %s after %zu actions: %s\n", name.c_str(), records.size(),
                 finding.description.c_str());
    Finding reduced = finding;
    if (finding.kind != Finding::Slow) records = reduce(std::move(records), reduced);
    const std::string path = options.out + "/" + name + ".scn";
    if (writeFile(path, scenarioText(reduced.description, records, nullptr, reduced.expectations))) {
        std::fprintf(stderr, "kobrix-monkey: cut down to %zu actions in %s\n", records.size(), path.c_str());
    } else {
        std::fprintf(stderr, "kobrix-monkey: cut down to %zu actions, but %s cannot be written\n", records.size(),
                     path.c_str());
    }
    ++tally.findings;
}

void runSeed(const Options& options, std::uint64_t seed, Tally& tally) {
    std::mt19937_64 random(seed);
    long done = 0;
    int sessionNumber = 0;
    while (done < options.actions) {
        ++sessionNumber;
        ++tally.sessions;
        auto session = std::make_unique<Session>();
        std::vector<Record> records;
        const std::string name = "seed" + std::to_string(seed) + "-session" + std::to_string(sessionNumber);
        {
            std::lock_guard guard(crashNote.lock);
            crashNote.path = options.out + "/" + name + "-crash.scn";
        }
        long inSession = 0;
        int misses = 0;
        while (done < options.actions && inSession < options.session && !session->ended()) {
            const Action action = session->randomAction(random);
            if (!session->possible(action)) {
                if (++misses > 100) break;
                continue;
            }
            misses = 0;
            {
                std::lock_guard guard(crashNote.lock);
                crashNote.text = scenarioText("a crash or hang, seed " + std::to_string(seed), records, &action, {});
            }
            if (options.trace) std::printf("%s\n", action.line().substr(0, 120).c_str());
            auto step = session->perform(action);
            ++progress;
            ++done;
            ++inSession;
            ++tally.actions;
            records.push_back({action, step.expected});
            if (step.finding) {
                // The replays run on programs of their own, with nothing of
                // this one left running beside them (a bar still stepping).
                session.reset();
                report(options, name, *step.finding, std::move(records), tally);
                break;
            }
        }
    }
}

void runTour(const Options& options, Tally& tally) {
    std::vector<Action> actions;
    {
        Session scout;
        actions = scout.tour();
    }
    auto session = std::make_unique<Session>();
    ++tally.sessions;
    std::vector<Record> records;
    for (const Action& action : actions) {
        if (session->ended()) {
            session = std::make_unique<Session>();
            ++tally.sessions;
            records.clear();
        }
        if (!session->possible(action)) continue;
        auto step = session->perform(action);
        ++progress;
        ++tally.actions;
        records.push_back({action, step.expected});
        if (step.finding) {
            session.reset();
            report(options, "tour", *step.finding, records, tally);
            session = std::make_unique<Session>();
            records.clear();
        }
    }
}

// The whole argument as a number of at least `least`, or a line that says
// why not: "1e6" or "400x" run no fewer actions than asked, silently.
template <class Number>
bool wholeNumber(const std::string& option, const char* text, Number least, Number& out) {
    const std::string_view digits(text);
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || value < least) {
        std::fprintf(stderr, "kobrix-monkey: %s takes a whole number of at least %s, not \"%s\"\n", option.c_str(),
                     std::to_string(least).c_str(), text);
        return false;
    }
    out = value;
    return true;
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed" && hasValue) {
            std::uint64_t seed = 0;
            if (!wholeNumber(arg, argv[++i], std::uint64_t{0}, seed)) return false;
            options.seeds.push_back(seed);
        } else if (arg == "--actions" && hasValue) {
            if (!wholeNumber(arg, argv[++i], 1L, options.actions)) return false;
        } else if (arg == "--session" && hasValue) {
            if (!wholeNumber(arg, argv[++i], 1L, options.session)) return false;
        } else if (arg == "--out" && hasValue) {
            options.out = argv[++i];
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--tour") {
            options.tour = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else {
            return false;
        }
    }
    if (options.seeds.empty()) options.seeds.push_back(1);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    kobrix::driver::setUpHeadless();
    kobrix::beforeApplication();
    QApplication app(argc, argv);
    kobrix::setUpApplication();
    // Findings with nowhere to go would be reported and lost.
    const QString out = QString::fromStdString(options.out);
    if (!QDir().mkpath(out) || !QFileInfo(out).isWritable()) {
        std::fprintf(stderr, "kobrix-monkey: cannot create %s for the findings\n", options.out.c_str());
        return 2;
    }

    if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(writeCrashNote);
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, onFatalSignal);
    // A hang: the same action still running after a minute.
    std::atomic<bool> finished{false};
    std::thread watchdog([&] {
        long seen = -1;
        int still = 0;
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            const long now = progress.load();
            still = now == seen ? still + 1 : 0;
            seen = now;
            if (still >= 240) {
                std::fputs("kobrix-monkey: an action has not returned for a minute\n", stderr);
                {
                    std::lock_guard guard(crashNote.lock);
                    writeCrashNote();
                }
                std::_Exit(3);
            }
        }
    });

    Tally tally;
    if (options.tour) {
        runTour(options, tally);
    } else {
        for (const auto seed : options.seeds) runSeed(options, seed, tally);
    }
    finished = true;
    watchdog.join();
    std::printf("kobrix-monkey: %ld actions in %ld sessions, %d findings\n", tally.actions, tally.sessions,
                tally.findings);
    return tally.findings == 0 ? 0 : 1;
}
