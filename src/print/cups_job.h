#pragma once

// Talking to the printing system (CUPS) without holding up the window: each
// question goes to a thread of its own, and the window's event loop runs
// until the answer comes back or the patience below runs out.

#include <chrono>
#include <string>

namespace kobrix::print {

// What asking the printing system came to.
enum class Answer {
    Taken,      // the default printer was found, or took the job
    NoPrinter,  // the machine has no default printer (or no printing system)
    Refused,    // the queue would not take the job, or the job failed there
    Silent,     // the printing system did not answer in time
    Ending,     // the program is ending: nobody is waiting for the answer
};

// How long the program waits for the printing system before it tells the
// user that the printer does not answer.
inline constexpr std::chrono::milliseconds kPatience{10000};

struct Destination {
    std::string name;
    // The printer's default paper in hundredths of a millimetre, 0 when it
    // does not say.
    int width = 0;
    int length = 0;
};

// The machine's default printer, into `found` when there is one.
Answer findDefaultPrinter(Destination& found);

// Hands the PDF file to the printer as a job named `title` and watches it
// for a moment: a job the queue aborts or cancels straight away is refused.
// The file may be removed once this returns, whatever it returned.
Answer handOver(const Destination& printer, const std::string& file, const std::string& title);

}  // namespace kobrix::print
