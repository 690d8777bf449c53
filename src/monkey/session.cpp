#include "monkey/session.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "driver/driver.h"
#include "layout/widgets.h"
#include "shell/registry.h"

namespace kobrix::monkey {

using driver::inQuotes;

namespace {

// A printer that only notes what it was sent: the sessions test the screens'
// printing code, not the PDF writer.
class NotingPrinter : public LinePrinter {
public:
    explicit NotingPrinter(std::vector<std::string>& expected) : expected_(expected) {}
    void printLine(std::string_view text) override { expected_.push_back("expect-printed " + inQuotes(text)); }
    std::string_view endDocument() override {
        expected_.push_back("expect-print-end");
        return {};
    }

private:
    // This is the session's own list, shared with the message and scroll lines, so printed lines
    // fall between them in true order. The session must outlive the printers it hands out.
    std::vector<std::string>& expected_;
};

// What a screen writes before the check that then fails: these controls may
// change in a press that shows a message.
struct EarlyWrite {
    std::string_view screen;
    std::string_view control;
    std::string_view pressed = {};  // only after this control's action; empty: any
};

constexpr std::array kEarlyWrites{
    // The holes are listed and the step shown before the hole-size check,
    // whose failure then empties the wall of an earlier pattern.
    EarlyWrite{"BOLTCIRCLE", "Label1"}, EarlyWrite{"BOLTCIRCLE", "List1"},
    EarlyWrite{"BOLTCIRCLE", "Label7", "Command1"},
    // A zero small end becomes 1E-13 before anything is checked further.
    EarlyWrite{"TAPER", "Text2"},
    // The plate scroll bar writes its value into the plate field first.
    EarlyWrite{"INDEX", "Text3"},
    // The divisions RESET clears its fields, then moves the bar back to 1,
    // which recalculates with no divisions and so shows the divisions message.
    EarlyWrite{"INDEX", "Text2", "Command3"}, EarlyWrite{"INDEX", "Label1", "Command3"},
    EarlyWrite{"INDEX", "Label2", "Command3"}, EarlyWrite{"INDEX", "HScroll1", "Command3"},
    // The tolerance band is read whether or not the value bands are chosen.
    EarlyWrite{"RESIST", "Label4"},
    // The thread forms write nothing when a check fails: a press of theirs
    // that shows a message and changes a result is a finding.
};

// The third argument is the control of the current action, whatever its verb. INDEX Text2 is
// excused after Command3 but not after another control, while INDEX Text3 is excused after any.
bool writtenEarly(std::string_view screen, std::string_view control, std::string_view pressed) {
    return std::any_of(kEarlyWrites.begin(), kEarlyWrites.end(), [&](const EarlyWrite& w) {
        return w.screen == screen && w.control == control && (w.pressed.empty() || w.pressed == pressed);
    });
}

// What a double has in place of a number when no check stopped it.
bool noNumber(const std::string& text) {
    // Case, outer blanks and one leading sign are ignored, so " -INF " counts as no number.
    // Negative zero has to be compared with the untouched text, because removing the sign would
    // leave an ordinary "0".
    QString t = QString::fromStdString(text).trimmed().toLower();
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
    return t == QLatin1String("inf") || t == QLatin1String("nan") || t == QLatin1String("infinity") || text == "-0";
}

// The screens that split an angle into degrees, minutes and seconds put its
// sign on the degrees, so an angle above -1 shows "-0" degrees (-0 0 30), but
// only while the minutes or the seconds beside it are not zero.
struct AngleSplit {
    // The last three members name controls of that screen. Minutes and seconds are read only to
    // tell whether they are zero.
    std::string_view screen;
    std::string_view degrees;
    std::string_view minutes;
    std::string_view seconds;
};

// A screen that splits angles but is not listed here has its "-0" degrees reported by check() as a
// NoNumber finding, even for -0 0 30.
constexpr std::array kAngleSplits{
    AngleSplit{"CONVERT", "Label1", "Label2", "Label3"},
    AngleSplit{"TAPER", "Label17", "Label15", "Label13"},
    AngleSplit{"TAPER", "Label21", "Label20", "Label19"},
};

// These are the kinds randomAction() picks from. It then sorts the picked control by its widget
// class, and what is neither combo, list, bar nor line edit is pressed.
bool acts(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button:
        case ControlKind::Option:
        case ControlKind::Field:
        case ControlKind::Combo:
        case ControlKind::List:
        case ControlKind::HScroll:
        case ControlKind::VScroll:
            return true;
        default:
            return false;
    }
}

// The kinds left out never enter a snapshot, so check() cannot notice a change in them.
bool holdsState(ControlKind kind) {
    return kind != ControlKind::Shape && kind != ControlKind::Line && kind != ControlKind::Image &&
           kind != ControlKind::Picture;
}

// Sets only the verb and the names; text, number and height keep the defaults of Action, and the
// caller fills in those its verb needs.
Action act(Action::Verb verb, std::string screen = {}, std::string control = {}) {
    Action a;
    a.verb = verb;
    a.screen = std::move(screen);
    a.control = std::move(control);
    return a;
}

// The list must not be empty: size() - 1 would wrap round to the largest size_t and the index
// would run past the end. The result refers into the list, so the list must outlive it.
template <class T>
const T& pickFrom(std::mt19937_64& random, const std::vector<T>& items) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

}  // namespace

