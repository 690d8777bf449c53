/*
 * Plays one scripted scenario against a live Shell and stops at the first line that does not hold,
 * reported as the file, the line, what was expected and what was found. Each command goes from
 * execute to step, which sends it on as a launch, an action or an expectation. Actions leave their
 * side effects (message boxes, printed lines, ends of documents) in one queue, and expectations
 * take them out again. The queue must be empty before the next action or launch and at the end of
 * the scenario, so a side effect nobody expected is a failure. Helpers return false or null once
 * they have recorded a failure, and their callers only pass that on.
 */
#include "scenario/runner.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <variant>

#include "app/command_line.h"
#include "driver/driver.h"
#include "layout/design_grid.h"
#include "layout/fonts.h"
#include "layout/press_record.h"
#include "layout/widgets.h"
#include "shell/menus.h"
#include "shell/printing.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "shell/workings.h"

namespace kobrix::scenario {

using driver::inQuotes;

namespace {

constexpr int kLargestWindow = 32767;

// Something an action caused that the scenario must expect.
struct Event {
    // Message entries and the two print kinds share one queue but are consumed separately: each
    // expectation looks for the first entry of its own sort and passes over the other. PrintEnd
    // carries no text.
    enum Kind { Message, Printed, PrintEnd } kind;
    std::string text;
};

std::string describe(const Event& event) {
    switch (event.kind) {
        case Event::Message:
            return "message box " + inQuotes(event.text);
        case Event::Printed:
            return "printed line " + inQuotes(event.text);
        case Event::PrintEnd:
            return "end of a printed document";
    }
    return {};
}

// The buffer holds exactly '#', six digits and the terminating zero. Red 0, green 64, blue 64
// gives "#004040". The digits are upper case and scenario colours are compared as text, so a
// colour written in lower case does not match. Alpha is left out.
std::string hex(QColor colour) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", colour.red(), colour.green(), colour.blue());
    return buffer;
}

std::string hexRgb(Rgb rgb) { return hex(QColor::fromRgb(rgb)); }

// Point sizes are written with a point whatever the user's locale, as the
// scenario files write them.
std::string formatPoints(double points) {
    // Two decimals are always produced, so the trimming of zeros stops at the point at the latest
    // and cannot eat into the whole part: 13.5 goes "13.50" to "13.5", and 10 goes "10.00" to
    // "10." to "10".
    std::string out = QString::number(points, 'f', 2).toStdString();
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out;
}

// Created at the first call and shared by every Run in the process; Qt deletes the folder with its
// contents when the static is destroyed at exit.
QTemporaryDir& printFolder() {
    static QTemporaryDir folder;
    return folder;
}

// The program's printer, writing to a PDF file, with every line and the end
// of every document recorded for the scenario.
class RecordingPrinter : public LinePrinter {
public:
    // Owns the real printer but only borrows the queue, so the queue must outlive every printer
    // handed to the shell.
    RecordingPrinter(std::unique_ptr<LinePrinter> inner, std::deque<Event>& events)
        : inner_(std::move(inner)), events_(events) {}
    void printLine(std::string_view text) override {
        inner_->printLine(text);
        // The text is copied because the view belongs to the caller and the event is read only
        // later, when an expectation asks for it.
        events_.push_back({Event::Printed, std::string(text)});
    }
    std::string_view endDocument() override {
        // Recorded before the real printer is asked, so a job whose endDocument returns a failure
        // message still leaves a PrintEnd for the scenario to expect.
        events_.push_back({Event::PrintEnd, {}});
        return inner_->endDocument();
    }

private:
    std::unique_ptr<LinePrinter> inner_;
    std::deque<Event>& events_;
};

// State for one scenario: the running program, the queue of unexpected events and the outcome. The
// scenario is held by reference and must outlive the Run.
class Run {
public:
    Run(const Scenario& scenario, bool verbose, bool checkWorking)
        : scenario_(scenario), verbose_(verbose), checkWorking_(checkWorking) {
        // Member initialisers have all run by now, so the callbacks that begin gives the shell can
        // already use the queue, the flags and the job counter.
        begin(std::nullopt);
    }

    ~Run() {
        boxes_.stop();
        // The shell goes first, by hand. Members are destroyed in reverse order of declaration, so
        // left alone shell_ would outlive events_ and boxes_, and a printer or callback still held
        // by the shell could reach a queue that is gone.
        shell_.reset();
        QCoreApplication::processEvents();
    }

