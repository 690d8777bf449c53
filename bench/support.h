#pragma once

// What the in-process benchmarks and the memory visit share.

namespace kobrix::bench {

// Answers any message box as soon as it opens; returns how many have opened.
void watchForMessages();
int messagesShown();

// The highest resident set of this process so far, in MiB.
double peakMib();

}  // namespace kobrix::bench
