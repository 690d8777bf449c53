// PRINT against a real printing system, for what a scenario cannot watch:
// what the window does while the printer is being asked, and how the program
// ends on a signal while a job is on its way. Run by tests/print/run.sh with
// the private cupsd it starts (CUPS_SERVER).
//
//   kobrix-print-check silent   the default printer's server is stopped
//   kobrix-print-check late     the default printer's queue is paused
//   kobrix-print-check signal   waits for a signal while a long job is printed

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/signals.h"
#include "driver/driver.h"
#include "shell/application.h"
#include "shell/printing.h"
#include "shell/shell.h"

namespace {

using namespace kobrix;

int failures = 0;

void check(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok" : "FAIL", what.c_str());
    std::fflush(stdout);
    if (!ok) ++failures;
}

std::string items(const Screen& screen) {
    std::string all;
    const auto* list = qobject_cast<ListBox*>(screen.find("List1")->widget);
    for (int i = 0; i < list->count(); ++i) all += (i ? " | " : "") + list->itemText(i).toStdString();
    return all;
}

struct Program {
    explicit Program(std::function<void()> onEnd)
        : shell({.onEnd = std::move(onEnd),
                 .openPrinter = [](std::string_view document) { return openDefaultPrinter(document); }}) {
        shell.start();
        shell.show("BOLTCIRCLE");
        shell.window().show();
        QCoreApplication::processEvents();
        boxes.start();
    }
    Screen& screen() { return *shell.screen("BOLTCIRCLE"); }
    void type(const char* control, std::string_view text) { driver::type(*screen().find(control), text, control); }
    void press(const char* control) { driver::press(screen(), *screen().find(control), control); }

    Shell shell;
    std::vector<std::string> messages;
    driver::BoxAnswerer boxes{[this](const std::string& text) { messages.push_back(text); }};
};

// With the server stopped, PRINT waits its ten seconds and says the printer
// does not answer. Meanwhile the window is the user's: a click on CALCULATE
// half a second in is answered then, and a second PRINT is let go; the
// failed job leaves the screen as CALCULATE left it.
int silent() {
    Program program([] {});
    program.type("Text1", "6");
    program.type("Text2", "5");
    program.type("Text3", "0.5");

    bool waiting = false;
    qint64 clickLate = -1;
    std::size_t messagesAfterSecondPrint = 99;
    QElapsedTimer clock;
    QTimer::singleShot(500, &program.shell.window(), [&] {
        if (!waiting) return;
        clickLate = clock.elapsed() - 500;
        program.type("Text1", "4");
        program.type("Text2", "10");
        program.press("Command1");
        program.press("Command3");
        messagesAfterSecondPrint = program.messages.size();
    });
    clock.start();
    waiting = true;
    program.press("Command3");
    waiting = false;
    const qint64 took = clock.elapsed();

    check(clickLate >= 0 && clickLate < 1000,
          "a click half a second into the wait was answered " + std::to_string(clickLate) + " ms late");
    check(messagesAfterSecondPrint == 0, "a second PRINT while the first waits is let go without a message");
    check(program.messages == std::vector<std::string>{"THE PRINTER DOES NOT ANSWER"},
          "one message, THE PRINTER DOES NOT ANSWER (" + std::to_string(program.messages.size()) + " shown)");
    check(took >= 9000 && took < 20000, "the wait was given up after " + std::to_string(took) + " ms");
    check(program.screen().text("Label1") == "90",
          "the step of the CALCULATE stays: " + program.screen().text("Label1"));
    check(items(program.screen()) ==
              "HOLE #1   X =  0   Y   =   5 | HOLE #2   X =  5   Y   =   0 | HOLE #3   X =  0   Y   =   -5 | "
              "HOLE #4   X =  -5   Y   =   0",
          "the list of the CALCULATE stays: " + items(program.screen()));
    return failures == 0 ? 0 : 1;
}

// A paused queue takes the job and holds it: PRINT watches it for a few
// seconds. A CALCULATE of 8 holes pressed meanwhile is what the screen shows
// once the printer has answered: the step PRINT wrote went up as it was
// pressed, and the answer brings only its message (none: the job is taken).
int late() {
    Program program([] {});
    program.type("Text1", "6");
    program.type("Text2", "5");
    program.type("Text3", "0.5");

    // The job's spool file is there from the moment the job is written to
    // the moment the printer has answered.
    bool calculated = false;
    std::string stepWhileWatched;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, &program.shell.window(), [&] {
        if (calculated || QDir::temp().entryList({QStringLiteral("kobrix-print-*")}, QDir::Files).isEmpty()) return;
        calculated = true;
        stepWhileWatched = program.screen().text("Label1");
        program.type("Text1", "8");
        program.press("Command1");
    });
    watch.start();
    program.press("Command3");
    watch.stop();

    check(calculated, "CALCULATE was pressed while the job was watched");
    check(stepWhileWatched == "60", "PRINT wrote its step as it was pressed: " + stepWhileWatched);
    check(program.messages.empty(),
          "no message: the paused queue took the job (" + std::to_string(program.messages.size()) + " shown)");
    check(program.screen().text("Label1") == "45",
          "the step of the later CALCULATE stays: " + program.screen().text("Label1"));
    check(items(program.screen()) ==
              "HOLE #1   X =  0   Y   =   2.5 | HOLE #2   X =  1.7678   Y   =   1.7678 | HOLE #3   X =  2.5   Y   =   "
              "0 | "
              "HOLE #4   X =  1.7678   Y   =   -1.7678 | HOLE #5   X =  0   Y   =   -2.5 | "
              "HOLE #6   X =  -1.7678   Y   =   -1.7678 | HOLE #7   X =  -2.5   Y   =   0 | "
              "HOLE #8   X =  -1.7678   Y   =   1.7678",
          "the list of the later CALCULATE stays: " + items(program.screen()));
    return failures == 0 ? 0 : 1;
}

// The program's own ending on a signal, with a long job on its way: the
// event loop ends, and the exit status says which signal ended it.
int endOnSignal() {
    endEventLoopOnSignals();
    Program program([] { QCoreApplication::exit(0); });
    program.type("Text1", "10000");
    program.type("Text2", "5");
    QTimer::singleShot(0, &program.shell.window(), [&] {
        std::puts("printing");
        std::fflush(stdout);
        program.press("Command3");
    });
    const int status = QApplication::exec();
    for (const std::string& message : program.messages) std::printf("message: %s\n", message.c_str());
    // What the test tells a clean end by: a process the signal killed says nothing.
    std::printf("the event loop ended with %d\n", status);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    driver::setUpHeadless();
    const std::string mode = argc == 2 ? argv[1] : "";
    if (mode != "silent" && mode != "late" && mode != "signal") {
        std::fputs("usage: kobrix-print-check silent|late|signal\n", stderr);
        return 2;
    }
    beforeApplication();
    QApplication app(argc, argv);
    setUpApplication();
    if (mode == "silent") return silent();
    return mode == "late" ? late() : endOnSignal();
}
