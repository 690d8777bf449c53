#pragma once

// One run of the program driven by the random sessions: the actions a user
// can take on the screen he sees, carried out on the real widgets, and the
// checks that must hold after every one of them.

#include <QPointer>
#include <QScrollBar>

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "shell/shell.h"

namespace kobrix::monkey {

// An action in the words of a scenario line (`press TAPER.Command1`).
struct Action {
    // Hold: the button held down on an arrow or the trough for a moment, so
    // that the bar repeats its step.
    enum Verb { Open, Press, Type, Choose, Scroll, Drag, Step, Hold, Close, Window } verb = Open;
    std::string screen;
    std::string control;
    std::string text;  // typed or chosen text; line+/line-/page+/page- for a step or hold
    int number = 0;    // scroll value; window width
    int height = 0;    // window height

    std::string line() const;
};

// A check that failed after an action.
struct Finding {
    // Cascade: one click or held press on a scroll bar showed more than one
    // message box. Restless: a scroll bar goes on stepping, or holds its
    // thumb, once the mouse is up.
    enum Kind { Slow, Top, MessageChanged, OtherChanged, BadBox, NoNumber, Cascade, Restless, Crash } kind = Crash;
    std::string subject;      // what failed: a control, a screen, a box
    std::string description;  // one line for the report
    // Scenario lines that fail while the fault is there (expectations), or
    // comments where the format has no expectation for it.
    std::vector<std::string> expectations;

    bool sameAs(const Finding& other) const { return kind == other.kind && subject == other.subject; }
};

// What one action did besides its checks: the scenario lines that expect its
// message boxes and printed lines, in order.
struct Step {
    std::vector<std::string> expected;
    std::optional<Finding> finding;
};

class Session {
public:
    Session();
    ~Session();

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool ended() const { return shell_->ended(); }

    // A random action a user could take now, on the screen he sees.
    Action randomAction(std::mt19937_64& random);
    // Whether the action can be taken now (its screen shown and on top, its
    // control visible and enabled).
    bool possible(const Action& action) const;
    // Carries out the action and checks everything after it.
    Step perform(const Action& action);

    // Every screen of the program, and every button of each pressed once,
    // from a screen on top: the leak tour.
    std::vector<Action> tour();

private:
    struct State;
    State snapshot() const;
    void boxShown(const std::string& text);
    void noteHeldValue();
    void carryOut(const Action& action);
    std::optional<Finding> check(const Action& action, const State& before, const State& after,
                                 const std::vector<std::string>& messages, std::chrono::milliseconds took) const;

    std::unique_ptr<Shell> shell_;
    std::vector<std::string> shown_;     // message texts of the running action
    std::vector<std::string> expected_;  // its messages and printed lines, as scenario lines
    driver::BoxAnswerer boxes_{[this](const std::string& text) { boxShown(text); }};
    // A held press: the bar, and the value the scenario lines so far leave it at.
    QPointer<QScrollBar> heldBar_;
    std::string heldTarget_;
    int heldValue_ = 0;
};

// The texts the sessions type: the hostile ones, plain shop values and
// random numbers.
std::string randomText(std::mt19937_64& random);

}  // namespace kobrix::monkey
