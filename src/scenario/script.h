#pragma once

#include <string>
#include <vector>

namespace kobrix::scenario {

struct Command {
    int line = 0;
    std::vector<std::string> words;  // verb first, then its arguments, quotes resolved
    std::string error;               // a malformed line: why
};

struct Scenario {
    std::string file;
    int line = 0;  // of its `scenario` line (1 for the unnamed one)
    std::string name;
    std::vector<Command> commands;
};

// Splits a line into words: bare words, or double-quoted texts with \" and \\.
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error);

// The scenarios of one file, or an error naming the file.
bool readScenarios(const std::string& file, std::vector<Scenario>& out, std::string& error);

}  // namespace kobrix::scenario
