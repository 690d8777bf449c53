#pragma once

// What the in-process benchmarks share.

#include "peak.h"  // IWYU pragma: export

namespace kobrix::bench {

// Answers any message box as soon as it opens; returns how many have opened.
void watchForMessages();
int messagesShown();

}  // namespace kobrix::bench