    Outcome execute() {
        for (const Command& command : scenario_.commands) {
            // fail reads line_ for its message, so it has to be set before anything about this
            // command can fail.
            line_ = command.line;
            if (verbose_) {
                std::string text;
                for (const auto& w : command.words) text += (text.empty() ? "" : " ") + w;
                std::printf("  %s:%d %s\n", scenario_.file.c_str(), line_, text.c_str());
            }
            // A malformed line fails only when its turn comes, after the commands before it have
            // run. It must not reach step, which takes the first word without checking that there
            // is one.
            if (!command.error.empty()) return fail("a well-formed line", command.error);
            if (!step(command.words)) return outcome_;
        }
        // Leftovers are reported against the last command, or against the scenario's own line when
        // it has no commands.
        line_ = scenario_.commands.empty() ? scenario_.line : scenario_.commands.back().line;
        if (!events_.empty()) return fail("nothing left unexpected at the end", describe(events_.front()));
        if (!boxes_.problem().empty()) return fail("a KOBRIX message box with one OK button", boxes_.problem());
        return outcome_;
    }

private:
    using Words = std::vector<std::string>;

    // A fresh program, started as the program starts: with START shown, then
    // led on to `screen` where the command line names one.
    void begin(const std::optional<std::string>& screen) {
        // The old program is torn down completely before the new one is built, so two shells never
        // exist side by side. The flags are cleared after that, so an end signalled during the
        // teardown would not count against the new program.
        shell_.reset();
        QCoreApplication::processEvents();
        ended_ = false;
        exited_ = false;
        shell_ = std::make_unique<Shell>(ShellOptions{
            .onEnd = [this] { ended_ = true; },
            .openPrinter = [this](std::string_view document) -> OpenedPrinter {
                // KOBRIX_SCENARIO_PRINTER=default sends jobs to the machine's
                // default printer, as the program does, instead of a PDF file.
                const QString file = printFolder().filePath(QStringLiteral("print-%1.pdf").arg(++printJobs_));
                // The job number goes up whichever printer is used. It restarts with each Run
                // while the folder is shared, so the first PDF job of every scenario is named
                // print-1.pdf.
                OpenedPrinter opened = qgetenv("KOBRIX_SCENARIO_PRINTER") == "default" ? openDefaultPrinter(document)
                                                                                       : openPdfPrinter(file, document);
                // Without a printer the result is passed on unwrapped, so the screen sees the same
                // failure as in the program and nothing is recorded as printed.
                if (!opened.printer) return opened;
                return std::unique_ptr<LinePrinter>(
                    std::make_unique<RecordingPrinter>(std::move(opened.printer), events_));
            },
        });
        shell_->start();
        // Done before the window is shown, so the first thing visible is the screen the command
        // line asked for.
        if (screen) openThroughMenus(*shell_, *screen);
        shell_->window().show();
        QCoreApplication::processEvents();
    }

    // The last call wins: a later failure in the same command replaces the earlier text. step
    // makes use of this when a message box problem turns up after the action itself has already
    // failed.
    Outcome fail(const std::string& expected, const std::string& found) {
        outcome_.passed = false;
        outcome_.failure = scenario_.file + ':' + std::to_string(line_) + ": " + expected + " / " + found;
        return outcome_;
    }
    // Always returns false, so a check can record its failure and leave in one return statement.
    bool failed(const std::string& expected, const std::string& found) {
        fail(expected, found);
        return false;
    }
    // Whether the driver carried the action out; its refusal fails the scenario.
    bool done(const driver::Refused& refused) { return !refused || failed(refused->expected, refused->found); }

