// Electric power: any two of voltage, current, resistance and power give the
// other two, with the current in amperes or milliamperes.

#include "calc/trade.h"
#include "layout/screen.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;

// Lays out the electric power screen, where the same four fields serve for entry and for result.
// CALCULATE hands the four texts and the choice of unit to electricPower, and on success writes
// all four quantities back over what was typed. The two options settle whether the current is in
// amperes or milliamperes, which is why the caption over Text2 names no unit.
constexpr ControlRow kRows[] = {
    {"Command3", Button, {7920, 1920, 1215, 495}, 14, "", "", "BACK"},
    {"Option2", Option, {480, 1080, 1215, 495}, 13, "", "text #FFFF00, back #004040", "MILLIAMPS"},
    {"Option1", Option, {480, 600, 1215, 495}, 12, "", "text #FFFF00, back #004040, selected", "AMPS"},
    {"Frame1",
     Frame,
     {240, 360, 5415, 1575},
     11,
     "",
     "text #FFFF00, back #004040",
     "SELECT WHETHER YOU ARE WORKING IN AMPS OR MILLIAMPS"},
    {"Command2", Button, {7920, 1080, 1215, 495}, 5, "", "", "RESET"},
    {"Command1", Button, {7920, 360, 1215, 495}, 4, "", "", "CALCULATE", 1},
    {"Text4", Field, {5160, 5040, 1215, 495}, 3},
    {"Text3", Field, {3480, 5040, 1215, 495}, 2},
    {"Text2", Field, {1920, 5040, 1215, 495}, 1},
    {"Text1", Field, {360, 5040, 1215, 495}, 0},
    {"Label5", Label, {600, 3960, 5655, 375}, 10, "12 b", "Y, c", "ENTER ANY TWO KNOWN VALUES BELOW"},
    {"Label4", Label, {5160, 4560, 1215, 375}, 9, "", "Y, c", "POWER IN WATTS"},
    {"Label3", Label, {3480, 4560, 1215, 375}, 8, "", "Y, c", "RESISTANCE IN OHMS"},
    {"Label2", Label, {1920, 4680, 1215, 255}, 7, "", "Y, c", "CURRENT "},
    {"Label1", Label, {360, 4680, 1215, 255}, 6, "", "Y, c", "VOLTAGE"},
};

constexpr ScreenLayout kLayout{"POWER", "ELECTRIC POWER", "#004040", "", kRows};

class Power : public ScreenOf<kLayout> {
public:
    explicit Power(ScreenHost& host) : ScreenOf(host) {
        onClick("Command1", &Power::calculate);
        onClick("Command2", &Power::reset);
        onClick("Command3", &Power::back);
    }

private:
    // After a successful press the four fields hold the results, so the next press passes those
    // along with anything newly typed. RESET clears the way for a fresh pair of known values.
    void calculate() {
        // Option2, MILLIAMPS, is the one option read. Option1 starts out selected in kRows, so an
        // untouched screen passes false and works in amperes.
        const auto result =
            electricPower(text("Text1"), text("Text2"), text("Text3"), text("Text4"), checked("Option2"));
        // On a message the entries stay as typed, ready to be corrected.
        if (!result.messages.empty()) return messages(result.messages);
        // The current belongs in Text2 and the voltage in Text1, so this list does not run in
        // field order.
        writeTexts(*this, {{"Text2", result.current},
                           {"Text1", result.voltage},
                           {"Text3", result.resistance},
                           {"Text4", result.power}});
    }
    // The choice between amperes and milliamperes is left as it stands; the fields alone are
    // emptied.
    void reset() { clearTexts(*this, {"Text1", "Text2", "Text3", "Text4"}); }
    void back() {
        showScreen("LIST");
        hideScreen("POWER");
    }
};

}  // namespace

std::unique_ptr<Screen> makePower(ScreenHost& host) { return makeScreen<Power>(host); }
const ScreenLayout& powerLayout() { return kLayout; }

}  // namespace kobrix
