#pragma once

#include <string>
#include <vector>

#include "scenario/script.h"

namespace kobrix::scenario {

struct Outcome {
    bool passed = true;
    std::string failure;  // "FILE:LINE: expected / found"
};

// Runs one scenario against a fresh program. With `checkWorking`, after
// every action each result that the working of a press it ran names must
// be the text of the control the press wrote it to.
Outcome run(const Scenario& scenario, bool verbose, bool checkWorking = false);

}  // namespace kobrix::scenario