    // Returns whether the scenario may go on; on false the outcome is already filled in. The words
    // must not be empty.
    bool step(const Words& w) {
        const std::string& verb = w[0];
        static const std::vector<std::string> actions = {"open", "press", "type",  "choose", "scroll",
                                                         "drag", "step",  "close", "window", "snapshot"};
        const bool isAction = std::find(actions.begin(), actions.end(), verb) != actions.end();
        if (verb == "launch") {
            // Relaunching does not clear the queue, so events of the old program have to be
            // expected before the new one starts. There is no check of exited_ here: launch is the
            // way to carry on after the program has ended.
            if (!events_.empty()) return failed("the " + describe(events_.front()) + " to be expected first", verb);
            return launch(w);
        }
        if (isAction) {
            if (exited_) return failed("no action after the program ended", verb);
            // An event nobody expected is reported at the next action, on that action's line, not
            // on the line that caused it.
            if (!events_.empty()) return failed("the " + describe(events_.front()) + " to be expected first", verb);
            // Boxes are answered only between start and stop. A modal box blocks the action that
            // opened it, so without an answerer already at work the action would not return.
            boxes_.start();
            const bool ok = action(w);
            boxes_.stop();
            // Queued events run before the checks below, so an end of the program that arrives
            // through the event loop is still counted to this action.
            QCoreApplication::processEvents();
            if (!boxes_.problem().empty())
                return failed("a KOBRIX message box with one OK button and no icon", boxes_.problem());
            // Set only after the action, so the action that ends the program can itself pass.
            // Expectations still work afterwards; further actions are refused until a launch.
            if (ended_) exited_ = true;
            // The working is compared only when the action succeeded, so its message cannot hide
            // the reason an action failed.
            return ok && (!checkWorking_ || workingAgrees());
        }
        return expectation(w);
    }

    // --- names ---

    bool splitTarget(const std::string& target, std::string& screen, std::string& control) {
        // Splits at the first dot and leaves any later one in the control part: "A.B.c" gives
        // screen "A" and control "B.c".
        const auto dot = target.find('.');
        if (dot == std::string::npos) return failed("SCREEN.CONTROL", target);
        screen = target.substr(0, dot);
        control = target.substr(dot + 1);
        return true;
    }

    // Looks the name up in the program's registry, not among the screens created so far; existing
    // asks for the instance as well.
    bool knownScreen(const std::string& name) {
        if (findScreen(name) == nullptr) return failed("a screen of the program", "unknown screen " + name);
        return true;
    }

    // Null means the failure is already recorded, whether the name is unknown or the screen has
    // not been created yet.
    Screen* existing(const std::string& name) {
        if (!knownScreen(name)) return nullptr;
        Screen* s = shell_->screen(name);
        if (s == nullptr) failed("screen " + name + " created", "it has not been created yet");
        return s;
    }

    // Resolves SCREEN.CONTROL on a screen that already exists. The screen is handed out even when
    // the control is not found, so callers must go by the returned pointer, not by screenOut.
    const Control* control(const std::string& target, Screen** screenOut = nullptr) {
        std::string screenName, controlName;
        if (!splitTarget(target, screenName, controlName)) return nullptr;
        Screen* s = existing(screenName);
        if (s == nullptr) return nullptr;
        const Control* c = s->find(controlName);
        if (c == nullptr) failed("a control of " + screenName, "unknown control " + controlName);
        if (screenOut != nullptr) *screenOut = s;
        return c;
    }

    // The count includes the verb, while the message counts arguments only: "press" on its own has
    // size 1 and is reported as 0 arguments.
    bool arity(const Words& w, std::size_t count, const char* form) {
        if (w.size() != count) return failed(form, "a line with " + std::to_string(w.size() - 1) + " arguments");
        return true;
    }

    // Accepts one optional leading plus, which from_chars does not take by itself: "+5" gives 5.
    // "+-5" keeps its plus and is refused, as is a plus alone.
    std::optional<int> number(const std::string& text) {
        // A plus sign may lead, as it always could.
        const char* first = text.data() + (text.size() > 1 && text[0] == '+' && text[1] != '-' ? 1 : 0);
        const char* last = text.data() + text.size();
        int value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        // The whole text has to be used up, so "12a" fails although 12 was read from it. Empty
        // text and values beyond the range of int come back with an error code.
        if (error == std::errc() && end == last && first != last) return value;
        failed("a whole number", text);
        return std::nullopt;
    }

    // --- actions ---

    // The program started again with a command line, as a user starts it.
    bool launch(const Words& w) {
        std::vector<const char*> arguments;
        // Starts at 1 to leave out the verb. The pointers refer to the strings in w, which stay
        // alive for the whole call.
        for (std::size_t i = 1; i < w.size(); ++i) arguments.push_back(w[i].c_str());
        const auto screens = screenNames();
        const auto read = readCommandLine(arguments, screens);
        // A command line that would make the program print something and leave is a failure here,
        // with the error text preferred over the normal output as what was found.
        if (const auto* leave = std::get_if<Leave>(&read)) {
            std::string said = leave->err.empty() ? leave->out : leave->err;
            while (!said.empty() && said.back() == '\n') said.pop_back();
            return failed("a command line that opens the window", said.empty() ? "the program leaves" : said);
        }
        const Options& options = std::get<Options>(read);
        if (!options.platform.empty() || !options.display.empty()) {
            return failed("no window-system options (scenarios run offscreen)", "-platform or -display");
        }
        begin(options.screen);
        return true;
    }