// Typed and chosen texts go through inQuotes because they may hold blanks, tabs or control
// characters; the part names of a step, such as "page+", are written bare. A Hold gives two lines,
// the first of them a comment.
std::string Action::line() const {
    // Only the verbs that act on a control use this. For Window, which has neither name, it is
    // just a dot.
    const std::string target = screen + "." + control;
    switch (verb) {
        case Open:
            return "open " + screen;
        case Press:
            return "press " + target;
        case Type:
            return "type " + target + " " + inQuotes(text);
        case Choose:
            return "choose " + target + " " + inQuotes(text);
        case Scroll:
            return "scroll " + target + " " + std::to_string(number);
        case Drag:
            return "drag " + target + " " + std::to_string(number);
        case Step:
            return "step " + target + " " + text;
        case Hold:
            // A scenario has no held press: it clicks, and each value the
            // bar repeats on to is set as it comes (see noteHeldValue).
            return "# held down:\nstep " + target + " " + text;
        case Close:
            return "close " + screen;
        case Window:
            return "window " + std::to_string(number) + " " + std::to_string(height);
    }
    // Reached only if verb holds a value outside the enumerators handled above.
    return {};
}

// ------------------------------------------------------------------ texts

std::string randomText(std::mt19937_64& random) {
    static const std::vector<std::string> hostile = [] {
        std::vector<std::string> t = {
            "",
            " ",
            "   ",
            "-0",
            "0.0",
            "00",
            ".",
            "-",
            "1e308",
            "-1e308",
            "1e-320",
            "9e15",
            "922337203685477.5808",
            "2147483648",
            "NaN",
            "inf",
            "1,5",
            "1/2",
            "\xC2\xBD" /* ½ */,
            "\xEF\xBC\x91\xEF\xBC\x92" /* full-width 12 */,
            "\xCE\xA9mega",
            "\xC3\x84\xC3\x96\xC3\x9C",
            "\xE6\x97\xA5\xE6\x9C\xAC",
            "caf\xC3\xA9",
            "\t",
            "1\t2",
            "\x01\x02",
            "5\x7F",
            "\x1B[0m",
            "-2147483649",
            "1e309",
            "0x10",
            "+5",
            "5e",
            "1e-5",
            " 7 ",
            "1 2",
            "-inf",
            "1e15",
            "922337203685477",
            "-922337203685478",
            "0.00005",
            "0.00015",
            "4294967296",
            "1E+15",
            "999999999999999999999",
        };
        // Inch sizes as they are typed and pasted, and fractions with parts
        // too long for a double or no denominator.
        for (const char* size : {"1 1/2", "1-1/4", "-2 3/8", " 3 / 8 ", "7/16-14", "1/0", "1 1/0", "0/0", "1/2/3",
                                 "4\xC2\xBD" /* 4½ */, "-\xC2\xBE" /* -¾ */, "1\xE2\x85\x9C" /* 1⅜ */,
                                 "\xC2\xBD"
                                 "3" /* ½3 */,
                                 "4\xC2\xA0"
                                 "1/2" /* no-break space */,
                                 "1\xE2\x81\x84"
                                 "2" /* fraction slash */,
                                 "\xE2\x85\x93" /* ⅓ */}) {
            t.emplace_back(size);
        }
        t.push_back("1/" + std::string(40, '9'));
        t.push_back(std::string(31, '1') + "/" + std::string(31, '1'));
        t.push_back(std::string(400, '9') + "/" + std::string(400, '9'));
        t.push_back("9 " + std::string(30, '9') + "/7");
        t.push_back(std::string(10000, '9'));
        t.push_back("1" + std::string(9999, '0'));
        t.push_back("0." + std::string(9998, '0') + "1");
        return t;
    }();
    static const std::vector<std::string> plain = {
        "0",    "1",   "2",   "3",  "4",    "5",    "6",     "8",     "10",  "12",   "13",    "20", "0.5",
        "0.25", "1.5", "2.5", "45", "30",   "60",   "89.99", "90",    "100", "360",  "0.001", "-1", "-5",
        "7.5",  "32",  "212", "37", "1000", "9999", "10000", "10001", "40",  "0.75", "11.5",  "27", "0.0001",
    };
    const int kind = std::uniform_int_distribution<int>(0, 9)(random);
    if (kind < 4) return pickFrom(random, hostile);
    if (kind < 8) return pickFrom(random, plain);
    if (kind == 8) return std::to_string(std::uniform_int_distribution<int>(-1000000, 1000000)(random));
    const double mantissa = std::uniform_real_distribution<double>(-10, 10)(random);
    const int exponent = std::uniform_int_distribution<int>(-20, 20)(random);
    const int precision = std::uniform_int_distribution<int>(1, 17)(random);
    // Written as C's %g writes it in the C locale: a seed types the same texts
    // whatever the locale it runs in.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, mantissa * std::pow(10.0, exponent),
                                       std::chars_format::general, precision);
    return std::string(buffer, written.ptr);
}

