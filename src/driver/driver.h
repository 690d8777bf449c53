#pragma once

// The widgets worked as a user works them, for the scenario runner, the
// random sessions, the window tests and the benchmarks alike: a click on a
// button or option, typing into a field, picking an entry, a press on a
// scroll bar's arrow or trough, clicked or held; and every message box
// answered with its OK, after a look at whether it is the program's own.

#include <QPoint>
#include <QStyle>
#include <QTimer>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "layout/screen.h"
#include "layout/widgets.h"

class QAbstractButton;
class QScrollBar;

namespace kobrix::driver {

// Headless unless the caller chose a platform (`force`: whatever was chosen),
// with the offscreen platform's chatter kept off the terminal; screen code
// asking for a control its screen lacks ends the run (see strictControlNames).
void setUpHeadless(bool force = false);

// From now on, screen code asking its screen for a control the screen does
// not have stops the program with the names: a slip no test run can miss.
void strictControlNames();

// A text in double quotes, with quotes and backslashes in it escaped, as
// scenario lines write it.
std::string inQuotes(std::string_view text);

// Why an action could not be taken, in the words of a failed check.
struct Refusal {
    std::string expected;
    std::string found;
};
// Nothing when the action was carried out.
using Refused = std::optional<Refusal>;

// --- the mouse ---

// A click in the middle of a button, or on an option's round mark.
void click(QAbstractButton& button);

// The part of a scroll bar a step clicks: `line+` and `line-` the arrows
// (a small step), `page+` and `page-` the trough beyond and before the
// thumb (a large step).
std::optional<QStyle::SubControl> barPart(std::string_view how);

// Where a click on that part of the bar lands, as the bar is drawn now; none
// when the part has no room (the trough beyond a thumb at its end, or arrows
// squeezed out of a bar drawn very small).
std::optional<QPoint> pointOn(const QScrollBar& bar, QStyle::SubControl part);

// What became of one press on a scroll bar.
struct BarPress {
    // A message box opened while the button was down: the button came up
    // over the box, so the bar never saw the release.
    bool boxTookRelease = false;
    // The bar was repeating its step when the button came up over it.
    bool repeatingAtRelease = false;
};

// Presses the left button at `at` on the bar, holds it there for `hold`
// (the program runs meanwhile, so a held arrow repeats) and lets it go.
// `boxesShown` counts the message boxes answered so far.
BarPress pressOnBar(ScrollBar& bar, QPoint at, std::chrono::milliseconds hold,
                    const std::function<std::size_t()>& boxesShown);

// With the mouse up, a bar neither steps by itself nor holds its thumb.
bool atRest(const ScrollBar& bar);

// --- message boxes ---

// Answers every modal window while it runs: a message box is told to `seen`
// (its text) and its OK clicked; anything else is closed. Whatever is not a
// box of the program's own (titled KOBRIX, one OK button, no icon) is kept
// as a problem.
class BoxAnswerer {
public:
    explicit BoxAnswerer(std::function<void(const std::string& text)> seen);

    void start() { timer_.start(); }
    void stop() { timer_.stop(); }

    // Modal windows answered so far.
    std::size_t answered() const { return answered_; }
    // The last box that was not the program's ("a box titled Error"), or "".
    const std::string& problem() const { return problem_; }
    void clearProblem() { problem_.clear(); }

private:
    void answer();

    std::function<void(const std::string&)> seen_;
    QTimer timer_;
    std::size_t answered_ = 0;
    std::string problem_;
};

// --- actions on a control; `target` ("TEMP.Text1") names it in a refusal ---

// A click on a visible, enabled button or option.
Refused press(const Screen& screen, const Control& control, std::string_view target);
// Selects what a field or a combo's edit line holds and types `text` over it.
Refused type(const Control& control, std::string_view text, std::string_view target);
// Picks the entry `text` of a combo or list, as a click in its list does.
Refused choose(const Control& control, std::string_view text, std::string_view target);
// Sets a scroll bar to `value`, as the keyboard does.
Refused scroll(const Control& control, int value, std::string_view target);
// Drags a scroll bar's thumb to `value` and lets it go.
Refused drag(Screen& screen, const Control& control, int value, std::string_view target);
// Presses the mouse on a part of a visible, enabled scroll bar (`how` as for
// barPart) for `hold` and lets it go; the bar must have repeated its step
// unless a box took the release, and be at rest afterwards. A trough with no
// room beside the thumb is nothing to click: the bar stays where it is.
Refused step(const Screen& screen, const Control& control, std::string_view how, std::chrono::milliseconds hold,
             const BoxAnswerer& boxes, std::string_view target);

}  // namespace kobrix::driver
