/*
 * Reads a scenario file into records for the runner, skipping blank lines and those starting with
 * '#'. A "scenario" line opens a new record that collects the commands after it; commands before
 * the first such line form an unnamed one. A malformed line does not stop the reading: its error
 * travels in its Command.
 */
#include "scenario/script.h"

#include <fstream>

namespace kobrix::scenario {

namespace {

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

}  // namespace

// Inside quotes a backslash escapes only a quote or another backslash and is otherwise kept. A
// pair of quotes with nothing between gives an empty word. On failure, the words read so far
// remain.
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) {
                error = "unterminated quoted text";
                return false;
            }
            if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                error = "a quoted text must be followed by a blank";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

bool readScenarios(const std::string& file, std::vector<Scenario>& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file;
        return false;
    }
    Scenario current{file, 1, "", {}};
    bool unnamedHasCommands = false;
    bool inNamed = false;
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        Command command;
        command.line = number;
        // The placeholder keeps words[0] valid for a line that failed at its very first word.
        if (!splitWords(line, command.words, command.error)) command.words = {"?"};
        if (command.error.empty() && command.words[0] == "scenario") {
            // Stored only if named or holding commands, so a file that opens with a "scenario"
            // line yields no empty unnamed record.
            if (inNamed || unnamedHasCommands) out.push_back(std::move(current));
            // The name is the rest of the line as written.
            current = Scenario{file, number, trim(line.substr(8)), {}};
            inNamed = true;
            continue;
        }
        if (!inNamed) unnamedHasCommands = true;
        current.commands.push_back(std::move(command));
    }
    if (inNamed || unnamedHasCommands) out.push_back(std::move(current));
    return true;
}

}  // namespace kobrix::scenario
