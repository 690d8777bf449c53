// Concrete pad: cubic yards of concrete for a rectangular pad and their cost.

#include "calc/trade.h"
#include "layout/screen.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;

// Lays out the concrete pad screen and joins its three buttons to their actions. CALCULATE passes
// the four fields as typed to concretePad, which answers with either messages or the texts of the
// two results; RESET empties fields and results, and BACK returns to the LIST screen. The screen
// keeps no data members of its own: what it knows is what its controls show.
constexpr ControlRow kRows[] = {
    {"Command3", Button, {7800, 1320, 1215, 495}, 12, "", "", "BACK"},
    {"Command2", Button, {7800, 720, 1215, 495}, 11, "", "", "RESET"},
    {"Command1", Button, {7800, 120, 1215, 495}, 10, "", "", "CALCULATE", 1},
    {"Text4", Field, {5160, 1560, 1215, 495}, 3},
    {"Text3", Field, {3720, 1560, 1215, 495}, 2},
    {"Text2", Field, {2160, 1560, 1215, 495}, 1},
    {"Text1", Field, {360, 1560, 1215, 495}, 0},
    {"Label8", Label, {240, 3600, 1215, 495}, 14, "9.75 b", "Y, c", "COST OF CEMENT"},
    {"Label7", Label, {480, 4200, 165, 420}, 13, "13.5 b", "W, +"},
    {"Label6", Label, {360, 720, 1215, 735}, 9, "9.75 b", "Y, c", "LENGTH OF PAD IN FEET"},
    {"Label5", Label, {2160, 720, 1215, 735}, 8, "9.75 b", "Y, c", "WIDTH OF PAD IN FEET"},
    {"Label4", Label, {3600, 840, 1335, 495}, 7, "9.75 b", "Y, c", "THICKNESS IN INCHES"},
    {"Label3", Label, {5280, 840, 1215, 495}, 6, "9.75 b", "Y, c", "PRICE PER YARD"},
    {"Label2", Label, {7200, 3600, 1575, 495}, 5, "9.75 b", "Y, c", "CUBIC YARDS REQUIRED"},
    {"Label1", Label, {7560, 4440, 165, 420}, 4, "13.5 b", "W, +"},
};

constexpr ScreenLayout kLayout{"CEMENT", "CEMENT PAD", "#004040", "", kRows};

class Cement : public ScreenOf<kLayout> {
public:
    explicit Cement(ScreenHost& host) : ScreenOf(host) {
        onClick("Command1", &Cement::calculate);
        onClick("Command2", &Cement::reset);
        onClick("Command3", &Cement::back);
    }

private:
    // The arguments follow the fields from left to right: length and width in feet, thickness in
    // inches, price per yard. The mixed units go to concretePad as they are, so any conversion
    // belongs there and not here.
    void calculate() {
        const auto result = concretePad(text("Text1"), text("Text2"), text("Text3"), text("Text4"));
        // Leaving here keeps the earlier yards and cost on the screen when an entry is refused.
        if (!result.messages.empty()) return messages(result.messages);
        // The label numbers do not follow the captions: Label1 lies under Label2, "CUBIC YARDS
        // REQUIRED", and Label7 under Label8, "COST OF CEMENT".
        writeTexts(*this, {{"Label1", result.cubicYards}, {"Label7", result.cost}});
    }
    void reset() { clearTexts(*this, {"Text1", "Text2", "Text3", "Text4", "Label1", "Label7"}); }
    // The name hidden has to be the one kLayout gives this screen. Nothing is cleared on the way
    // out; that is left to reset.
    void back() {
        showScreen("LIST");
        hideScreen("CEMENT");
    }
};

}  // namespace

std::unique_ptr<Screen> makeCement(ScreenHost& host) { return makeScreen<Cement>(host); }
const ScreenLayout& cementLayout() { return kLayout; }

}  // namespace kobrix
