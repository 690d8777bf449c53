#pragma once

// Work that may hang (a printing system that does not answer, a file on a
// stalled mount) done on a thread of its own while the window's event loop
// runs: the window paints and answers meanwhile, and gives up after a while.
// Used by the program's loader of the printing module and by the module.

#include <chrono>
#include <functional>

namespace kobrix {

enum class Waited {
    Done,           // the work returned; what it wrote is there to read
    OutOfPatience,  // it did not return in time: it may still run, alone
    Ending,         // the program ended the event loop: it is ending
    Unstarted,      // no thread could be started: the work never ran
};

// Runs `work` on a thread of its own and the event loop until it returns or
// `patience` has passed. `work` may outlive the wait, so whatever it writes
// it owns (shared with the caller, who reads it only after Done).
Waited awaitOnThread(std::function<void()> work, std::chrono::milliseconds patience);

}  // namespace kobrix