    bool action(const Words& w) {
        const std::string& verb = w[0];
        if (verb == "open") {
            // Only the name is checked, so a screen can be opened before it has been created.
            if (!arity(w, 2, "open S") || !knownScreen(w[1])) return false;
            shell_->show(w[1]);
            return true;
        }
        if (verb == "press") {
            if (!arity(w, 2, "press S.C")) return false;
            Screen* s = nullptr;
            const Control* c = control(w[1], &s);
            if (c == nullptr) return false;
            // The control of a hidden screen can still be found by name, so being shown is checked
            // separately; a user could not press it.
            if (!shell_->shown(s->name())) return failed("screen " + std::string(s->name()) + " shown", "it is hidden");
            return done(driver::press(*s, *c, w[1]));
        }
        if (verb == "type") {
            if (!arity(w, 3, "type S.C TEXT")) return false;
            const Control* c = control(w[1]);
            return c != nullptr && done(driver::type(*c, w[2], w[1]));
        }
        if (verb == "choose") {
            if (!arity(w, 3, "choose S.C TEXT")) return false;
            const Control* c = control(w[1]);
            return c != nullptr && done(driver::choose(*c, w[2], w[1]));
        }
        if (verb == "scroll" || verb == "drag") {
            if (!arity(w, 3, "scroll S.C N")) return false;
            Screen* s = nullptr;
            const Control* c = control(w[1], &s);
            if (c == nullptr) return false;
            // Checked before the number is read, so a wrong control is reported as such even when
            // the value is malformed too.
            if (qobject_cast<QScrollBar*>(c->widget) == nullptr) return failed("a scroll bar", w[1]);
            const auto value = number(w[2]);
            if (!value) return false;
            return done(verb == "scroll" ? driver::scroll(*c, *value, w[1]) : driver::drag(*s, *c, *value, w[1]));
        }
        if (verb == "step") {
            if (!arity(w, 3, "step S.C line+|line-|page+|page-")) return false;
            Screen* s = nullptr;
            const Control* c = control(w[1], &s);
            if (c == nullptr) return false;
            if (!shell_->shown(s->name())) return failed("screen " + std::string(s->name()) + " shown", "it is hidden");
            return done(driver::step(*s, *c, w[2], std::chrono::milliseconds(0), boxes_, w[1]));
        }
        if (verb == "close") {
            if (!arity(w, 2, "close S")) return false;
            Screen* s = existing(w[1]);
            if (s == nullptr) return false;
            // There is one window for all screens and closing it concerns the screen on top. The
            // name is therefore a check of what the user sees, not a choice of what to close.
            if (shell_->top() != s) return failed(w[1] + " to be what the user sees", topName());
            shell_->window().close();
            return true;
        }
        if (verb == "window") {
            if (!arity(w, 3, "window W H")) return false;
            const auto width = number(w[1]);
            if (!width) return false;
            const auto height = number(w[2]);
            if (!height) return false;
            // Each side may run from 1 to 32767; 0 and 32768 are both refused before the window is
            // touched.
            if (*width < 1 || *height < 1) return failed("a positive size", w[1] + " x " + w[2]);
            // X11 keeps a window's size in 16 bits, and a grab of anything
            // larger is an image beyond what Qt can hold.
            if (*width > kLargestWindow || *height > kLargestWindow) {
                return failed("a size a window can have (at most " + std::to_string(kLargestWindow) + " x " +
                                  std::to_string(kLargestWindow) + ")",
                              w[1] + " x " + w[2]);
            }
            shell_->window().resize(*width, *height);
            // Lets Qt deliver what the resize queued before the layout is fitted, so that
            // fitToWindow works with the new size.
            QCoreApplication::processEvents();
            shell_->fitToWindow();
            return true;
        }
        if (verb == "snapshot") {
            if (!arity(w, 2, "snapshot FILE.png")) return false;
            // Pending changes are processed first, so the picture shows the state after the
            // previous command.
            QCoreApplication::processEvents();
            if (!shell_->window().grab().save(QString::fromStdString(w[1]), "PNG")) {
                return failed("a picture saved", "cannot write " + w[1]);
            }
            return true;
        }
        return failed("a known verb", verb);
    }

