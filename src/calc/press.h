#pragma once

// What a press hands back to its screen. Every calculation returns one shape:
// the messages, in the order their boxes appear, then the texts to write, each
// in its own std::optional. A text that is not there is not written and its
// control keeps what it showed; an empty string that is there is written, and
// so empties its control.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/working.h"
#include "common/numbers.h"
#include "common/result.h"

namespace kobrix {

// The part every press's result starts with; each press adds its own texts
// (std::optional<std::string>, one per control it may write).
struct PressResult {
    std::vector<std::string_view> messages;
    // How the press came to its results, step by step (calc/working.h).
    Working working;
};

// The press a calculation came to, or, when one of its steps failed, that
// step's message alone with nothing to write.
template <class Press>
Press pressOf(Result<Press> result) {
    if (result) return std::move(result).value();
    Press stopped;
    stopped.messages.push_back(result.failure().message);
    return stopped;
}

// The same, with the working the press wrote on its way; a failed step ends
// the working with its message, and the press shows none of its results.
// The working is taken by reference, so that it is moved only once the
// result is there (pressOf(press(working), std::move(working))).
template <class Press>
Press pressOf(Result<Press> result, Working&& working) {
    if (!result) {
        working.nothingShown();
        working.stopped(result.failure().message);
    }
    return finished(pressOf(std::move(result)), std::move(working));
}

// Pi cut to five decimals, as every angle and circle of these screens takes
// it: the shown figures (the residues of the angle searches above all) carry
// that value, so a truer pi would change them.
inline constexpr double kPi = 3.14159;

// A double result as a field or label shows it; infinities and NaN have no
// such text.
inline Result<std::string> shown(double value) {
    KOBRIX_TRY(const double checked, finite(value));
    return showNumber(checked);
}

}  // namespace kobrix
