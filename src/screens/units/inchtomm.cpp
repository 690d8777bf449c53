// American to metric: inches, feet or yards into millimetres, centimetres or
// metres, and miles into kilometres.

#include "calc/units.h"
#include "layout/screen.h"
#include "screens/units/length_screen.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;
using units::OptionGroup;

// Option1 and Option4 both stand at 120, 240, which works because an option's place counts from
// the frame named in its attributes, not from the screen. The last value of Command1, MMTOINCH, is
// what wayTo() in the menus compares with a wanted screen: neither menu lists MMTOINCH, so a row
// like this one is what makes it reachable there.
constexpr ControlRow kRows[] = {
    {"Command6", Button, {4320, 5760, 1215, 495}, 23, "", "", "RESET"},
    {"Command5", Button, {3600, 5040, 2415, 495}, 22, "", "", "CONVERT TO KILOMETERS", 2},
    {"Text2", Field, {1080, 5640, 1215, 495}, 19, "", "", "", 2},
    {"Command4", Button, {240, 360, 1215, 495}, 7, "", "", "CONVERT", 1},
    {"Text1", Field, {3600, 720, 1215, 495}, 0, "", "", "", 1},
    {"Frame2", Frame, {5640, 1080, 2295, 2415}, 16, "", "back #004040"},
    {"Option6", Option, {120, 1560, 1455, 615}, 6, "9.75 b", "text #FFFF00, back #004040, in Frame2", "METERS"},
    {"Option5", Option, {120, 960, 2055, 495}, 5, "9.75 b", "text #FFFF00, back #004040, in Frame2", "CENTIMETERS"},
    {"Option4", Option, {120, 240, 2055, 495}, 4, "9.75 b", "text #FFFF00, back #004040, in Frame2", "MILLIMETERS"},
    {"Frame1", Frame, {0, 1080, 2295, 2415}, 15, "", "back #004040"},
    {"Option3", Option, {120, 1560, 1575, 495}, 3, "9.75 b", "text #FFFF00, back #004040, in Frame1", "YARDS"},
    {"Option2", Option, {120, 840, 1455, 495}, 2, "9.75 b", "text #FFFF00, back #004040, in Frame1", "FEET"},
    {"Option1", Option, {120, 240, 1575, 375}, 1, "9.75 b", "text #FFFF00, back #004040, in Frame1", "INCHES"},
    {"Command3", Button, {3360, 2160, 1215, 495}, 8, "8.25 b i", "", "RESET"},
    {"Command2", Button, {8280, 840, 1215, 495}, 10, "8.25 b", "", "BACK"},
    {"Command1", Button, {8280, 120, 1215, 495}, 9, "8.25 b", "", "MM TO INCH", 0, "MMTOINCH"},
    {"Label9", Label, {6720, 5640, 180, 495}, 24, "18 b", "W, +"},
    {"Label8", Label, {6240, 5160, 1575, 375}, 21, "9.75 b", "Y", "KILOMETERS"},
    {"Label5", Label, {480, 5040, 3135, 495}, 20, "9.75 b", "Y", "ENTER NUMBER OF MILES"},
    {"Line1", Line, {360, 4800, 9480, 4800}, -1, "", "colour #FFFF00, width 4"},
    {"Label7", Label, {2040, 120, 4695, 495}, 18, "9.75 b", "Y, c", "ENTER LENGTH HERE THEN PRESS CONVERT"},
    {"Label6", Label, {6480, 720, 495, 375}, 17, "12 b", "Y", "TO"},
    {"Label4", Label, {600, 4080, 195, 495}, 14, "18 b", "W, +"},
    {"Label3", Label, {240, 3600, 1335, 375}, 13, "13.5 b i", "Y", "INCHES"},
    {"Label2", Label, {5760, 4080, 180, 495}, 12, "18 b", "W, +"},
    {"Label1", Label, {5520, 3600, 2415, 375}, 11, "13.5 b i", "Y", "MILLIMETERS"},
};

// Each RESET empties its own converter.
constexpr AccessibleNote kNotes[] = {
    {"Command3", {}, "length"}, {"Command6", {}, "distance"}, {"Frame1", "FROM"}, {"Frame2", "TO"}};