    std::string topName() const { return shell_->top() ? std::string(shell_->top()->name()) : "no screen"; }

    // Each result the working of a press that just ran names is the text of
    // the control the press wrote it to.
    bool workingAgrees() {
        // Once the program has ended there is no screen the user could compare the working with,
        // so the check passes.
        if (shell_ == nullptr || ended_) return true;
        std::uint64_t newest = checkedPress_;
        for (const std::string_view name : screenNames()) {
            const Screen* s = shell_->screen(name);
            const PressRecord* press = s != nullptr ? lastPress(*s) : nullptr;
            // Press numbers grow, so only a press made since the last successful check is looked
            // at; an older one may rightly differ by now, for instance after a field was retyped.
            if (press == nullptr || press->number <= checkedPress_) continue;
            newest = std::max(newest, press->number);
            const std::string disagreement = workingDisagrees(*s);
            if (!disagreement.empty()) return failed("the working to agree with the screen", disagreement);
        }
        // Moved on only after the loop. With 4 checked and screens holding presses 6 and then 5,
        // both are compared with 4 and examined; raising the mark to 6 inside the loop would skip
        // press 5.
        checkedPress_ = newest;
        return true;
    }

    // --- expectations ---

    bool expectation(const Words& w) {
        const std::string& verb = w[0];
        if (verb == "expect") return expect(w);
        if (verb == "expect-top") {
            if (!arity(w, 2, "expect-top S") || !knownScreen(w[1])) return false;
            Screen* top = shell_->top();
            // Being on top is not enough for this expectation: the window has to carry that
            // screen's title as well.
            if (top == nullptr || top->name() != w[1]) return failed(w[1] + " on top", topName());
            if (shell_->window().windowTitle() != top->windowTitle()) {
                return failed("window title " + inQuotes(std::string(top->title())),
                              inQuotes(shell_->window().windowTitle().toStdString()));
            }
            return true;
        }
        if (verb == "expect-tab-order") {
            if (w.size() < 2) return failed("expect-tab-order S C...", "no screen");
            Screen* s = existing(w[1]);
            if (s == nullptr) return false;
            std::vector<std::string> want(w.begin() + 2, w.end());
            std::vector<std::string> found;
            QWidget* first = s->nextInFocusChain();
            for (QWidget* at = first; at != nullptr && at != s;) {
                // Counts a widget only if Tab can reach it and it is the very widget registered
                // under its name, so inner parts of a compound control are not listed.
                if (s->isAncestorOf(at) && (at->focusPolicy() & Qt::TabFocus) &&
                    s->find(at->objectName().toStdString()) && s->find(at->objectName().toStdString())->widget == at) {
                    found.push_back(at->objectName().toStdString());
                }
                at = at->nextInFocusChain();
                // The focus chain is a ring; this ends the walk when it comes round to the start
                // without having met the screen itself.
                if (at == first) break;
            }
            // Focus moves round a ring; it begins at the lowest tab position.
            const auto lowest = std::min_element(found.begin(), found.end(), [s](const auto& a, const auto& b) {
                return s->find(a)->row->tab < s->find(b)->row->tab;
            });
            // Only the starting point moves, the order round the ring stays as found: tab
            // positions 2, 3, 0, 1 become 0, 1, 2, 3, while 2, 0, 3, 1 becomes 0, 3, 1, 2 and
            // still shows as out of order. With no controls found, lowest is the end and nothing
            // moves.
            std::rotate(found.begin(), lowest, found.end());
            if (found != want) return failed(join(want), join(found));
            return true;
        }
        if (verb == "expect-message" || verb == "expect-any-message") {
            const bool any = verb == "expect-any-message";
            if (!arity(w, any ? 1 : 2, any ? "expect-any-message" : "expect-message TEXT")) return false;
            const auto it =
                std::find_if(events_.begin(), events_.end(), [](const Event& e) { return e.kind == Event::Message; });
            if (it == events_.end())
                return failed(any ? "a message box" : "message " + inQuotes(w[1]), "no message box");
            if (!any && it->text != w[1]) return failed("message " + inQuotes(w[1]), "message " + inQuotes(it->text));
            // Only a matching message is taken out, and only the oldest one, so several messages
            // have to be expected in the order they appeared.
            events_.erase(it);
            return true;
        }
        if (verb == "ignore-messages") {
            // Printed lines and ends of documents stay in the queue and must still be expected.
            std::erase_if(events_, [](const Event& e) { return e.kind == Event::Message; });
            return true;
        }
        if (verb == "expect-printed" || verb == "expect-print-end") {
            const bool end = verb == "expect-print-end";
            if (!arity(w, end ? 1 : 2, end ? "expect-print-end" : "expect-printed TEXT")) return false;
            const auto it =
                std::find_if(events_.begin(), events_.end(), [](const Event& e) { return e.kind != Event::Message; });
            const std::string want = end ? "the end of a printed document" : "printed line " + inQuotes(w[1]);
            if (it == events_.end()) return failed(want, "nothing printed");
            // The oldest print event has to match exactly, so lines and document ends are expected
            // in the order they were printed; messages in between do not matter.
            if (end ? it->kind != Event::PrintEnd : (it->kind != Event::Printed || it->text != w[1])) {
                return failed(want, describe(*it));
            }
            events_.erase(it);
            return true;
        }
        if (verb == "expect-working") {
            if (!arity(w, 3, "expect-working S TEXT")) return false;
            const Screen* s = existing(w[1]);
            if (s == nullptr) return false;
            const std::vector<WorkingLine> lines = workingOf(*s);
            const bool found = std::any_of(lines.begin(), lines.end(), [&](const WorkingLine& line) {
                // Part of a line is enough here, unlike the texts of messages and printed lines,
                // which must match in full.
                return line.text.find(w[2]) != std::string::npos;
            });
            if (!found) {
                return failed("a line of the working of " + w[1] + " with " + inQuotes(w[2]),
                              "none (" + std::to_string(lines.size()) + " lines)");
            }
            return true;
        }
        if (verb == "expect-exit") {
            if (!arity(w, 1, "expect-exit")) return false;
            if (!ended_) return failed("the program to have ended", "it is running");
            return true;
        }
        return failed("a known verb", verb);
    }

