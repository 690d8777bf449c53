// Taper per foot: taper per foot, angle with the centreline, included angle and
// the sine of the angle from the two end diameters and the length; a second
// button splits both angles into degrees, minutes and seconds.

#include "calc/geometry.h"
#include "layout/screen.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;

// Works out a taper from three entries and shows its angles both as decimals and split into
// degrees, minutes and seconds. CALCULATE fills everything, the split included; the convert button
// redoes only the split, starting from the decimal angles on display. It therefore depends on
// texts that an earlier calculation left in Label4 and Label6. Both paths end in the same writer,
// so the six split labels are filled in one place.
constexpr ControlRow kRows[] = {
    {"Command4", Button, {8160, 840, 1215, 495}, 28, "", "", "RESET"},
    {"Command3", Button, {3600, 5160, 2775, 615}, 16, "", "", "CONVERT DECIMAL TO DEGREES", 2},
    {"Command2", Button, {8160, 1680, 1215, 495}, 14, "", "", "BACK"},
    {"Command1", Button, {8160, 120, 1215, 495}, 13, "", "", "CALCULATE", 1},
    {"Text3", Field, {3600, 840, 1215, 495}, 2, "", "", "", 1},
    {"Text2", Field, {2040, 840, 1215, 495}, 1, "", "", "", 1},
    {"Text1", Field, {360, 840, 1215, 495}, 0, "", "", "", 1},
    {"Label23", Label, {1920, 4080, 2175, 615}, 27, "12 b", "Y, c", "ANGLE WITH CENTERLINE"},
    {"Label22", Label, {7200, 4080, 1695, 615}, 26, "12 b", "Y, c", "INCLUDED ANGLE"},
    {"Label21", Label, {7200, 4800, 135, 300}, 25, "9.75 b", "W, +"},
    {"Label20", Label, {7200, 5400, 135, 300}, 24, "9.75 b", "W, +"},
    {"Label19", Label, {7200, 6000, 135, 300}, 23, "9.75 b", "W, +"},
    {"Label17", Label, {2160, 4800, 135, 300}, 22, "9.75 b", "W, +"},
    {"Label16", Label, {240, 4800, 1335, 495}, 21, "12 b", "Y, c", "DEGREES"},
    {"Label15", Label, {2160, 5520, 135, 300}, 20, "9.75 b", "W, +"},
    {"Label14", Label, {240, 5520, 1215, 375}, 19, "12 b", "Y", "MINUTES"},
    {"Label13", Label, {2160, 6240, 135, 300}, 18, "9.75 b", "W, +"},
    {"Label12", Label, {240, 6240, 1335, 375}, 17, "12 b", "Y", "SECONDS"},
    {"Label11", Label, {-240, 3480, 5055, 495}, 15, "12 b", "Y, c", "SINE OF ANGLE WITH CENTERLINE"},
    {"Label10", Label, {3600, 240, 1215, 495}, 12, "9.75 b", "Y, c", "LENGTH"},
    {"Label9", Label, {1920, 240, 1215, 495}, 11, "9.75 b", "Y, c", "SMALL END"},
    {"Label8", Label, {120, 240, 1215, 495}, 10, "9.75 b", "Y, c", "LARGE END"},
    {"Label7", Label, {4920, 3480, 165, 360}, 9, "12 b", "W, +"},
    {"Label6", Label, {4920, 2880, 165, 360}, 8, "12 b", "W, +"},
    {"Label5", Label, {360, 2880, 3855, 495}, 7, "12 b", "Y, c", "DECIMAL INCLUDED ANGLE"},
    {"Label4", Label, {4920, 2280, 165, 360}, 6, "12 b", "W, +"},
    {"Label3", Label, {120, 2160, 4455, 615}, 5, "12 b", "Y, c", "DECIMAL ANGLE WITH CENTERLINE"},
    {"Label2", Label, {4920, 1680, 165, 360}, 4, "12 b", "W, +"},
    {"Label1", Label, {240, 1680, 3495, 495}, 3, "12 b", "Y, c", "TAPER PER FOOT"},
};

// The included angle in degrees, minutes and seconds, on the rows of those captions.
constexpr AccessibleNote kNotes[] = {
    {"Label21", {}, "DEGREES"},
    {"Label20", {}, "MINUTES"},
    {"Label19", {}, "SECONDS"},
};

// The members are given by position: the two empty braces keep the places between the rows and the
// notes, and without them kNotes would land in the wrong member.
constexpr ScreenLayout kLayout{"TAPER", "TAPER PER FOOT", "#004040", "", kRows, {}, {}, kNotes};

class Taper : public ScreenOf<kLayout> {
public:
    explicit Taper(ScreenHost& host) : ScreenOf(host) {
        onClick("Command1", &Taper::calculate);
        onClick("Command2", &Taper::back);
        onClick("Command3", &Taper::convertToDegrees);
        onClick("Command4", &Taper::reset);
    }

private:
    // Runs in a fixed order: messages, then the small end, then the results. Only the results
    // depend on the checks having passed.
    void calculate() {
        // Large end, small end and length, as captioned over the fields from left to right.
        const TaperCalculation result = taperCalculate(text("Text1"), text("Text2"), text("Text3"));
        // Called without a test, so an empty list is passed on too when there is nothing to
        // report.
        messages(result.messages);
        // A zero small end is replaced even when a check failed.
        writeTexts(*this, "Text2", result.smallEnd);
        // Must stay below the write to Text2, which is due in either case. On a failed check the
        // labels keep whatever they showed before.
        if (!result.messages.empty()) return;
        // Label4 and Label6 are more than display: convertToDegrees reads these texts back as its
        // input.
        writeTexts(*this, {{"Label2", result.taperPerFoot},
                           {"Label4", result.centrelineAngle},
                           {"Label6", result.includedAngle},
                           {"Label7", result.centrelineSine}});
        // The calculation's result also serves as a TaperAngleSplit, so no second click is needed
        // to see the split angles.
        writeSplit(result);
    }
    void back() {
        showScreen("LIST");
        hideScreen("TAPER");
    }
    // Takes the angles from the labels, not from the three fields. Entries changed since the last
    // calculation have no effect here, and after RESET the solver is given cleared texts.
    void convertToDegrees() {
        const TaperAngles result = taperToDegrees(text("Label4"), text("Label6"));
        // A refused conversion leaves the six split labels as they were.
        if (!result.messages.empty()) return messages(result.messages);
        writeSplit(result);
    }
    // Clears the decimal angles together with their split, so the convert button cannot bring back
    // the angles of a taper that was reset.
    void reset() {
        clearTexts(*this, {"Text1", "Text2", "Text3", "Label2", "Label4", "Label6", "Label7", "Label17", "Label15",
                           "Label13", "Label19", "Label20", "Label21"});
    }

    // The label numbers fall as the rows go down: 17, 15, 13 for the centreline angle at x 2160,
    // and 21, 20, 19 for the included angle at x 7200. Swapping two of them would put minutes on
    // the row for seconds.
    void writeSplit(const TaperAngleSplit& split) {
        writeTexts(*this, {{"Label17", split.centrelineDegrees},
                           {"Label15", split.centrelineMinutes},
                           {"Label13", split.centrelineSeconds},
                           {"Label21", split.includedDegrees},
                           {"Label20", split.includedMinutes},
                           {"Label19", split.includedSeconds}});
    }
};

}  // namespace

std::unique_ptr<Screen> makeTaper(ScreenHost& host) { return makeScreen<Taper>(host); }
const ScreenLayout& taperLayout() { return kLayout; }

}  // namespace kobrix