// The name INCHTOMM is repeated as a plain string in mmToInch() and back(), in the main menu's
// targets and on the metric screen, so a rename has to touch them together.
constexpr ScreenLayout kLayout{"INCHTOMM", "AMERICAN TO METRIC", "#004040", "", kRows, {}, {}, kNotes};

// Order matters here: the helpers go by position, taking index 0 as inches, 1 as feet and 2 as
// yards. Swapping two names would convert in one unit while the screen shows another.
constexpr OptionGroup<kLayout> kFrom{"Option1", "Option2", "Option3"};
// By position again: millimetres, centimetres, metres.
constexpr OptionGroup<kLayout> kTo{"Option4", "Option5", "Option6"};
// The length converter's result labels: the length as converted, then its conversion.
constexpr units::ConversionLabels<kLayout> kConversion{"Label4", "Label2"};

// Two converters share this screen without sharing controls: the length one uses Text1, the option
// groups and Label1 to Label4, the miles one Text2 and Label9. The class has no fields of its own;
// what the user typed and chose is read back from the controls at the press.
class InchToMm : public ScreenOf<kLayout> {
public:
    explicit InchToMm(ScreenHost& host) : ScreenOf(host) {
        // Both groups are given the same result labels, so a new unit on either side empties the
        // old figures. With INCHES named in Label3, a click on FEET writes FEET there and clears
        // Label4 and Label2; a second click on FEET finds the name unchanged and leaves a fresh
        // result alone.
        units::nameChosenAmericanUnit(*this, kFrom, "Label3", kConversion);
        units::nameChosenMetricUnit(*this, kTo, "Label1", kConversion);
        onClick("Command4", &InchToMm::convert);
        onClick("Command5", &InchToMm::convertToKilometres);
        onClick("Command3", &InchToMm::resetLength);
        onClick("Command6", &InchToMm::resetMiles);
        onClick("Command1", &InchToMm::mmToInch);
        onClick("Command2", &InchToMm::back);
        // Inches to millimetres is the default pair; selecting it runs the
        // option handlers, which name the two units.
        setChecked("Option1", true);
        // The two groups are chosen separately, so each needs its own default; without this one a
        // first CONVERT would have no target unit.
        setChecked("Option4", true);
    }

private:
    void convert() {
        // The readers turn each group into three flags in group order. After RESET all six are
        // false until the user picks again, and americanToMetric() is handed them like that.
        const auto conversion =
            americanToMetric(text("Text1"), units::readAmericanUnits(*this, kFrom), units::readMetricUnits(*this, kTo));
        // When there are messages, they are shown and the labels are not written, so an earlier
        // result stays on view beside the rejected input.
        units::showLengthConversion(*this, conversion, kConversion);
    }
    void convertToKilometres() { units::showDistanceConversion(*this, milesToKilometers(text("Text2")), "Label9"); }
    // The unit names go blank with the options: nothing is chosen until the
    // user picks units again.
    void resetLength() {
        // Blank unit names also make the next click on an option count as a change: Label3 is
        // empty, so even the unit used before is written again.
        clearTexts(*this, {"Label1", "Text1", "Label4", "Label2", "Label3"});
        units::clearOptions(*this, kFrom);
        units::clearOptions(*this, kTo);
    }
    void resetMiles() { clearTexts(*this, {"Label9", "Text2"}); }
    // Hides before showing, the reverse of the menu buttons, which show their target first.
    void mmToInch() {
        hideScreen("INCHTOMM");
        showScreen("MMTOINCH");
    }
    void back() {
        hideScreen("INCHTOMM");
        showScreen("LIST");
    }
};

}  // namespace

// The class is local to its source, so other code builds it through this function and gets it as a
// plain Screen it owns.
std::unique_ptr<Screen> makeInchToMm(ScreenHost& host) { return makeScreen<InchToMm>(host); }
// The layout can be read without building the screen, which is how wayTo() searches the rows of
// registered screens.
const ScreenLayout& inchToMmLayout() { return kLayout; }

}  // namespace kobrix