    static std::string join(const std::vector<std::string>& words) {
        std::string out;
        for (const auto& word : words) out += (out.empty() ? "" : " ") + word;
        return out.empty() ? "(none)" : out;
    }

    // Takes only the exact words true and false, so a typing error in the scenario is reported
    // instead of counting as false.
    bool expectBool(const std::string& text, bool actual, const std::string& what) {
        if (text != "true" && text != "false") return failed("true or false", text);
        if ((text == "true") != actual) return failed(what + " " + text, actual ? "true" : "false");
        return true;
    }

    bool expect(const Words& w) {
        if (w.size() < 2) return failed("expect TARGET VALUE...", "too few arguments");
        const std::string& target = w[1];
        // Screen properties: S.title, S.shown, S.exists.
        const auto dot = target.find('.');
        if (dot == std::string::npos) return failed("S.C or S.property", target);
        const std::string screenName = target.substr(0, dot);
        const std::string rest = target.substr(dot + 1);
        if (!knownScreen(screenName)) return false;
        // These three words are tried before control names. exists and shown ask the shell
        // directly and so can be used on a screen not created yet, while title needs the screen
        // itself.
        if (rest == "title" || rest == "shown" || rest == "exists") {
            if (!arity(w, 3, "expect S.property VALUE")) return false;
            if (rest == "exists") return expectBool(w[2], shell_->screen(screenName) != nullptr, target);
            if (rest == "shown") return expectBool(w[2], shell_->shown(screenName), target);
            Screen* s = existing(screenName);
            if (s == nullptr) return false;
            if (std::string(s->title()) != w[2])
                return failed("title " + inQuotes(w[2]), inQuotes(std::string(s->title())));
            return true;
        }
        // Control properties: S.C or S.C.property.
        const auto second = rest.find('.');
        // "Text1.value" splits into "Text1" and "value". Without a second dot, second is npos and
        // substr returns the whole rest, which leaves the property empty and means the control's
        // text.
        const std::string controlName = rest.substr(0, second);
        const std::string property = second == std::string::npos ? "" : rest.substr(second + 1);
        Screen* s = nullptr;
        const Control* c = control(screenName + "." + controlName, &s);
        if (c == nullptr) return false;
        QWidget* widget = c->widget;
        if (property.empty()) {
            if (!arity(w, 3, "expect S.C TEXT")) return false;
            const std::string actual = s->text(controlName);
            if (actual != w[2]) return failed(inQuotes(w[2]), inQuotes(actual));
            return true;
        }
        // Visibility is taken relative to the screen, so a control can count as visible while its
        // screen is hidden.
        if (property == "visible")
            return arity(w, 3, "expect S.C.visible B") && expectBool(w[2], widget->isVisibleTo(s), target);
        if (property == "checked") {
            if (!arity(w, 3, "expect S.C.checked B")) return false;
            auto* option = qobject_cast<QAbstractButton*>(widget);
            // Push buttons are QAbstractButtons too; being checkable is what tells an option from
            // them.
            if (option == nullptr || !option->isCheckable()) return failed("an option", target);
            return expectBool(w[2], option->isChecked(), target);
        }
        if (property == "value") {
            if (!arity(w, 3, "expect S.C.value N")) return false;
            auto* bar = qobject_cast<QScrollBar*>(widget);
            if (bar == nullptr) return failed("a scroll bar", target);
            const auto want = number(w[2]);
            if (!want) return false;
            if (bar->value() != *want) return failed(w[2], std::to_string(bar->value()));
            return true;
        }
        if (property == "items") {
            // No words after the target means the list is expected to be empty. Order and repeated
            // items count in the comparison.
            std::vector<std::string> want(w.begin() + 2, w.end());
            std::vector<std::string> found;
            if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                for (int i = 0; i < combo->count(); ++i) found.push_back(combo->itemText(i).toStdString());
            } else if (auto* list = qobject_cast<ListBox*>(widget)) {
                for (int i = 0; i < list->count(); ++i) found.push_back(list->itemText(i).toStdString());
            } else {
                return failed("a combo or list", target);
            }
            if (found != want) return failed(quotedList(want), quotedList(found));
            return true;
        }
        if (property == "back" || property == "fore") {
            if (!arity(w, 3, "expect S.C.back COLOUR")) return false;
            const std::string actual = property == "back" ? back(*c) : fore(*c);
            if (actual != w[2]) return failed(w[2], actual);
            return true;
        }
        if (property == "pos" || property == "size") {
            if (!arity(w, 4, "expect S.C.pos L T")) return false;
            const auto [a, b] = property == "pos" ? position(*s, *c) : extent(*s, *c);
            // Compared as text, so the scenario has to write plain decimal numbers: "+240" or
            // "0240" does not match 240.
            if (std::to_string(a) != w[2] || std::to_string(b) != w[3]) {
                return failed(w[2] + " " + w[3], std::to_string(a) + " " + std::to_string(b));
            }
            return true;
        }
        if (property == "font") {
            if (w.size() < 3) return failed("expect S.C.font SIZE [b] [i]", target + " with no size");
            if (w.size() > 5) return failed("expect S.C.font SIZE [b] [i]", "more than a size, b and i");
            double wantPoints = 0;
            const auto [sizeEnd, sizeError] = std::from_chars(w[2].data(), w[2].data() + w[2].size(), wantPoints);
            // The test is written as not greater than zero so that a NaN, for which every
            // comparison is false, is refused along with zero and negative sizes.
            if (sizeError != std::errc() || sizeEnd != w[2].data() + w[2].size() || !(wantPoints > 0)) {
                return failed("a type size in points", w[2]);
            }
            for (std::size_t i = 3; i < w.size(); ++i) {
                if (w[i] != "b" && w[i] != "i") return failed("b or i after the type size", w[i]);
            }
            const QFont font = widget->font();
            const TypeFace face = c->face;
            // When the widget has the size its face gives at the current scale, the design's own
            // points are reported, free of any rounding in the scaled size. Otherwise the size
            // really in use is scaled back: 18 points at scale 1.5 reads as 12.
            const bool applied = scaledFont(face, s->scale()).pointSizeF() == font.pointSizeF();
            const double points = applied ? face.points : QFontInfo(font).pointSizeF() / s->scale();
            std::string found = formatPoints(points);
            if (font.bold()) found += " b";
            if (font.italic()) found += " i";
            std::string want;
            for (std::size_t i = 2; i < w.size(); ++i) want += (i > 2 ? " " : "") + w[i];
            // Brings the size to the same form as found, so "12.50" matches "12.5"; the message
            // still shows the scenario's own words. The letters are not reordered, and b must come
            // before i because found is built that way.
            std::string wantNormal = formatPoints(wantPoints);
            for (std::size_t i = 3; i < w.size(); ++i) wantNormal += " " + w[i];
            if (found != wantNormal) return failed(want, found);
            return true;
        }
        return failed("a known property", property);
    }

