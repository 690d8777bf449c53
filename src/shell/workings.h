#pragma once

// The working of a screen as F1 shows it: after a press, the workings its
// calculations wrote, then what the screen computes and how it reads what
// is typed; before any press, that part alone.

#include <string>
#include <string_view>
#include <vector>

#include "calc/working.h"
#include "layout/screen.h"

namespace kobrix {

// Its lines, in order, with a blank line between the parts.
std::vector<WorkingLine> workingOf(const Screen& screen);

// The same as plain text, a line each.
std::string workingText(const Screen& screen);

// Whether each result the last press's working names is the text of the
// control it was written to: empty when so, else what is not.
std::string workingDisagrees(const Screen& screen);

}  // namespace kobrix
