// In-process benchmarks of the window side, on the offscreen platform: the
// first and later shows of every screen, the window resize, every
// calculating press with realistic entries and the worst cases, and the
// loader against the same widgets made by direct Qt calls.
//
//     kobrix-bench [Google Benchmark flags]
//
// (Peak memory as the program starts and visits its screens: kobrix-bench-visit.)
//
// A press that shows a message box is a wrong entry in the tables below: the
// box is closed at once and the benchmark reports an error.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QScrollBar>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/geometry.h"
#include "converter_direct.h"
#include "shell/application.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "shell/working_window.h"
#include "support.h"

namespace {

using namespace kobrix;

// The window size of the benchmarks: a common laptop panel, layout scale 1.6.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

std::unique_ptr<Shell> newShell() {
    auto shell =
        std::make_unique<Shell>(ShellOptions{.onEnd = [] {}, .openPrinter = [](std::string_view) { return nullptr; }});
    shell->window().resize(kWidth, kHeight);
    shell->window().show();
    QCoreApplication::processEvents();
    return shell;
}

// Everything a shown change costs before the user sees it: the posted
// layout and polish events and the update request, which paints what
// changed, as the event loop would.
void paint() { QCoreApplication::sendPostedEvents(); }

double seconds(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) * 1e-9; }

// --- shows ---

void firstShow(benchmark::State& state, std::string_view name) {
    for (auto _ : state) {
        auto shell = newShell();
        QElapsedTimer timer;
        timer.start();
        shell->show(name);
        paint();
        state.SetIterationTime(seconds(timer));
        shell.reset();
        QCoreApplication::processEvents();
    }
}

// Times showing `name` again, with another screen on top before each show.
void timeShowingAgain(benchmark::State& state, Shell& shell, std::string_view name) {
    const std::string_view other = name == "LIST" ? "START" : "LIST";
    for (auto _ : state) {
        shell.hide(name);
        shell.show(other);
        paint();
        QElapsedTimer timer;
        timer.start();
        shell.show(name);
        paint();
        state.SetIterationTime(seconds(timer));
    }
}

void showAgain(benchmark::State& state, std::string_view name) {
    auto shell = newShell();
    shell->show(name);
    paint();
    shell->show(name == "LIST" ? "START" : "LIST");
    paint();
    timeShowingAgain(state, *shell, name);
}

// As above, once the user has been to every screen: all of them exist.
void showAgainAfterAll(benchmark::State& state, std::string_view name) {
    auto shell = newShell();
    for (const ScreenEntry& entry : screenRegistry()) {
        shell->show(entry.name);
        paint();
    }
    timeShowingAgain(state, *shell, name);
}

// The screen with the most controls.
std::string_view largestScreen() {
    auto shell = newShell();
    std::string_view largest;
    std::size_t most = 0;
    for (const ScreenEntry& entry : screenRegistry()) {
        const std::unique_ptr<Screen> screen = entry.create(*shell);
        if (screen->controls().size() > most) {
            most = screen->controls().size();
            largest = entry.name;
        }
    }
    return largest;
}

// Between two window sizes, each resize re-scaling every control.
void resizeLargest(benchmark::State& state) {
    const std::string_view name = largestScreen();
    state.SetLabel(std::string(name));
    auto shell = newShell();
    shell->show(name);
    paint();
    bool big = false;
    for (auto _ : state) {
        big = !big;
        QElapsedTimer timer;
        timer.start();
        shell->window().resize(big ? 1280 : kWidth, big ? 1024 : kHeight);
        QCoreApplication::processEvents();
        paint();
        state.SetIterationTime(seconds(timer));
    }
}

// --- the loader against direct Qt calls ---

void converterFromTable(benchmark::State& state) {
    auto shell = newShell();
    const Fit fit = DesignGrid::forWindow(kWidth, kHeight).fit();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<Screen> screen = findScreen("CONVERTER")->create(*shell);
        screen->setParent(&shell->window());
        screen->setGeometry(0, 0, kWidth, kHeight);
        screen->place(fit);
        screen->show();
        paint();
        state.SetIterationTime(seconds(timer));
        screen.reset();
    }
}

void converterDirect(benchmark::State& state) {
    auto shell = newShell();
    const Fit fit = DesignGrid::forWindow(kWidth, kHeight).fit();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QWidget> screen = bench::buildConverterDirect(&shell->window(), fit.scale, fit.offsetX);
        screen->show();
        paint();
        state.SetIterationTime(seconds(timer));
        screen.reset();
    }
}

