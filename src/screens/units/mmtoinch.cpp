// Metric to American: millimetres, centimetres or metres into inches, feet or
// yards, and kilometres into miles.

#include "calc/units.h"
#include "layout/screen.h"
#include "screens/units/length_screen.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;
using units::OptionGroup;

// The control names match those of the American to metric screen but not their jobs. Here Command3
// converts and Command4 resets the length, there it is the other way round; Command5 and Command6
// are swapped too. Code copied between the two screens needs its names checked one by one.
constexpr ControlRow kRows[] = {
    {"Command6", Button, {2760, 5400, 2055, 495}, 24, "", "", "CONVERT TO MILES", 2},
    {"Command5", Button, {3240, 6120, 1215, 495}, 23, "", "", "RESET"},
    {"Text2", Field, {240, 5880, 1215, 495}, 19, "", "", "", 2},
    {"Command4", Button, {3120, 2160, 1215, 495}, 4, "", "", "RESET"},
    {"Text1", Field, {480, 720, 1215, 495}, 0, "", "", "", 1},
    {"Frame1", Frame, {120, 1560, 2655, 2175}, 8, "", "back #004040"},
    {"Option3", Option, {120, 1440, 2175, 375}, 17, "9.75 b", "text #FFFF00, back #004040, in Frame1", "METERS"},
    {"Option2", Option, {120, 840, 2055, 495}, 16, "9.75 b", "text #FFFF00, back #004040, in Frame1", "CENTIMETERS"},
    {"Option1", Option, {120, 240, 1935, 495}, 1, "9.75 b", "text #FFFF00, back #004040, in Frame1", "MILLIMETERS"},
    {"Command3", Button, {3120, 840, 1215, 495}, 3, "", "", "CONVERT", 1},
    {"Frame2", Frame, {4800, 1560, 2895, 2175}, 7, "", "back #004040"},
    {"Option6", Option, {240, 1440, 2055, 375}, 14, "9.75 b", "text #FFFF00, back #004040, in Frame2", "YARDS"},
    {"Option5", Option, {240, 840, 1935, 375}, 11, "9.75 b", "text #FFFF00, back #004040, in Frame2", "FEET"},
    {"Option4", Option, {240, 240, 2055, 495}, 2, "9.75 b", "text #FFFF00, back #004040, in Frame2", "INCHES"},
    {"Command2", Button, {7440, 720, 1935, 495}, 6, "", "", "BACK TO MAIN MENU"},
    {"Command1", Button, {7440, 120, 1935, 495}, 5, "8.25 b", "", "INCHES TO MM"},
    {"Label9", Label, {120, 5280, 2655, 495}, 22, "9.75 b", "Y", "ENTER NUMBER OF KILOMETERS"},
    {"Label8", Label, {6360, 5880, 180, 495}, 21, "18 b", "W, +"},
    {"Label7", Label, {6120, 5400, 1215, 495}, 20, "9.75 b", "Y", "MILES"},
    {"Line1", Line, {120, 5160, 9480, 5160}, -1, "", "colour #FFFF00, width 3"},
    {"Label6", Label, {5160, 720, 1215, 495}, 18, "12 b", "Y", "TO"},
    {"Label5", Label, {240, 120, 3375, 495}, 15, "9.75 b", "Y", "ENTER LENGTH HERE THEN PRESS CONVERT"},
    {"Label4", Label, {5160, 4320, 180, 495}, 9, "18 b", "W, +"},
    {"Label3", Label, {5160, 3840, 1455, 375}, 13, "13.5 b", "Y", "INCHES"},
    {"Label2", Label, {240, 4320, 180, 495}, 10, "18 b", "W, +"},
    {"Label1", Label, {120, 3840, 2535, 375}, 12, "13.5 b", "Y", "MILLIMETERS"},
};

// Each RESET empties its own converter.
constexpr AccessibleNote kNotes[] = {
    {"Command4", {}, "length"}, {"Command5", {}, "distance"}, {"Frame1", "FROM"}, {"Frame2", "TO"}};

