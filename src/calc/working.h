#pragma once

// The working of a press: the lines a calculation writes as it computes, in
// the order it computes, for the user to follow what gave each result. Each
// value in it is the one the calculation held at that step, and the line that
// gives a result ends with exactly the text that result's control is given.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/numbers.h"
#include "common/result.h"

namespace kobrix {

// A rule in symbols: what it gives and how, as "C" = "(F - 32) x 5 / 9".
// The symbols of the rule are words of letters and digits.
struct Formula {
    std::string_view symbol;
    std::string_view rule;
};

// A symbol of a rule with the value it stands for at this press.
struct Put {
    std::string_view symbol;
    std::string value;
    Put(std::string_view s, double v);
    Put(std::string_view s, Fixed v);
    Put(std::string_view s, std::string_view v) : symbol(s), value(v) {}
    Put(std::string_view s, const char* v) : symbol(s), value(v) {}
};

struct WorkingLine {
    enum class Kind {
        Title,   // a heading: the press or the part of a screen
        Text,    // a step, a value taken, a note
        Result,  // a result: the text ends with `shown`, its control's text
        Entry,   // one entry of a list of results: `shown` is its text at `row`
        Stop,    // a check that stopped the press, and its message
    };
    Kind kind = Kind::Text;
    std::string text;
    std::string shown;
    std::int64_t row = -1;
    friend bool operator==(const WorkingLine&, const WorkingLine&) = default;
};

class Working {
public:
    const std::vector<WorkingLine>& lines() const { return lines_; }
    bool empty() const { return lines_.empty(); }
    // The results the working names (result and list entry lines).
    std::vector<const WorkingLine*> results() const;

    void title(std::string_view text);
    // A line of its own, indented as a step.
    void note(std::string_view text);
    // Symbols and what they stand for, a line each: "N  number of holes".
    void symbols(std::initializer_list<std::pair<std::string_view, std::string_view>> meanings);
    // The rule in symbols, alone ("C = (F - 32) x 5 / 9").
    void rule(const Formula& formula);
    // The value typed into a field as the calculation takes it.
    void read(std::string_view symbol, std::string_view field, std::string_view typed, double value);

    // The rule, then the rule with the values put in, then the value it gave
    // as held; returns that value.
    double apply(const Formula& formula, std::initializer_list<Put> values, double held);
    // The same, and the value kept to four decimals, which is returned (a
    // value too large to keep is said to be so, and its failure returned).
    Result<Fixed> applyKept(const Formula& formula, std::initializer_list<Put> values, double held);
    // A value already worked out kept to four decimals: "= 0.03248, kept to
    // four decimals: 0.0325"; nothing is said when keeping it changes nothing.
    Result<Fixed> kept(double held);
    // "0.03248, kept to four decimals: 0.0325", or the value alone when it is kept as it is.
    static std::string keptText(double held, const Result<Fixed>& kept);
    // "= VALUE" under the last rule.
    void equals(std::string_view value);

    // A result as its control shows it ("CELSIUS shows 100"); returns the text.
    std::string shows(std::string_view caption, std::string text);
    // A result that empties its control.
    void emptied(std::string_view caption);
    // An entry of a list of results, by its row from 0.
    void entry(std::int64_t row, std::string_view lead, std::string_view text);
    // A check that failed: which and with what, and the message it shows.
    void failed(std::string_view check, std::string_view message);
    // A step that could not be carried out, ending the press with its message.
    void stopped(std::string_view message);
    // The press shows none of its results after all: none is named.
    void nothingShown();

    // The value as the working writes it: up to 15 significant digits.
    static std::string number(double value);

private:
    void add(WorkingLine::Kind kind, std::string text, std::string shown = {}, std::int64_t row = -1);
    std::vector<WorkingLine> lines_;
};

// How the screens read what is typed, as their workings tell it.
inline constexpr std::string_view kLenientReading =
    "Fields are read leniently: the number a text starts with counts (\"4abc\" reads 4), a text without one "
    "reads 0; inch sizes may be typed as fractions (\"3/8\", \"1 1/2\", \"1-1/4\").";
inline constexpr std::string_view kStrictReading =
    "must be wholly a number; a fraction (\"3/8\", \"1 1/2\") is one, and blanks around it do no harm.";
inline constexpr std::string_view kPiTaken = "pi is taken as 3.14159 (this program's value)";

// The rule with each of its symbols given in `values` replaced by the value.
std::string putInto(std::string_view rule, std::initializer_list<Put> values);

// Who hears of the working of every press, once the press has come to its
// results: the window side, while one of its presses runs. None by default.
class WorkingObserver {
public:
    virtual ~WorkingObserver() = default;
    virtual void recorded(const Working& working) = 0;
};

// Sets the observer of this thread's presses; returns the one before.
WorkingObserver* observeWorkings(WorkingObserver* observer);
void publishWorking(const Working& working);

// The press with its working, told to the observer.
template <class Press>
Press finished(Press press, Working&& working) {
    press.working = std::move(working);
    publishWorking(press.working);
    return press;
}

}  // namespace kobrix