// --- presses ---

struct Entry {
    const char* control;
    const char* text;
};

struct Press {
    const char* label;
    const char* screen;
    std::vector<Entry> entries;   // fields and combos typed into, scroll bars set, options chosen ("on")
    const char* control;          // the button or option pressed
    const char* reset = nullptr;  // pressed before the entries, untimed: a press that appends to a list
                                  // appends to an empty one, as a user's first press does
};

// The largest pattern of the benchmarks: its press against its calculation alone.
const std::vector<Entry> kTenThousandHoles = {{"Text1", "10000"}, {"Text2", "100"}, {"Text3", "0.001"}};

// Realistic entries for every calculating press, then the worst cases.
const std::vector<Press>& presses() {
    static const std::vector<Press> table = {
        {"acme", "ACME", {{"Text1", "5"}, {"Text2", "1"}}, "Command1"},
        {"butress", "BUTRESS", {{"Text1", "8"}, {"Text2", "1"}}, "Command1"},
        {"square", "SQUARE", {{"Text1", "5"}, {"Text2", "1"}}, "Command1"},
        {"standard", "STANDARD", {{"Text1", "10"}, {"Text2", "0.75"}}, "Command1"},
        {"sharpv", "SHARPV", {{"Text1", "10"}, {"Text2", "0.75"}}, "Command1"},
        {"worm", "WORM", {{"Text1", "4"}, {"Text2", "2"}}, "Command1"},
        {"three wire", "CHECKTHREADS", {{"Text1", "13"}, {"Text2", "0.5"}}, "Command1"},
        {"three wire own wire", "CHECKTHREADS", {{"Text1", "13"}, {"Text2", "0.5"}, {"Text4", "0.0444"}}, "Command2"},
        {"metric tap drill", "METTHREAD", {{"Text1", "10"}, {"Text2", "1.5"}}, "COMMAND1"},
        {"pipe 1/8", "pipe", {}, "Command8"},
        {"pipe 1/4", "pipe", {}, "Command9"},
        {"pipe 3/8", "pipe", {}, "Command10"},
        {"pipe 1/2", "pipe", {}, "Command11"},
        {"pipe 3/4", "pipe", {}, "Command12"},
        {"pipe 1", "pipe", {}, "Command13"},
        {"pipe 1 1/4", "pipe", {}, "Command7"},
        {"pipe 1 1/2", "pipe", {}, "Command14"},
        {"pipe 2", "pipe", {}, "Command1"},
        {"pipe 2 1/2", "pipe", {}, "Command2"},
        {"pipe 3", "pipe", {}, "Command4"},
        {"pipe 3 1/2", "pipe", {}, "Command3"},
        {"pipe 4", "pipe", {}, "Command5"},
        {"bolt circle", "BOLTCIRCLE", {{"Text1", "6"}, {"Text2", "5"}, {"Text3", "0.5"}}, "Command1", "Command2"},
        {"dividing head", "INDEX", {{"Text2", "7"}, {"Text3", "21"}}, "Command2"},
        {"sine plate",
         "SINE",
         {{"HScroll1", "12"}, {"HScroll2", "34"}, {"HScroll3", "56"}, {"Text1", "5"}},
         "Command3"},
        {"taper", "TAPER", {{"Text1", "1.25"}, {"Text2", "1"}, {"Text3", "3"}}, "Command1"},
        {"right triangle", "TRIANGLE", {{"Text1", "3"}, {"Text2", "4"}}, "Command1"},
        {"gears", "NEWGEARS", {{"Text1", "10"}, {"Text2", "20"}}, "Command1"},
        {"temperature", "TEMP", {{"Text1", "212"}}, "COMMAND1"},
        {"decimal degrees", "CONVERT", {{"Text1", "10.5125"}}, "Command1"},
        {"circle", "CONVERTER", {{"Text1", "2"}}, "Command1"},
        {"cube", "CONVERTER", {{"Text4", "12"}, {"Text5", "12"}, {"Text6", "12"}}, "Command2"},
        {"drum", "CONVERTER", {{"Text8", "22.5"}, {"Text7", "33.5"}}, "Command3"},
        {"inch to mm", "INCHTOMM", {{"Option1", "on"}, {"Option4", "on"}, {"Text1", "1"}}, "Command4"},
        {"miles to km", "INCHTOMM", {{"Text2", "26.2"}}, "Command5"},
        {"inch to mm unit option", "INCHTOMM", {}, "Option2"},
        {"mm to inch", "MMTOINCH", {{"Option1", "on"}, {"Option4", "on"}, {"Text1", "100"}}, "Command3"},
        {"km to miles", "MMTOINCH", {{"Text2", "42.195"}}, "Command6"},
        {"mm to inch unit option", "MMTOINCH", {}, "Option5"},
        {"ohm's law", "POWER", {{"Text1", "12"}, {"Text2", "2"}}, "Command1"},
        {"resistor",
         "RESIST",
         {{"COMBO1", "yellow"}, {"Combo2", "violet"}, {"Combo3", "red"}, {"Combo4", "gold"}},
         "Command1"},
        {"pay cheque",
         "PAY",
         {{"Text1", "40"}, {"Text2", "8"}, {"Text3", "4"}, {"Text4", "5"}, {"Text5", "20"}, {"Text6", "0.35"}},
         "Command1"},
        {"concrete pad", "CEMENT", {{"Text1", "20"}, {"Text2", "12"}, {"Text3", "6"}, {"Text4", "80.5"}}, "Command1"},
        // The worst cases: angle searches that run to within a quarter
        // degree of 90, a full circle of holes.
        {"worst: triangle leg and hypotenuse near 90",
         "TRIANGLE",
         {{"Text1", "1000"}, {"Text3", "1000.01"}},
         "Command1"},
        {"worst: triangle two legs near 90", "TRIANGLE", {{"Text1", "1000"}, {"Text2", "0.001"}}, "Command1"},
        {"worst: taper near 90", "TAPER", {{"Text1", "445.4"}, {"Text2", "1"}, {"Text3", "1"}}, "Command1"},
        {"worst: sine plate 89 59 60",
         "SINE",
         {{"HScroll1", "89"}, {"HScroll2", "59"}, {"HScroll3", "60"}, {"Text1", "10"}},
         "Command3"},
        {"worst: bolt circle 360 holes",
         "BOLTCIRCLE",
         {{"Text1", "360"}, {"Text2", "10"}, {"Text3", "0.05"}},
         "Command1",
         "Command2"},
        {"worst: bolt circle 10000 holes", "BOLTCIRCLE", kTenThousandHoles, "Command1", "Command2"},
    };
    return table;
}