    static std::string quotedList(const std::vector<std::string>& items) {
        if (items.empty()) return "(empty)";
        std::string out;
        for (const auto& item : items) {
            if (!out.empty()) out.push_back(' ');
            out.append(inQuotes(item));
        }
        return out;
    }

    static std::string back(const Control& c) {
        const QWidget* w = c.widget;
        // Each kind paints its background from a different palette role, so the role has to follow
        // the kind. Shapes take theirs from the look, where no fill means transparent; the default
        // kinds count as transparent unless they fill their own background.
        switch (c.row->kind) {
            case ControlKind::Field:
            case ControlKind::Combo:
            case ControlKind::List:
                return hex(w->palette().color(QPalette::Base));
            case ControlKind::Button:
            case ControlKind::HScroll:
            case ControlKind::VScroll:
                return hex(w->palette().color(QPalette::Button));
            case ControlKind::Shape:
                return c.look.fill ? hexRgb(*c.look.fill) : "transparent";
            case ControlKind::Line:
            case ControlKind::Image:
            case ControlKind::Picture:
                return "transparent";
            default:
                return w->autoFillBackground() ? hex(w->palette().color(QPalette::Window)) : "transparent";
        }
    }

    static std::string fore(const Control& c) {
        const QWidget* w = c.widget;
        switch (c.row->kind) {
            case ControlKind::Field:
            case ControlKind::Combo:
            case ControlKind::List:
                return hex(w->palette().color(QPalette::Text));
            case ControlKind::Button:
                return hex(w->palette().color(QPalette::ButtonText));
            case ControlKind::Shape:
            case ControlKind::Line:
                return hexRgb(c.look.lineColour.value_or(kBlack));
            default:
                return hex(w->palette().color(QPalette::WindowText));
        }
    }

