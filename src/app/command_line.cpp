#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

namespace kobrix {

namespace {

// Status of a command line that cannot be used, as for other programs.
constexpr int kUsageError = 2;

std::string usage();

struct OptionRow {
    std::string_view shortName;  // empty when there is none
    std::string_view longName;
    std::string_view valueName;  // what the option takes, empty when it takes nothing
    std::string_view help;       // empty for the options that belong to Qt
    // Fills in `options` from the option's value, or says how the program leaves.
    std::optional<Leave> (*apply)(Options& options, std::string_view value);
};

// One row an option. Qt's options are listed so that what Qt accepts (a
// session manager restarts a program with -session) is not refused here.
const std::array kOptions{
    OptionRow{"-h", "--help", "", "print this help and exit",
              [](Options&, std::string_view) {
                  return std::optional<Leave>{Leave{0, usage(), ""}};
              }},
    OptionRow{"-v", "--version", "", "print the version and exit",
              [](Options&, std::string_view) {
                  return std::optional<Leave>{Leave{0, "kobrix " KOBRIX_VERSION "\n", ""}};
              }},
    OptionRow{"", "--screen", "NAME", "open screen NAME (boltcircle, index, acme, ...) as its menus do",
              [](Options& options, std::string_view value) {
                  options.screen = value;
                  return std::optional<Leave>{};
              }},
    OptionRow{"", "-platform", "NAME", "",
              [](Options& options, std::string_view value) {
                  options.platform = value;
                  return std::optional<Leave>{};
              }},
    OptionRow{"", "-display", "NAME", "",
              [](Options& options, std::string_view value) {
                  options.display = value;
                  return std::optional<Leave>{};
              }},
    OptionRow{"", "-session", "ID", "", [](Options&, std::string_view) { return std::optional<Leave>{}; }},
    OptionRow{"", "-name", "NAME", "", [](Options&, std::string_view) { return std::optional<Leave>{}; }},
};

std::string usage() {
    std::string text =
        "Usage: kobrix [OPTION]...\n"
        "KOBRIX, the workshop calculator: opens its full-screen window on the display.\n\n";
    for (const OptionRow& row : kOptions) {
        if (row.help.empty()) continue;
        std::string names(row.shortName.empty() ? "    " : ", ");
        if (!row.shortName.empty()) names.insert(0, row.shortName);
        names.append(row.longName);
        if (!row.valueName.empty()) names.append(" ").append(row.valueName);
        names.resize(std::max<std::size_t>(names.size() + 1, 20), ' ');
        text.append("  ").append(names).append(row.help).append("\n");
    }
    text += "\nQt's own options -platform, -display, -session and -name are passed on to Qt.\n";
    text += "In the window, F1 shows the working of the screen: how each result was found, with the values typed.\n";
    return text;
}

Leave refused(std::string_view what) {
    return {kUsageError, "", "kobrix: " + std::string(what) + "; 'kobrix --help' lists the options\n"};
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

// The screen's name as the program spells it, or how the program leaves.
std::variant<std::string, Leave> screenNamed(std::string_view name, std::span<const std::string_view> screens) {
    const auto found = std::ranges::find_if(screens, [name](std::string_view s) { return sameIgnoringCase(s, name); });
    if (found != screens.end()) return std::string(*found);
    // All in capitals, as the screens' titles and menus show them: --screen
    // takes a name in any case, and one in lower case among them reads as a
    // different kind of name.
    std::string known;
    for (const std::string_view screen : screens) {
        if (!known.empty()) known += ' ';
        for (const char c : screen) known += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return Leave{kUsageError, "",
                 "kobrix: unknown screen '" + std::string(name) + "'; the screens are " + known + "\n"};
}

}  // namespace

std::variant<Options, Leave> readCommandLine(std::span<const char* const> arguments,
                                             std::span<const std::string_view> screens) {
    Options options;
    // --help or --version: the first one asked for, once every argument is
    // known to be usable.
    std::optional<Leave> asked;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        std::optional<std::string_view> attached;  // the value of --name=value
        if (const std::size_t equals = argument.find('='); argument.starts_with("--") && equals != argument.npos) {
            attached = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
        }
        const OptionRow* row = nullptr;
        for (const OptionRow& candidate : kOptions) {
            if (argument == candidate.longName || (!candidate.shortName.empty() && argument == candidate.shortName)) {
                row = &candidate;
            }
        }
        if (row == nullptr) {
            if (argument.starts_with("-")) return refused("unknown option '" + std::string(argument) + "'");
            return refused("unexpected argument '" + std::string(argument) + "'");
        }
        std::string_view value;
        if (row->valueName.empty()) {
            if (attached) return refused("option '" + std::string(argument) + "' takes no value");
        } else if (attached) {
            value = *attached;
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return refused("option '" + std::string(argument) + "' needs a " + std::string(row->valueName));
        }
        if (std::optional<Leave> leave = row->apply(options, value); leave && !asked) asked = std::move(leave);
    }
    if (options.screen) {
        auto named = screenNamed(*options.screen, screens);
        if (auto* leave = std::get_if<Leave>(&named)) return std::move(*leave);
        options.screen = std::move(std::get<std::string>(named));
    }
    if (asked) return *asked;
    return options;
}

}  // namespace kobrix
