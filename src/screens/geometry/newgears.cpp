// Gears: spur-gear proportions from any two of diametral pitch, number of
// teeth and outside diameter.

#include "calc/geometry.h"
#include "layout/screen.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;

// Turns two known gear figures into a full set of proportions: the fields are read as texts,
// handed to a solver, and its results written back to the controls. The class keeps no figures of
// its own, so the controls hold them between clicks. Result labels pair with their captions by
// position, not by number: WORKING DEPTH at y 4200 belongs to Label3 at y 4320. A message from the
// solver ends the run before anything is written.
constexpr ControlRow kRows[] = {
    {"Command3", Button, {1080, 4080, 1215, 495}, 20, "", "", "BACK"},
    {"Command2", Button, {1680, 3240, 1215, 495}, 19, "", "", "RESET"},
    {"Command1", Button, {360, 3240, 1215, 495}, 18, "", "", "CALCULATE", 1},
    {"Text3", Field, {4080, 2040, 1215, 495}, 2},
    {"Text2", Field, {2400, 2040, 1215, 495}, 1},
    {"Text1", Field, {720, 2040, 1215, 495}, 0},
    {"Label20", Label, {840, 360, 4095, 975}, 25, "13.5 b", "Y, c", "ENTER ANY TWO KNOWN VALUES HERE"},
    {"Label19", Label, {6120, 3480, 1335, 495}, 24, "9.75 b", "Y, c", "DEDENDUM"},
    {"Label18", Label, {6240, 4200, 1215, 495}, 23, "9.75 b", "Y, c", "WORKING DEPTH"},
    {"Label17", Label, {6240, 5040, 1215, 495}, 22, "9.75 b", "Y, c", "WHOLE DEPTH"},
    {"Label16", Label, {6000, 5880, 1455, 495}, 21, "9.75 b", "Y, c", "CLEARANCE"},
    {"Label15", Label, {6120, 240, 1215, 495}, 17, "9.75 b", "Y, c", "CIRCULAR PITCH"},
    {"Label14", Label, {6120, 1080, 1215, 495}, 16, "9.75 b", "Y", "PITCH DIAMETER"},
    {"Label13", Label, {6120, 1920, 1215, 495}, 15, "9.75 b", "Y, c", "TOOTH THICKNESS"},
    {"Label12", Label, {6120, 2760, 1335, 495}, 14, "9.75 b", "Y, c", "ADDENDUM"},
    {"Label11", Label, {7920, 360, 150, 360}, 13, "12 b", "W, +"},
    {"Label10", Label, {7920, 1200, 150, 360}, 12, "12 b", "W, +"},
    {"Label9", Label, {720, 1440, 1215, 495}, 11, "8.25 b", "Y, c", "DIAMETRIAL PITCH"},
    {"Label8", Label, {2400, 1440, 1215, 495}, 10, "8.25 b", "Y, c", "NUMBER OF TEETH"},
    {"Label7", Label, {4080, 1440, 1215, 495}, 9, "8.25 b", "Y, c", "OUTSIDE DIAMETER"},
    {"Label6", Label, {7920, 2040, 150, 360}, 8, "12 b", "W, +"},
    {"Label5", Label, {7920, 2760, 150, 360}, 7, "12 b", "W, +"},
    {"Label4", Label, {7920, 3480, 150, 360}, 6, "12 b", "W, +"},
    {"Label3", Label, {7920, 4320, 150, 360}, 5, "12 b", "W, +"},
    {"Label2", Label, {7920, 5160, 150, 360}, 4, "12 b", "W, +"},
    {"Label1", Label, {7920, 5880, 150, 360}, 3, "12 b", "W, +"},
};

constexpr ScreenLayout kLayout{"NEWGEARS", "GEARS", "#004040", "", kRows};

// Handlers and rows meet by name: a control renamed in kRows must also be renamed in the bindings,
// the reads and the two lists of labels below.
class NewGears : public ScreenOf<kLayout> {
public:
    explicit NewGears(ScreenHost& host) : ScreenOf(host) {
        onClick("Command1", &NewGears::calculate);
        onClick("Command2", &NewGears::reset);
        onClick("Command3", &NewGears::back);
    }

private:
    void calculate() {
        // The order follows the captions over the fields from left to right: pitch, teeth, outside
        // diameter.
        const GearProportions result = gearCalculate(text("Text1"), text("Text2"), text("Text3"));
        // Leaving here keeps the entries as typed, and the labels still show the figures of any
        // earlier run.
        if (!result.messages.empty()) return messages(result.messages);
        // The three fields are outputs as well as inputs, so the value left out gets filled in.
        // The next click then submits all three texts unless some are cleared first.
        writeTexts(*this, {{"Text1", result.diametralPitch},
                           {"Text2", result.teeth},
                           {"Text3", result.outsideDiameter},
                           {"Label11", result.circularPitch},
                           {"Label10", result.pitchDiameter},
                           {"Label6", result.toothThickness},
                           {"Label5", result.addendum},
                           {"Label4", result.dedendum},
                           {"Label3", result.workingDepth},
                           {"Label2", result.wholeDepth},
                           {"Label1", result.clearance}});
    }
    // Covers the same eleven controls that calculate writes. A result added there belongs here
    // too, or the old gear's figure would stay beside empty fields.
    void reset() {
        clearTexts(*this, {"Text1", "Text2", "Text3", "Label11", "Label10", "Label6", "Label5", "Label4", "Label3",
                           "Label2", "Label1"});
    }
    void back() {
        showScreen("LIST");
        hideScreen("NEWGEARS");
    }
};

}  // namespace

// The class is local to this file, so other files create the screen here and own it as a plain
// Screen.
std::unique_ptr<Screen> makeNewGears(ScreenHost& host) { return makeScreen<NewGears>(host); }
const ScreenLayout& newGearsLayout() { return kLayout; }

}  // namespace kobrix