    // Back from pixels to the stored twips, whole pixels of the design.
    static int toTwips(int pixels, double scale) {
        // Rounding comes before the multiplication, so the result is a whole number of design
        // pixels: 100 pixels at scale 1.5 is 66.67, rounds to 67 and gives 67 times
        // kTwipsPerPixel.
        return static_cast<int>(std::lround(pixels / scale) * kTwipsPerPixel);
    }

    static std::pair<int, int> position(const Screen& s, const Control& c) {
        // A line is reported from its stored end points, since the rectangle of its widget does
        // not tell which way it runs.
        if (c.row->kind == ControlKind::Line) return {twips(c.row->geometry.a), twips(c.row->geometry.b)};
        const QRect g = c.widget->geometry();
        // The screen's horizontal offset applies only to controls placed directly on it; inside a
        // container the geometry is already relative to that container.
        const int shift = c.container == nullptr ? s.offsetX() : 0;
        return {toTwips(g.x() - shift, s.scale()), toTwips(g.y(), s.scale())};
    }

    static std::pair<int, int> extent(const Screen& s, const Control& c) {
        if (c.row->kind == ControlKind::Line) {
            // Second end point minus first, with the sign kept, so a line drawn leftwards or
            // upwards is not turned round.
            return {twips(c.row->geometry.c) - twips(c.row->geometry.a),
                    twips(c.row->geometry.d) - twips(c.row->geometry.b)};
        }
        const QRect g = c.widget->geometry();
        return {toTwips(g.width(), s.scale()), toTwips(g.height(), s.scale())};
    }

    const Scenario& scenario_;
    bool verbose_;
    bool checkWorking_;
    // Highest press number already compared with the screen; workingAgrees skips anything up to
    // it.
    std::uint64_t checkedPress_ = 0;
    std::unique_ptr<Shell> shell_;
    std::deque<Event> events_;
    // Answers every message box while an action runs, through the box itself.
    driver::BoxAnswerer boxes_{[this](const std::string& text) { events_.push_back({Event::Message, text}); }};
    Outcome outcome_;
    int line_ = 0;
    int printJobs_ = 0;
    // ended_ is set by the shell's callback the moment the program ends, exited_ only once the
    // action that caused it is over. begin clears both.
    bool ended_ = false;
    bool exited_ = false;
};

}  // namespace

// The Run lives for this call only, so every scenario has its own shell, queue and counters. The
// outcome is copied out before the destructor takes the program down.
Outcome run(const Scenario& scenario, bool verbose, bool checkWorking) {
    Run run(scenario, verbose, checkWorking);
    return run.execute();
}

}  // namespace kobrix::scenario