// MMTOINCH is the name other screens show this one by, while METRIC TO AMERICAN is a separate
// text; hideScreen() below must be given the former.
constexpr ScreenLayout kLayout{"MMTOINCH", "METRIC TO AMERICAN", "#004040", "", kRows, {}, {}, kNotes};

// Metric units come first on this screen, so Option1 to Option3 are millimetres, centimetres and
// metres. The helpers match them by position, not by caption.
constexpr OptionGroup<kLayout> kFrom{"Option1", "Option2", "Option3"};
// Inches, feet, yards, in the order readAmericanUnits() fills its three flags.
constexpr OptionGroup<kLayout> kTo{"Option4", "Option5", "Option6"};
// The length converter's result labels: the length as converted, then its conversion.
constexpr units::ConversionLabels<kLayout> kConversion{"Label2", "Label4"};

// The mirror of InchToMm, built on the same helpers with the groups exchanged. It too has no
// fields: a conversion depends on what the controls hold when the button is pressed.
class MmToInch : public ScreenOf<kLayout> {
public:
    // The option handlers are attached before the defaults are selected, because a selection made
    // earlier would find no handler to run. They keep a reference to this screen, so the object
    // has to stay where it was built.
    explicit MmToInch(ScreenHost& host) : ScreenOf(host) {
        // Label1 names the unit converted from and stands over Label2, the echoed length; Label3
        // names the target over Label4. A change of either name empties both figures, since they
        // belong to the previous pair.
        units::nameChosenMetricUnit(*this, kFrom, "Label1", kConversion);
        units::nameChosenAmericanUnit(*this, kTo, "Label3", kConversion);
        onClick("Command3", &MmToInch::convert);
        onClick("Command6", &MmToInch::convertToMiles);
        onClick("Command4", &MmToInch::resetLength);
        onClick("Command5", &MmToInch::resetKilometres);
        onClick("Command1", &MmToInch::inchesToMm);
        onClick("Command2", &MmToInch::back);
        // Millimetres to inches is the default pair; selecting it runs the
        // option handlers, which name the two units.
        setChecked("Option1", true);
        // The second group needs a selection of its own, as choosing Option1 says nothing about
        // the unit to convert into.
        setChecked("Option4", true);
    }

private:
    void convert() {
        // The units come from the options, not from the names in Label1 and Label3. That matters
        // after RESET, when the names still stand but no option is selected and all the flags are
        // false.
        const auto conversion =
            metricToAmerican(text("Text1"), units::readMetricUnits(*this, kFrom), units::readAmericanUnits(*this, kTo));
        // Either the messages are shown or the labels are written, not both.
        units::showLengthConversion(*this, conversion, kConversion);
    }
    // Text2 and Label8 belong to this converter alone; if there are messages, Label8 keeps its
    // earlier figure.
    void convertToMiles() { units::showDistanceConversion(*this, kilometersToMiles(text("Text2")), "Label8"); }
    // Unlike American to metric, the unit names stay as they were.
    void resetLength() {
        // Because Label1 and Label3 are kept, picking the same unit again after RESET changes no
        // name and the handler returns at once. That loses nothing, as the figures it would clear
        // are already empty.
        clearTexts(*this, {"Text1", "Label2", "Label4"});
        units::clearOptions(*this, kFrom);
        units::clearOptions(*this, kTo);
    }
    void resetKilometres() { clearTexts(*this, {"Text2", "Label8"}); }
    // Goes back by name to the screen whose MM TO INCH button leads here, hiding this one first.
    void inchesToMm() {
        hideScreen("MMTOINCH");
        showScreen("INCHTOMM");
    }
    void back() {
        hideScreen("MMTOINCH");
        showScreen("LIST");
    }
};

}  // namespace

// Hands over the screen as its base type, since MmToInch itself is not visible outside this
// source.
std::unique_ptr<Screen> makeMmToInch(ScreenHost& host) { return makeScreen<MmToInch>(host); }
const ScreenLayout& mmToInchLayout() { return kLayout; }

}  // namespace kobrix
