// Temperature: converts Fahrenheit to Celsius or back, whichever is given.

#include "calc/temperature.h"
#include "layout/screen.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;

// Fahrenheit is Text1, on the left, and Celsius is Text2, on the right. Both are fields because
// either can be the input.
constexpr ControlRow kRows[] = {
    {"Command3", Button, {8160, 480, 1215, 495}, 7, "", "", "BACK"},
    {"Command2", Button, {4080, 1920, 1215, 495}, 6, "", "", "RESET"},
    {"COMMAND1", Button, {3960, 720, 1215, 495}, 5, "", "", "CONVERT", 1},
    {"Text2", Field, {6120, 1920, 3015, 495}, 1, "13.5 b"},
    {"Text1", Field, {360, 1920, 3015, 495}, 0, "13.5 b"},
    {"Label3", Label, {1320, 360, 4335, 495}, 4, "9.75 b", "Y", "ENTER THE KNOWN TEMPERATURE AND PRESS CONVERT"},
    {"Label2", Label, {7200, 1320, 1215, 495}, 3, "9.75 b", "Y", "CELSIUS"},
    {"Label1", Label, {480, 1320, 1695, 495}, 2, "9.75 b", "Y", "FAHRENHEIT"},
};

constexpr ScreenLayout kLayout{"TEMP", "TEMPERATURE", "#004040", "", kRows};

// The two fields serve as input and output alike, so a result overwrites or completes what was
// typed and no separate label holds it.
class Temp : public ScreenOf<kLayout> {
public:
    explicit Temp(ScreenHost& host) : ScreenOf(host) {
        onClick("COMMAND1", &Temp::convert);
        onClick("Command2", &Temp::reset);
        onClick("Command3", &Temp::back);
    }

private:
    void convert() {
        // The order of the arguments is Fahrenheit, then Celsius; which one to convert is decided
        // in convertTemperature().
        const TemperatureConversion result = convertTemperature(text("Text1"), text("Text2"));
        if (!result.messages.empty()) return messages(result.messages);
        // A value that is absent leaves its field as typed. The list refers to the texts inside
        // `result`, which therefore has to outlive the call.
        writeTexts(*this, {{"Text2", result.celsius}, {"Text1", result.fahrenheit}});
    }
    // Empties both fields, so that the next conversion starts with a single known value.
    void reset() { clearTexts(*this, {"Text1", "Text2"}); }
    void back() {
        hideScreen("TEMP");
        showScreen("LIST");
    }
};

}  // namespace

std::unique_ptr<Screen> makeTemp(ScreenHost& host) { return makeScreen<Temp>(host); }
const ScreenLayout& tempLayout() { return kLayout; }

}  // namespace kobrix
