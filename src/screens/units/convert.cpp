// Decimal to degrees: an angle in decimal degrees split into whole degrees,
// whole minutes and seconds.

#include "calc/units.h"
#include "layout/screen.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;

// Lays out a screen with one entry and three results, and passes the entry to decimalToDegrees
// when CALCULATE is pressed. The answer carries either messages, which are shown, or the three
// parts of the angle, which go to the labels from top to bottom. RESET and BACK touch the controls
// and the screens without calculating.
constexpr ControlRow kRows[] = {
    {"Command3", Button, {2640, 1440, 1215, 495}, 10, "", "", "RESET"},
    {"Command2", Button, {8040, 720, 1215, 495}, 3, "", "", "BACK"},
    {"Command1", Button, {8040, 120, 1215, 495}, 1, "", "", "CALCULATE", 1},
    {"Text1", Field, {1080, 1440, 1215, 495}, 0},
    {"Label7", Label, {840, 600, 1815, 735}, 9, "9.75 b", "Y, c", "ENTER DECIMAL DEGREES HERE"},
    {"Label6", Label, {5400, 4200, 1215, 255}, 8, "9.75 b", "Y", "SECONDS"},
    {"Label5", Label, {5400, 3240, 1215, 255}, 7, "9.75 b", "Y", "MINUTES"},
    {"Label4", Label, {5160, 2160, 1215, 255}, 6, "9.75 b", "Y", "DEGREES"},
    {"Label3", Label, {7080, 4200, 150, 360}, 5, "12 b", "W, +"},
    {"Label2", Label, {7080, 3240, 150, 360}, 4, "12 b", "W, +"},
    {"Label1", Label, {7080, 2160, 150, 360}, 2, "12 b", "W, +"},
};

constexpr ScreenLayout kLayout{"CONVERT", "DECIMAL TO DEGREES", "#004040", "", kRows};

class Convert : public ScreenOf<kLayout> {
public:
    explicit Convert(ScreenHost& host) : ScreenOf(host) {
        onClick("Command1", &Convert::calculate);
        onClick("Command3", &Convert::reset);
        onClick("Command2", &Convert::back);
    }

private:
    // As an example, 10.2625 parts into 10 degrees, 15 minutes (0.2625 x 60 = 15.75) and 45
    // seconds (0.75 x 60).
    void calculate() {
        const DegreesMinutesSeconds angle = decimalToDegrees(text("Text1"));
        // Stopping here leaves the last angle's three parts in place beside the refused entry.
        if (!angle.messages.empty()) return messages(angle.messages);
        writeTexts(*this, {{"Label1", angle.degrees}, {"Label2", angle.minutes}, {"Label3", angle.seconds}});
    }
    // Clears the entry together with its results, so no old angle is left standing beside an empty
    // field.
    void reset() { clearTexts(*this, {"Label1", "Label2", "Label3", "Text1"}); }
    void back() {
        showScreen("LIST");
        hideScreen("CONVERT");
    }
};

}  // namespace

std::unique_ptr<Screen> makeConvert(ScreenHost& host) { return makeScreen<Convert>(host); }
const ScreenLayout& convertLayout() { return kLayout; }

}  // namespace kobrix