// ---------------------------------------------------------------- session

struct Session::State {
    // A member that does not apply to a control keeps its default in both snapshots, so the
    // comparison as a whole works for all kinds.
    struct ControlState {
        std::string text;
        bool checked = false;
        int value = 0;
        bool visible = false;
        std::vector<std::string> items;
        friend bool operator==(const ControlState&, const ControlState&) = default;
    };
    // The two lists run in parallel: controls[i] is the name of states[i]. check() also relies on
    // index i meaning the same control in both snapshots.
    struct ScreenState {
        std::string name;
        std::vector<std::string> controls;
        std::vector<ControlState> states;
    };
    std::vector<ScreenState> screens;
};

// The scenario runner always has a printer, so the sessions have one too:
// what they find must replay there.
Session::Session()
    : shell_(std::make_unique<Shell>(ShellOptions{
          .onEnd = [] {},
          .openPrinter = [this](std::string_view) -> std::unique_ptr<LinePrinter> {
              // The callback holds this, so the session must stay at the same address while the
              // shell lives. Each opened printer is a new object, but all of them append to the
              // one list.
              return std::make_unique<NotingPrinter>(expected_);
          },
      })) {
    // The window has to be shown for check() to find a visible screen, since isVisible() is false
    // for anything inside a hidden window. Running the events lets the first show settle before a
    // first snapshot.
    shell_->start();
    shell_->window().show();
    QCoreApplication::processEvents();
}