void enter(Screen& screen, const Entry& entry) {
    const Control* control = screen.find(entry.control);
    if (control == nullptr) return;
    if (auto* bar = qobject_cast<QScrollBar*>(control->widget)) {
        bar->setValue(std::atoi(entry.text));
    } else if (auto* combo = qobject_cast<QComboBox*>(control->widget)) {
        const int index = combo->findText(QString::fromUtf8(entry.text));
        combo->setCurrentIndex(index);
        if (index >= 0) Q_EMIT combo->activated(index);
    } else if (std::strcmp(entry.text, "on") == 0) {
        screen.setChecked(entry.control, true);
    } else {
        screen.setText(entry.control, entry.text);
    }
}

void press(benchmark::State& state, const Press& p) {
    auto shell = newShell();
    shell->show(p.screen);
    Screen& screen = *shell->screen(p.screen);
    auto* button = qobject_cast<QAbstractButton*>(screen.find(p.control)->widget);
    auto* reset = p.reset == nullptr ? nullptr : qobject_cast<QAbstractButton*>(screen.find(p.reset)->widget);
    paint();
    const int before = bench::messagesShown();
    for (auto _ : state) {
        if (reset != nullptr) reset->click();
        // The entries again each time: some presses write back into their fields.
        for (const Entry& entry : p.entries) enter(screen, entry);
        if (button->isCheckable()) screen.setChecked(p.control, false);
        paint();
        QElapsedTimer timer;
        timer.start();
        button->click();
        paint();
        state.SetIterationTime(seconds(timer));
    }
    if (bench::messagesShown() != before) state.SkipWithError("the press showed a message box: its entries are wrong");
}

