// Sine plate: the gauge-block stack that tilts a sine plate to an angle set in
// degrees, minutes and seconds on three scroll bars.

#include <string>

#include "calc/geometry.h"
#include "layout/screen.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;

// clang-format off
constexpr ControlRow kRows[] = {
    {"HScroll3", HScroll, {3600, 3000, 2895, 255}, 16, "", "min 0, max 60, large step 1, value 0"},
    {"HScroll2", HScroll, {3600, 2280, 2895, 255}, 15, "", "min 0, max 59, large step 1, value 0"},
    {"HScroll1", HScroll, {3600, 1560, 2895, 255}, 14, "", "min 0, max 89, large step 1, value 0"},
    {"Text1", Field, {7680, 1440, 1215, 495}, 12, "13.5 b", "c", "10"},
    {"Command3", Button, {7320, 4680, 1215, 495}, 9, "", "", "CALCULATE", 1},
    {"Command1", Button, {6840, 5280, 1815, 495}, 6, "", "", "BACK TO MAIN MENU"},
    {"Shape1", Shape, {120, 360, 6375, 975}, -1, "", "rectangle, filled #FFFFFF, border #FF0000, border width 2"},
    {"Label12", Label, {240, 480, 6255, 735}, 17, "13.5 b", "text #FFFF00, back #004040, c",
     "SET DESIRED ANGLE HERE THEN PRESS THE CALCULATE BUTTON"},
    {"Label10", Label, {2280, 3960, 195, 420}, 13, "13.5 b", "W, +"},
    {"Label11", Label, {7080, 120, 2535, 1095}, 11, "13.5 b", "Y", "ENTER SIZE OF SINE PLATE IN INCHES"},
    {"Label9", Label, {120, 3840, 1815, 855}, 10, "13.5 b", "Y, c", "HEIGHT OF JO BLOCK"},
    {"Label8", Label, {2160, 5640, 165, 420}, 8, "13.5 b", "W, +"},
    {"Label7", Label, {480, 5520, 1455, 735}, 7, "13.5 b", "Y", "DECIMAL DEGREES"},
    {"Label6", Label, {2040, 2880, 1455, 495}, 5, "12 b", "W, c", "0"},
    {"Label5", Label, {120, 3000, 1455, 375}, 4, "13.5 b", "Y, c", "SECONDS"},
    {"Label4", Label, {2040, 2160, 1455, 495}, 3, "12 b", "W, c", "0"},
    {"Label3", Label, {120, 2280, 1455, 375}, 2, "13.5 b", "Y, c", "MINUTES"},
    {"Label2", Label, {2040, 1440, 1455, 495}, 1, "12 b", "W, c", "0"},
    {"Label1", Label, {120, 1560, 1455, 375}, 0, "13.5 b", "Y, c", "DEGREES"},
    {"Line1", Line, {840, 3480, 855, 3495}, -1, "", "colour black, width 1"},
};
// clang-format on

// Its caption is no name: a screen reader calls it what the main menu does.
constexpr ScreenLayout kLayout{"SINE", "Form7", "#004040", "", kRows, {}, {}, {}, {}, "SINE PLATE"};

class Sine : public ScreenOf<kLayout> {
public:
    explicit Sine(ScreenHost& host) : ScreenOf(host) {
        onClick("Command1", &Sine::back);
        onClick("Command3", &Sine::calculate);
        // Each bar shows its value below it while it moves, dragged or
        // clicked; nothing is recalculated until CALCULATE.
        onChange("HScroll1", [this](int degrees) { showDegrees(degrees); });
        onTrack("HScroll1", [this](int degrees) { showDegrees(degrees); });
        onChange("HScroll2", [this](int minutes) { showMinutes(minutes); });
        onTrack("HScroll2", [this](int minutes) { showMinutes(minutes); });
        onChange("HScroll3", [this](int seconds) { showSeconds(seconds); });
        onTrack("HScroll3", [this](int seconds) { showSeconds(seconds); });
    }

private:
    void back() {
        hideScreen("SINE");
        showScreen("LIST");
    }
    // The angle is read back from the captions under the bars, not the bars.
    void calculate() {
        // The argument order is degrees, minutes, seconds, plate size. Bars at 30, 15 and 0 with
        // the starting plate field give "30", "15", "0" and "10".
        const SinePlateSetting result =
            sinePlateCalculate(text("Label2"), text("Label4"), text("Label6"), text("Text1"));
        // After a message the former results stay, although the captions may already show another
        // angle.
        if (!result.messages.empty()) return messages(result.messages);
        writeTexts(*this, {{"Label8", result.decimalDegrees}, {"Label10", result.blockHeight}});
    }
    // Writes plain digits without padding, so 5 becomes "5". Label2 is the first argument of
    // calculate(), so any decoration added to the caption would reach the calculation too.
    void showDegrees(int degrees) { setText("Label2", std::to_string(degrees)); }
    void showMinutes(int minutes) { setText("Label4", std::to_string(minutes)); }
    void showSeconds(int seconds) { setText("Label6", std::to_string(seconds)); }
};

}  // namespace

// Sine itself is local to this source file; other code gets it only as a Screen.
std::unique_ptr<Screen> makeSine(ScreenHost& host) { return makeScreen<Sine>(host); }
const ScreenLayout& sineLayout() { return kLayout; }

}  // namespace kobrix
