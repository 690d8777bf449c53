#pragma once

#include <string>
#include <vector>

#include "scenario/script.h"

namespace kobrix::scenario {

struct Outcome {
    bool passed = true;
    std::string failure;  // "FILE:LINE: expected / found"
};

// Runs one scenario against a fresh program.
Outcome run(const Scenario& scenario, bool verbose);

}  // namespace kobrix::scenario