Session::~Session() {
    // The shell goes while expected_ still exists, because its printers refer to it. Objects given
    // to deleteLater() are not removed by processEvents() here, so their deletion events are sent
    // explicitly before the remaining events run.
    boxes_.stop();
    shell_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// shown_ is what check() counts, expected_ is what the scenario replays. The held value must be
// noted before the message line: a bar that repeats on to 4 and then complains gives the scroll to
// 4 first and the expected message after it.
void Session::boxShown(const std::string& text) {
    shown_.push_back(text);
    noteHeldValue();
    expected_.push_back("expect-message " + inQuotes(text));
}

// A held bar that repeated its step to a value of its own since the last
// scenario line is set there, so that a box that value brings follows it.
void Session::noteHeldValue() {
    // The pointer is null except during a Hold, so messages of other actions add no scroll line.
    // An unchanged value adds none either, which keeps a second box at the same value from
    // repeating it.
    if (heldBar_ == nullptr || heldBar_->value() == heldValue_) return;
    // Remembering the noted value makes the next call compare with it. If the click led to 2 and
    // the bar repeats to 3 and 4 before a box appears, one line sets 4, and the next line is
    // written only when the bar has left 4.
    heldValue_ = heldBar_->value();
    expected_.push_back("scroll " + heldTarget_ + " " + std::to_string(heldValue_));
}

// Walks the registry, so the screens come in the same order each time. Those the shell has no
// object for are skipped, and one first made by the action is therefore only in the later
// snapshot.
Session::State Session::snapshot() const {
    State state;
    for (const ScreenEntry& entry : screenRegistry()) {
        const Screen* s = shell_->screen(entry.name);
        if (s == nullptr) continue;
        State::ScreenState screen{std::string(entry.name), {}, {}};
        for (const Control& c : s->controls()) {
            if (!holdsState(c.row->kind)) continue;
            State::ControlState cs;
            cs.text = s->text(c.row->name);
            // Asked relative to the screen, not with isVisible(): otherwise all controls of a
            // screen would seem to vanish as soon as another screen came to the top.
            cs.visible = c.widget->isVisibleTo(s);
            if (auto* option = qobject_cast<QAbstractButton*>(c.widget)) cs.checked = option->isChecked();
            if (auto* bar = qobject_cast<QScrollBar*>(c.widget)) cs.value = bar->value();
            if (auto* combo = qobject_cast<QComboBox*>(c.widget)) {
                for (int i = 0; i < combo->count(); ++i) cs.items.push_back(combo->itemText(i).toStdString());
            }
            if (auto* list = qobject_cast<ListBox*>(c.widget)) {
                for (int i = 0; i < list->count(); ++i) cs.items.push_back(list->itemText(i).toStdString());
            }
            screen.controls.emplace_back(c.row->name);
            screen.states.push_back(std::move(cs));
        }
        state.screens.push_back(std::move(screen));
    }
    return state;
}

// Tells whether a user could do this right now. It must be asked again for each action, since an
// earlier one may have changed the top screen, hidden a control or emptied a list. Open works from
// any screen; the verbs on a control need their screen on top.
bool Session::possible(const Action& action) const {
    if (shell_->ended()) return false;
    switch (action.verb) {
        case Action::Open:
            return findScreen(action.screen) != nullptr;
        case Action::Window:
            return action.number > 0 && action.height > 0;
        case Action::Close:
            // Closing acts on the window, not on a screen, so the name serves only to make sure
            // that the action still fits the current state.
            return shell_->top() != nullptr && shell_->top()->name() == action.screen;
        default:
            break;
    }
    Screen* top = shell_->top();
    if (top == nullptr || top->name() != action.screen) return false;
    const Control* c = top->find(action.control);
    if (c == nullptr || !c->widget->isVisibleTo(top) || !c->widget->isEnabled()) return false;
    switch (action.verb) {
        case Action::Press:
            return qobject_cast<QAbstractButton*>(c->widget) != nullptr;
        case Action::Type:
            // A combo box is decided here and never reaches the line edit test; one with a fixed
            // list cannot be typed into.
            if (auto* combo = qobject_cast<QComboBox*>(c->widget)) return combo->isEditable();
            return qobject_cast<QLineEdit*>(c->widget) != nullptr;
        case Action::Choose:
            if (auto* combo = qobject_cast<QComboBox*>(c->widget)) {
                // The entry must be there in full and in the same case, because the entries may
                // have changed since the action was drawn.
                return combo->findText(QString::fromStdString(action.text),
                                       Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
            }
            if (auto* list = qobject_cast<ListBox*>(c->widget)) {
                return list->findText(QString::fromStdString(action.text)) >= 0;
            }
            return false;
        case Action::Scroll:
        case Action::Drag:
            // The number is not compared with the bar's range: values beyond the ends are allowed
            // and randomAction() draws some on purpose.
            return qobject_cast<QScrollBar*>(c->widget) != nullptr;
        case Action::Step:
        case Action::Hold: {
            auto* bar = dynamic_cast<ScrollBar*>(c->widget);
            const auto part = driver::barPart(action.text);
            // carryOut() uses the result of barPart() unchecked for a Hold, so a text that names
            // no part has to be refused here.
            return bar != nullptr && part && driver::pointOn(*bar, *part);
        }
        default:
            return false;
    }
}

// Of 1000 rolls, 30 open a screen, 10 resize the window and one closes it; the rest act on a
// control of the top screen. The result is a proposal: it may still fail possible(), for instance
// when the chosen bar part has no point to press.
Action Session::randomAction(std::mt19937_64& random) {
    Screen* top = shell_->top();
    const int roll = std::uniform_int_distribution<int>(0, 999)(random);
    if (top == nullptr || roll < 30) {
        const auto screens = screenRegistry();
        return act(
            Action::Open,
            std::string(screens[std::uniform_int_distribution<std::size_t>(0, screens.size() - 1)(random)].name));
    }
    if (roll < 40) {
        static const std::vector<std::pair<int, int>> sizes = {{640, 480},   {800, 600}, {1280, 1024}, {320, 240},
                                                               {1920, 1080}, {161, 121}, {700, 300}};
        const auto [w, h] = pickFrom(random, sizes);
        Action a = act(Action::Window);
        a.number = w;
        a.height = h;
        return a;
    }
    // Closing can end the program and with it the session's use, which is why it gets a single
    // roll in a thousand.
    if (roll < 41) return act(Action::Close, std::string(top->name()));

    std::vector<const Control*> candidates;
    for (const Control& c : top->controls()) {
        if (acts(c.row->kind) && c.widget->isVisibleTo(top) && c.widget->isEnabled()) candidates.push_back(&c);
    }
    // With nothing on the screen to act on, opening another one keeps the run from getting stuck.
    if (candidates.empty()) return act(Action::Open, "LIST");
    const Control& c = *pickFrom(random, candidates);
    // Press is the starting value and stays for buttons and options; the branches below replace
    // the verb for the other widgets.
    Action a = act(Action::Press, std::string(top->name()), std::string(c.row->name));
    if (auto* combo = qobject_cast<QComboBox*>(c.widget)) {
        // A fixed combo with entries is always chosen from, an editable one two times in three. A
        // combo without entries falls through to typing, which possible() refuses if it is not
        // editable.
        const bool choose =
            combo->count() > 0 && (!combo->isEditable() || std::uniform_int_distribution<int>(0, 2)(random) > 0);
        if (choose) {
            a.verb = Action::Choose;
            a.text = combo->itemText(std::uniform_int_distribution<int>(0, combo->count() - 1)(random)).toStdString();
        } else {
            a.verb = Action::Type;
            a.text = randomText(random);
        }
    } else if (auto* list = qobject_cast<ListBox*>(c.widget)) {
        // An empty list offers nothing to choose, and the draw below would get the invalid range 0
        // to -1. Opening the current screen again stands in for it.
        if (list->count() == 0) return act(Action::Open, std::string(top->name()));
        a.verb = Action::Choose;
        a.text = list->itemText(std::uniform_int_distribution<int>(0, list->count() - 1)(random)).toStdString();
    } else if (auto* bar = qobject_cast<QScrollBar*>(c.widget)) {
        const int how = std::uniform_int_distribution<int>(0, 5)(random);
        // Values are drawn up to a tenth of the span beyond either end: a bar from 0 to 100 gets
        // -10 to 110, while one from 1 to 5 gets nothing outside, as 4 / 10 is 0. One draw in six
        // is exactly the minimum and one the maximum.
        const int span = std::max(1, bar->maximum() - bar->minimum());
        const int value = how == 0   ? bar->minimum()
                          : how == 1 ? bar->maximum()
                                     : std::uniform_int_distribution<int>(bar->minimum() - span / 10,
                                                                          bar->maximum() + span / 10)(random);
        a.number = value;
        // Of eight draws, two scroll, two drag, three step and one holds. Step and Hold ignore the
        // number set above and go by the part in text.
        const int verb = std::uniform_int_distribution<int>(0, 7)(random);
        if (verb < 2) {
            a.verb = Action::Scroll;
        } else if (verb < 4) {
            a.verb = Action::Drag;
        } else {
            // These must be names that driver::barPart() knows, or the step is never possible.
            static const std::vector<std::string> steps = {"line+", "line-", "page+", "page-"};
            a.verb = verb < 7 ? Action::Step : Action::Hold;
            a.text = pickFrom(random, steps);
        }
    } else if (qobject_cast<QLineEdit*>(c.widget) != nullptr) {
        a.verb = Action::Type;
        a.text = randomText(random);
    }
    return a;
}

void Session::carryOut(const Action& action) {
    switch (action.verb) {
        case Action::Open:
            shell_->show(action.screen);
            return;
        case Action::Window:
            shell_->window().resize(action.number, action.height);
            return;
        case Action::Close:
            shell_->window().close();
            return;
        default:
            break;
    }
    // Only what possible() allows is carried out, so the driver refuses nothing here.
    Screen* s = shell_->top();
    // Neither the top screen nor the found control is tested for null. possible() has made sure
    // that the top screen is the action's own and has this control.
    const Control& c = *s->find(action.control);
    const std::string target = action.screen + "." + action.control;
    switch (action.verb) {
        case Action::Press:
            driver::press(*s, c, target);
            return;
        case Action::Type:
            driver::type(c, action.text, target);
            return;
        case Action::Choose:
            driver::choose(c, action.text, target);
            return;
        case Action::Scroll:
            driver::scroll(c, action.number, target);
            return;
        case Action::Drag:
            driver::drag(*s, c, action.number, target);
            return;
        case Action::Step:
        case Action::Hold: {
            // Long enough for the bar's first repeats: it waits half a second,
            // then steps every 50 ms.
            const auto hold = std::chrono::milliseconds(action.verb == Action::Hold ? 700 : 0);
            if (action.verb == Action::Hold) {
                auto* bar = qobject_cast<QScrollBar*>(c.widget);
                const QStyle::SubControl part = *driver::barPart(action.text);
                // The held fields must be set before driver::step() is called, because repeats and
                // the boxes they bring arrive while that call is still running.
                heldBar_ = bar;
                heldTarget_ = target;
                // The value the press's own step leads to, which the scenario's click makes.
                const bool line = part == QStyle::SC_ScrollBarAddLine || part == QStyle::SC_ScrollBarSubLine;
                const bool up = part == QStyle::SC_ScrollBarAddLine || part == QStyle::SC_ScrollBarAddPage;
                const int step = line ? bar->singleStep() : bar->pageStep();
                // A bar from 0 to 10 standing at 9 with a page step of 5 stops at 10, not 14. With
                // that as the known value, the click's own step adds no scroll line; only repeats
                // beyond it do.
                heldValue_ = std::clamp(bar->value() + (up ? step : -step), bar->minimum(), bar->maximum());
            }
            driver::step(*s, c, action.text, hold, boxes_, target);
            // Catches a value reached after the last box, or without any box.
            noteHeldValue();
            // perform() still runs queued events after this, and a box shown then must not be
            // taken for part of the hold.
            heldBar_ = nullptr;
            return;
        }
        default:
            return;
    }
}

// Both snapshots lie outside the timed stretch, so their cost does not count as the action's.
Step Session::perform(const Action& action) {
    const State before = snapshot();
    shown_.clear();
    expected_.clear();
    // A problem left from an earlier action would otherwise be blamed on this one.
    boxes_.clearProblem();
    const auto start = std::chrono::steady_clock::now();
    // Must come before carryOut(), since a box can appear while the action is still running.
    boxes_.start();
    carryOut(action);
    // What the action left queued may still bring up a box.
    QCoreApplication::processEvents();
    boxes_.stop();
    // The time includes the 700 ms of a Hold and the queued events, so a Hold has about 1300 ms
    // left before it counts as slow.
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    const State after = snapshot();
    Step step;
    step.expected = expected_;
    step.finding = check(action, before, after, shown_, took);
    return step;
}

// Returns the first broken rule, or nothing. The order matters: time is judged even for an action
// that ends the program, the test for an ended shell comes before any screen is touched, and a
// missing top screen is reported before top is used without a test.
std::optional<Finding> Session::check(const Action& action, const State& before, const State& after,
                                      const std::vector<std::string>& messages, std::chrono::milliseconds took) const {
    // Alive and answering: every action is over within two seconds.
    if (took > std::chrono::seconds(2)) {
        return Finding{Finding::Slow,
                       action.line(),
                       "the action took " + std::to_string(took.count()) + " ms",
                       {"# the last action takes longer than two seconds"}};
    }
    // After EXIT or the window's close command there is nothing left to look at.
    if (shell_->ended()) return std::nullopt;
    if (const std::string& problem = boxes_.problem(); !problem.empty()) {
        return Finding{Finding::BadBox, problem, "a message box that is not the program's: " + problem, {}};
    }
    const std::string pressed = action.screen + "." + action.control;
    // One click or held press on a scroll bar: one message box at most.
    if ((action.verb == Action::Step || action.verb == Action::Hold) && messages.size() > 1) {
        // Only steps and holds are limited to one box; a press or a typed text may show several
        // without a finding here.
        return Finding{Finding::Cascade,
                       pressed,
                       "one press on " + pressed + " showed " + std::to_string(messages.size()) + " message boxes",
                       {"# one press showed " + std::to_string(messages.size()) + " message boxes"}};
    }
    // With the mouse up, every scroll bar is at rest.
    Screen* top = shell_->top();
    // A missing top screen is passed over here and reported by the visibility test further down.
    if (top != nullptr) {
        for (const Control& c : top->controls()) {
            auto* bar = dynamic_cast<const ScrollBar*>(c.widget);
            if (bar == nullptr || driver::atRest(*bar)) continue;
            const std::string moving = std::string(top->name()) + "." + std::string(c.row->name);
            return Finding{
                Finding::Restless,
                moving,
                moving + (bar->isSliderDown() ? " holds its thumb" : " goes on stepping") + " with the mouse up",
                {"# " + moving + " is not at rest after the last action"}};
        }
    }
    // Exactly one screen is what the user sees, and the window carries its title.
    int visible = 0;
    std::string seen;
    for (const ScreenEntry& entry : screenRegistry()) {
        // Here isVisible() is right, unlike in snapshot(): the question is what the user really
        // sees, window included.
        if (const Screen* s = shell_->screen(entry.name); s != nullptr && s->isVisible()) {
            ++visible;
            seen += std::string(seen.empty() ? "" : " ") + std::string(entry.name);
        }
    }
    // One visible screen is not enough, it must also be the one the shell calls its top. The names
    // gathered in seen go into the report, such as two names for two screens shown at once.
    if (top == nullptr || visible != 1 || !top->isVisible()) {
        return Finding{Finding::Top,
                       "visible screens",
                       "screens visible: " + (seen.empty() ? std::string("none") : seen),
                       {top ? "expect-top " + std::string(top->name()) : "# no screen on top",
                        "# screens visible: " + (seen.empty() ? std::string("none") : seen)}};
    }
    // Three titles must agree: the window's, the screen widget's and the UTF-8 text of title().
    // The length is passed along because a string view need not end in a zero.
    if (shell_->window().windowTitle() != top->windowTitle() ||
        top->windowTitle() != QString::fromUtf8(top->title().data(), qsizetype(top->title().size()))) {
        return Finding{Finding::Top,
                       "window title",
                       "window title " + inQuotes(shell_->window().windowTitle().toStdString()) + " on " +
                           std::string(top->name()),
                       {"expect-top " + std::string(top->name())}};
    }
    // Screens that existed before the action: nothing on them changes, except on
    // the screen acted on; there, a press that showed a message changes only
    // what its screen writes before the failing check.
    const std::string& acted = action.screen;
    // "-0" as the degrees of an angle that is not zero.
    const auto signOfAnAngle = [](const State::ScreenState& screen, const std::string& control) {
        // An empty text counts as zero, and so does a control that is not found. Degrees of "-0"
        // beside "0" and "30" are accepted, beside "0" and "0" they are a finding.
        const auto nonZero = [](const std::string& text) { return !text.empty() && text != "0"; };
        const auto textOf = [&](std::string_view name) -> std::string {
            const auto at = std::find(screen.controls.begin(), screen.controls.end(), name);
            return at == screen.controls.end() ? std::string() : screen.states[at - screen.controls.begin()].text;
        };
        return std::any_of(kAngleSplits.begin(), kAngleSplits.end(), [&](const AngleSplit& split) {
            return split.screen == screen.name && split.degrees == control &&
                   (nonZero(textOf(split.minutes)) || nonZero(textOf(split.seconds)));
        });
    };
    for (const auto& old : before.screens) {
        const auto now =
            std::find_if(after.screens.begin(), after.screens.end(), [&](const auto& s) { return s.name == old.name; });
        if (now == after.screens.end()) continue;
        // Opening a screen does not count as acting on it: an existing screen that is opened again
        // must come back unchanged, or it is reported as OtherChanged. Window names no screen, so
        // after a resize no screen is the own one.
        const bool own = old.name == acted && action.verb != Action::Open;
        // Without a message the acted screen may change freely, and typing is exempt even with
        // one. The search for infinities and NaN below still runs on exempt changes.
        const bool exempt = own && (messages.empty() || action.verb == Action::Type);
        for (std::size_t i = 0; i < old.states.size(); ++i) {
            const auto& a = old.states[i];
            // Needs no lookup by name, because both snapshots list a screen's controls in the same
            // order with the same kinds left out.
            const auto& b = now->states[i];
            if (a == b) continue;
            const std::string& control = old.controls[i];
            // A result shown by the program is a number or a text of its own,
            // never an infinity, NaN or a negative zero.
            if (old.name == acted && action.verb != Action::Type && a.text != b.text && noNumber(b.text) &&
                !signOfAnAngle(*now, control)) {
                // Typing is excluded since the user may enter "inf" or "-0" himself. Only a text
                // changed by this action counts, so an old one is not reported again after each
                // later action. The scenario line expects the text from before.
                const std::string target = old.name + "." + control;
                return Finding{Finding::NoNumber,
                               target,
                               target + " shows " + inQuotes(b.text),
                               {"expect " + target + " " + inQuotes(a.text)}};
            }
            if (exempt) continue;
            if (own) {
                if (control == action.control) continue;
                if (writtenEarly(old.name, control, action.control)) continue;
                // Selecting an option clears the others of its group.
                if (action.verb == Action::Press && a.text == b.text && a.items == b.items && a.value == b.value &&
                    a.visible == b.visible) {
                    // The two states differ and all else is equal, so only the checked mark can
                    // have changed.
                    continue;
                }
            }
            const std::string target = old.name + "." + control;
            std::string expectation;
            std::string change;
            // Only the first difference in this order is reported, so a control that changed both
            // its text and its visibility gives one expectation, for the text.
            if (a.text != b.text) {
                expectation = "expect " + target + " " + inQuotes(a.text);
                // The new text is cut to 80 bytes for the report, as typed texts can be 10000
                // characters long. The expectation keeps the old text whole, because the replay
                // compares against it.
                change = inQuotes(a.text) + " became " + inQuotes(b.text.substr(0, 80));
            } else if (a.items != b.items) {
                expectation = "expect " + target + ".items";
                for (const auto& item : a.items) expectation += " " + inQuotes(item);
                change = "its entries changed (" + std::to_string(a.items.size()) + " -> " +
                         std::to_string(b.items.size()) + ")";
            } else if (a.checked != b.checked) {
                expectation = "expect " + target + ".checked " + (a.checked ? "true" : "false");
                change = "its selection changed";
            } else if (a.value != b.value) {
                expectation = "expect " + target + ".value " + std::to_string(a.value);
                change = std::to_string(a.value) + " became " + std::to_string(b.value);
            } else {
                // Visibility is what remains, since the states are known to differ.
                expectation = "expect " + target + ".visible " + (a.visible ? "true" : "false");
                change = "its visibility changed";
            }
            // On the acted screen this point is reached only after a message, because changes
            // without one were exempt above.
            const Finding::Kind kind = own ? Finding::MessageChanged : Finding::OtherChanged;
            const std::string why =
                own ? "a press that showed a message changed " : "another screen's control changed: ";
            return Finding{kind, target, why + target + ": " + change, {expectation}};
        }
    }
    return std::nullopt;
}

// Lists one opening per screen, then an opening and a press for each of its buttons and options: a
// screen with two buttons gives five actions. Hidden or disabled controls are listed too, so
// possible() still has to be asked.
std::vector<Action> Session::tour() {
    std::vector<Action> actions;
    for (const ScreenEntry& entry : screenRegistry()) {
        // The screen is really shown so that its controls can be read. This happens outside
        // perform(), so nothing is checked, and the shell is left on the last screen shown.
        shell_->show(entry.name);
        Screen* s = shell_->screen(entry.name);
        if (s == nullptr) continue;
        actions.push_back(act(Action::Open, std::string(entry.name)));
        for (const Control& c : s->controls()) {
            if (c.row->kind != ControlKind::Button && c.row->kind != ControlKind::Option) continue;
            // The press before may have brought another screen to the top, where possible() would
            // refuse this one.
            actions.push_back(act(Action::Open, std::string(entry.name)));
            actions.push_back(act(Action::Press, std::string(entry.name), std::string(c.row->name)));
        }
    }
    return actions;
}

}  // namespace kobrix::monkey
