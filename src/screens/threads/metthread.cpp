// Metric Threads: the tap drill for a metric thread, and a scroll bar that
// converts millimetres to inches for finding the inch size of a metric drill.

#include "calc/threads.h"
#include "layout/screen.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;

constexpr ControlRow kRows[] = {
    {"Command3", Button, {7920, 1440, 1215, 495}, 13, "", "", "BACK"},
    {"Command2", Button, {7920, 840, 1215, 495}, 12, "", "", "RESET"},
    {"COMMAND1", Button, {7920, 240, 1215, 495}, 11, "", "", "CALCULATE", 1},
    {"VScroll1", VScroll, {2280, 3600, 255, 3135}, 6, "", "min 0, max 32767, large step 100, value 0"},
    {"Text2", Field, {1920, 1920, 1215, 495}, 1},
    {"Text1", Field, {120, 1920, 1215, 495}, 0},
    {"Label10", Label, {240, 120, 3495, 735}, 15, "9.75 b", "Y, c", "ENTER TWO VALUES HERE THEN CLICK ON CALCULATE"},
    {"Label9",
     Label,
     {2760, 4080, 3855, 975},
     14,
     "9.75 b",
     "Y, c",
     "USE THIS CONVERTER TO CHANGE THE TAP DRILL SIZE TO INCHES "},
    {"Label8", Label, {5880, 1920, 135, 300}, 10, "9.75 b", "W, +"},
    {"Label7", Label, {5520, 1080, 1215, 735}, 9, "8.25 b", "Y", "TAP DRILL SIZE IN MILLIMETERS"},
    {"Label6", Label, {240, 6000, 1695, 495}, 8, "12 b", "W, c"},
    {"Label5", Label, {3000, 5640, 1215, 255}, 7, "9.75 b", "Y, c", "INCHES"},
    {"Label4", Label, {3000, 6000, 1815, 495}, 5, "12 b", "W, c"},
    {"Label3", Label, {0, 5640, 1935, 255}, 4, "9.75 b", "Y, c", "MILLIMETERS"},
    {"Label2", Label, {1920, 1200, 1215, 615}, 3, "8.25 b", "Y, c", "THREAD PITCH IN MILLIMETERS"},
    {"Label1", Label, {120, 1080, 1215, 855}, 2, "8.25 b", "Y, c", "THREAD DIAMETER IN MILLIMETERS"},
};

constexpr ScreenLayout kLayout{"METTHREAD", "METRIC THREADS", "#004040", "", kRows};

class MetThread : public ScreenOf<kLayout> {
public:
    explicit MetThread(ScreenHost& host) : ScreenOf(host) {
        onClick("COMMAND1", &MetThread::calculate);
        onClick("Command2", &MetThread::reset);
        onClick("Command3", &MetThread::back);
        // Also while the thumb is dragged, so the two labels follow it.
        onChange("VScroll1", [this](int hundredths) { convertMillimetres(hundredths); });
        onTrack("VScroll1", [this](int hundredths) { convertMillimetres(hundredths); });
    }

private:
    void calculate() {
        const MetricTapDrill drill = metricTapDrill(text("Text1"), text("Text2"));
        if (!drill.messages.empty()) return messages(drill.messages);
        writeTexts(*this, "Label8", drill.tapDrill);
    }
    // The converter is a separate job and keeps its setting.
    void reset() { clearTexts(*this, {"Text1", "Text2", "Label8"}); }
    // Leads to the opening screen, not back to the thread menu.
    void back() {
        hideScreen("METTHREAD");
        showScreen("START");
    }
    void convertMillimetres(int hundredths) {
        const MillimetreConversion shown = millimetreConverter(hundredths);
        if (!shown.messages.empty()) return messages(shown.messages);
        writeTexts(*this, {{"Label6", shown.millimetres}, {"Label4", shown.inches}});
    }
};

}  // namespace

std::unique_ptr<Screen> makeMetThread(ScreenHost& host) { return makeScreen<MetThread>(host); }
const ScreenLayout& metThreadLayout() { return kLayout; }

}  // namespace kobrix
