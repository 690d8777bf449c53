// Dividing head: whole crank turns and holes to advance on an index plate for
// a number of divisions; the scroll bar tries plate after plate at once.

#include "calc/geometry.h"
#include "layout/screen.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;

// clang-format off
constexpr ControlRow kRows[] = {
    {"Command5", Button, {5400, 840, 1215, 495}, 17, "", "", "BACK"},
    {"Command4", Button, {120, 600, 855, 495}, 16, "", "", "RESET"},
    {"Command3", Button, {120, 1920, 855, 495}, 15, "", "", "RESET"},
    {"HScroll1", HScroll, {120, 3960, 4095, 255}, 13, "", "min 1, max 100, large step 10, value 1"},
    {"Command2", Button, {4920, 120, 1215, 495}, 11, "", "", "CALCULATE", 1},
    {"Text3", Field, {1080, 3240, 855, 495}, 5, "", "", "1"},
    {"Text2", Field, {1080, 1920, 855, 495}, 4},
    {"Text1", Field, {1080, 600, 855, 495}, 3, "", "", "40"},
    {"Command1", Button, {6360, 120, 855, 495}, 0, "", "", "EXIT"},
    {"Label9", Label, {7920, 2400, 1215, 495}, 14, "18 b", "Y", "AND"},
    {"Label8", Label, {120, 4560, 7125, 2055}, 12, "12 b", "Y",
     "ENTER THE NUMBERS IN THE BOXES ABOVE ,PRESS THE CALCULATE BUTTON AND GET THE ANSWER IN THE BOXES ON THE "
     "RIGHT.IF THE NUMBER UNDER \"HOLES\" HAS A REMAINDER THEN MOVE THE SCROLL BAR UNTILL THE NUMBER HAS NO "
     "REMAINDER.THIS IS THEN A VALID HOLE PLATE FOR THIS NUMBER OF DIVISIONS."},
    {"Line2", Line, {4294964776, 4320, 4320, 4320}, -1, "", "colour #FFFF00, width 4"},
    {"Line1", Line, {4320, 0, 4320, 4320}, -1, "", "colour #FFFF00, width 4"},
    {"Label7", Label, {2280, 3240, 1815, 615}, 10, "", "Y", "NUMBER OF HOLES REQUIRED  IN PLATE"},
    {"Label6", Label, {2160, 1920, 2175, 375}, 9, "", "Y", "NUMBER OF DIVISIONS TO BE CUT"},
    {"Label5", Label, {2040, 600, 2295, 615}, 8, "", "Y", "NUMBER OF TURNS TO ROTATE HEAD 360 DEGREES"},
    {"Label4", Label, {8160, 3120, 615, 255}, 7, "", "Y", "HOLES"},
    {"Label3", Label, {8040, 960, 1215, 375}, 6, "", "Y", "TURNS OF CRANK"},
    {"Label2", Label, {7800, 3480, 1215, 495}, 2, "12 b", "text sys8, back sys5, border"},
    {"Label1", Label, {7800, 1440, 1215, 495}, 1, "12 b", "text sys8, back sys5, border"},
};
// clang-format on

constexpr AccessibleNote kNotes[] = {
    // Each RESET empties its own row.
    {"Command4", {}, "turns"},
    {"Command3", {}, "divisions"},
    // The scroll bar steps the plate's hole count that the field beside it shows.
    {"HScroll1", {}, "plate after plate"},
};

constexpr ScreenLayout kLayout{"INDEX", "DIVIDING HEAD", "#004040", "8.25 b", kRows, {}, {}, kNotes};

class Index : public ScreenOf<kLayout> {
public:
    explicit Index(ScreenHost& host) : ScreenOf(host) {
        onClick("Command1", &Index::exit);
        onClick("Command2", &Index::calculate);
        onClick("Command3", &Index::resetDivisions);
        onClick("Command4", &Index::resetHeadTurns);
        onClick("Command5", &Index::back);
        onChange("HScroll1", [this](int plate) { tryPlate(plate); });
        onTrack("HScroll1", [this](int plate) { tryPlate(plate); });
    }

private:
    void show(const DividingHeadIndexing& result) {
        // The plate field takes the scroll bar's value before the calculation
        // runs, so it changes even when the divisions check then fails.
        writeTexts(*this, "Text3", result.plateHoles);
        if (!result.messages.empty()) return messages(result.messages);
        writeTexts(*this, {{"Label2", result.holesToAdvance}, {"Label1", result.crankTurns}});
    }

    void exit() { endProgram(); }
    void calculate() { show(dividingHeadIndex(text("Text1"), text("Text2"), text("Text3"))); }
    void resetDivisions() {
        clearTexts(*this, {"Text2", "Label1", "Label2"});
        // Moving the bar back counts as a change of its own (and so runs the
        // calculation) only when it was elsewhere.
        setValue("HScroll1", 1);
    }
    void resetHeadTurns() { clearTexts(*this, {"Text1", "Label1", "Label2"}); }
    void back() {
        showScreen("LIST");
        hideScreen("INDEX");
    }
    void tryPlate(int plate) { show(dividingHeadScroll(text("Text1"), text("Text2"), plate)); }
};

}  // namespace

std::unique_ptr<Screen> makeIndex(ScreenHost& host) { return makeScreen<Index>(host); }
const ScreenLayout& indexLayout() { return kLayout; }

}  // namespace kobrix