// What the 10,000-hole press computes, without the screen: the yardstick for
// the cost of showing its list.
void boltCircleCalculationAlone(benchmark::State& state) {
    const auto field = [](const char* name) {
        for (const Entry& entry : kTenThousandHoles) {
            if (std::strcmp(entry.control, name) == 0) return std::string_view(entry.text);
        }
        return std::string_view();
    };
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        BoltCircleCalculation result = boltCircleCalculate(field("Text1"), field("Text2"), field("Text3"), "0");
        benchmark::DoNotOptimize(result);
        state.SetIterationTime(seconds(timer));
        if (result.holeLines.size() != 10000) state.SkipWithError("the pattern has not 10,000 holes");
    }
}

// F1 after the 10,000-hole press: the working window built (its first
// time, in a fresh program each round), filled and painted.
void workingOfTenThousandHoles(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto shell = newShell();
        shell->show("BOLTCIRCLE");
        Screen& screen = *shell->screen("BOLTCIRCLE");
        for (const Entry& entry : kTenThousandHoles) enter(screen, entry);
        qobject_cast<QAbstractButton*>(screen.find("Command1")->widget)->click();
        paint();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        shell->toggleWorking();
        paint();
        if (WorkingWindow* window = shell->workingWindow()) window->repaint();
        state.SetIterationTime(seconds(timer));
        if (shell->workingWindow() == nullptr || !shell->workingWindow()->isVisible()) {
            state.SkipWithError("F1 showed no working");
        }
    }
}

// The dividing head's plate scroll bar, thumb held, one move; the moves
// sweep the whole range back and forth.
void indexDragMove(benchmark::State& state) {
    auto shell = newShell();
    shell->show("INDEX");
    Screen& screen = *shell->screen("INDEX");
    screen.setText("Text2", "6");
    auto* bar = qobject_cast<QScrollBar*>(screen.find("HScroll1")->widget);
    paint();
    bar->setSliderDown(true);
    int value = bar->minimum();
    int step = 1;
    for (auto _ : state) {
        if (value + step > bar->maximum() || value + step < bar->minimum()) step = -step;
        value += step;
        QElapsedTimer timer;
        timer.start();
        bar->setSliderPosition(value);
        paint();
        state.SetIterationTime(seconds(timer));
    }
    bar->setSliderDown(false);
}

// The same, the whole sweep from one end to the other and the release.
void indexDragSweep(benchmark::State& state) {
    auto shell = newShell();
    shell->show("INDEX");
    Screen& screen = *shell->screen("INDEX");
    screen.setText("Text2", "6");
    auto* bar = qobject_cast<QScrollBar*>(screen.find("HScroll1")->widget);
    paint();
    for (auto _ : state) {
        bar->setValue(bar->minimum());
        paint();
        QElapsedTimer timer;
        timer.start();
        bar->setSliderDown(true);
        for (int v = bar->minimum(); v <= bar->maximum(); ++v) {
            bar->setSliderPosition(v);
            paint();
        }
        bar->setSliderDown(false);
        paint();
        state.SetIterationTime(seconds(timer));
    }
}

void registerAll() {
    for (const ScreenEntry& entry : screenRegistry()) {
        const std::string_view name = entry.name;
        benchmark::RegisterBenchmark(("first show/" + std::string(name)).c_str(),
                                     [name](benchmark::State& s) { firstShow(s, name); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    for (const ScreenEntry& entry : screenRegistry()) {
        const std::string_view name = entry.name;
        benchmark::RegisterBenchmark(("show again/" + std::string(name)).c_str(),
                                     [name](benchmark::State& s) { showAgain(s, name); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    for (const char* name : {"START", "CONVERTER"}) {
        benchmark::RegisterBenchmark((std::string("show again, all screens made/") + name).c_str(),
                                     [name](benchmark::State& s) { showAgainAfterAll(s, name); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("resize/largest screen", resizeLargest)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("loader/CONVERTER from its table", converterFromTable)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("loader/CONVERTER by direct Qt calls", converterDirect)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (const Press& p : presses()) {
        benchmark::RegisterBenchmark((std::string("press/") + p.label).c_str(),
                                     [&p](benchmark::State& s) { press(s, p); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("working/F1 after the bolt circle's 10000 holes", workingOfTenThousandHoles)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("calculation alone/bolt circle 10000 holes", boltCircleCalculationAlone)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("press/worst: dividing head scroll bar, one drag move", indexDragMove)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("press/worst: dividing head scroll bar, dragged across its range", indexDragSweep)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    beforeApplication();
    QApplication app(argc, argv);
    setUpApplication();
    bench::watchForMessages();
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
