// kobrix-scenario: runs scenario files against the real widgets of the program.

#include <QApplication>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"
#include "scenario/runner.h"
#include "shell/application.h"
#include "shell/registry.h"

namespace {

// Goes to stdout ahead of the longer text for `--help`, and alone to stderr when the command is
// wrong.
constexpr char kUsage[] =
    "usage: kobrix-scenario [--verbose] [--check-working] [--] FILE...\n"
    "       kobrix-scenario --screens\n";

constexpr char kHelp[] =
    "Runs scenario files against the real widgets of KOBRIX, on Qt's offscreen\n"
    "platform unless QT_QPA_PLATFORM says otherwise.\n"
    "\n"
    "  --verbose   say each line as it runs\n"
    "  --check-working\n"
    "              after every action, hold each result the working of its press\n"
    "              names (what F1 shows) against the control it was written to\n"
    "  --screens   print the names of the program's screens, a line each, in the\n"
    "              registry's order, and run nothing\n"
    "  -h, --help  this text\n"
    "  --          what follows is a file, even if it starts with -\n"
    "\n"
    "Exit status: 0 when every scenario passed, 1 when one failed, 2 when there\n"
    "was nothing to run or the command was wrong.\n";

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the QApplication below, which settles its platform as it is constructed.
    kobrix::driver::setUpHeadless();
    bool verbose = false;
    bool checkWorking = false;
    bool options = true;
    std::vector<std::string> files;
    // The first argument that ends the run wins: `--help --bogus` prints the help and returns 0,
    // `--bogus --help` returns 2. Qt's own options, such as `-platform`, are refused here as
    // unknown.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Only the first `--` is a marker; a second one finds `options` false and is taken as a
        // file name.
        if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "--help" || arg == "-h")) {
            std::fputs(kUsage, stdout);
            std::fputs(kHelp, stdout);
            return 0;
        } else if (options && arg == "--screens") {
            // Runs without a QApplication. The names are views that need not end in a null, hence
            // the explicit length.
            for (const std::string_view name : kobrix::screenNames())
                std::printf("%.*s\n", int(name.size()), name.data());
            return 0;
        } else if (options && arg == "--verbose") {
            verbose = true;
        } else if (options && arg == "--check-working") {
            checkWorking = true;
        } else if (options && arg.size() > 1 && arg.front() == '-') {
            // A lone `-` or an empty argument does not get here: the size test sends both to the
            // files, and keeps `front()` off an empty string.
            std::fprintf(stderr, "kobrix-scenario: unknown option %s\n", arg.c_str());
            std::fputs(kUsage, stderr);
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    // Also reached by `--verbose` alone, before Qt is started.
    if (files.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    kobrix::beforeApplication();
    QApplication app(argc, argv);
    kobrix::setUpApplication();

    // Every file is read before any runs: a file with nothing to run (a
    // folder, an empty file, one of only comments) is a mistake in the
    // command, and a run that tested nothing must not pass.
    int passed = 0;
    int failed = 0;
    std::vector<std::vector<kobrix::scenario::Scenario>> read;
    for (const std::string& file : files) {
        std::vector<kobrix::scenario::Scenario> scenarios;
        std::string error;
        if (!kobrix::scenario::readScenarios(file, scenarios, error)) {
            std::printf("FAIL %s:0: a readable scenario file / %s\n", file.c_str(), error.c_str());
            ++failed;
        } else if (scenarios.empty()) {
            std::fprintf(stderr, "no scenarios in %s\n", file.c_str());
            return 2;
        }
        read.push_back(std::move(scenarios));
    }
    for (const auto& scenarios : read) {
        for (const auto& scenario : scenarios) {
            const auto outcome = kobrix::scenario::run(scenario, verbose, checkWorking);
            if (outcome.passed) {
                std::printf("ok %s:%d %s\n", scenario.file.c_str(), scenario.line, scenario.name.c_str());
                ++passed;
            } else {
                std::printf("FAIL %s\n", outcome.failure.c_str());
                ++failed;
            }
            // Piped output is buffered in blocks; without the flush, a crash in a later scenario
            // would lose the results before it.
            std::fflush(stdout);
        }
    }
    // Two files of two passing scenarios and one unreadable file give "4 passed, 1 failed" and
    // status 1.
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
