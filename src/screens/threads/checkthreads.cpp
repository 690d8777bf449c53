// 3 Wire Method For Checking Threads: pitch, best wire and its usable range,
// the measurement over three wires and the pitch diameter of a 60-degree
// external thread; and the same measurement for the wire the user has.

#include "calc/threads.h"
#include "layout/screen.h"
#include "screens/pictures.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;

constexpr PictureArt kPictures[] = {
    {"Image1", 384, 240, drawThreeWires,
     "three wires W in the thread grooves: PD pitch diameter, D outside diameter, M measurement over the wires"}};

constexpr ControlRow kRows[] = {
    {"Command4", Button, {4080, 3840, 1215, 495}, 21, "", "", "RESET"},
    {"Command3", Button, {3240, 4560, 1215, 495}, 3, "", "", "BACK"},
    {"Text6", Field, {8160, 4080, 1215, 495}, 16, "12 b", "c"},
    {"Text5", Field, {8160, 4800, 1215, 495}, 15, "12 b", "c"},
    {"Text4", Field, {8040, 5520, 1215, 495}, 12, "9.75 b", "", "", 2},
    {"Command2", Button, {2400, 6120, 3495, 615}, 14, "", "", "CALCULATE WITH YOUR W  VALUE", 2},
    {"Text3", Field, {8160, 3240, 1215, 495}, 11, "12 b", "c", " "},
    {"Text2", Field, {360, 6240, 1215, 495}, 1, "9.75 b", "", "", 1},
    {"Text1", Field, {360, 4680, 1215, 495}, 0, "9.75 b", "", "", 1},
    {"Command1", Button, {2520, 3840, 1215, 495}, 2, "", "", "CALCULATE", 1},
    {"Label12", Label, {6240, 840, 1335, 375}, 20, "13.5 b", "Y, c", "PITCH="},
    {"Label11", Label, {7920, 840, 165, 360}, 19, "12 b", "W, +"},
    {"Shape1", Shape, {2160, 5400, 7335, 1455}, -1, "", "rectangle, border #FFFF00, border width 3"},
    {"Label10", Label, {6120, 4200, 1215, 375}, 18, "13.5 b", "Y, r", "MIN. W ="},
    {"Label9", Label, {6120, 4920, 1215, 375}, 17, "13.5 b", "Y", "MAX. W ="},
    {"Label4",
     Label,
     {2280, 5520, 5175, 495},
     13,
     "9.75 b",
     "Y",
     "ENTER A DIFFERENT VALUE FOR   W.  IT MUST BE BETWEEN MIN AND MAX VALUE"},
    {"Label8", Label, {7920, 1560, 165, 360}, 10, "12 b", "W, +"},
    {"Label7", Label, {6240, 1560, 735, 495}, 9, "13.5 b", "Y, r", "M ="},
    {"Label6", Label, {6360, 2400, 735, 495}, 8, "13.5 b", "Y", "PD ="},
    {"Label5", Label, {7920, 2400, 150, 360}, 7, "12 b", "W, +"},
    {"Label3", Label, {6120, 3240, 1575, 495}, 6, "13.5 b", "Y, r", "BEST W ="},
    {"Label2", Label, {360, 5640, 1215, 495}, 5, "9.75 b", "Y", "OUTSIDE DIAMETER"},
    {"Label1", Label, {240, 3840, 1695, 735}, 4, "9.75 b", "Y, c", "NUMBER OF THREADS PER INCH"},
    {"Image1", Image, {240, 120, 5820, 3660}, -1, "", "picture, border"},
};

// The letters of the picture, by what they stand for; each caption gives
// its name to the result beside it.
constexpr AccessibleNote kNotes[] = {
    {"Label7", "MEASUREMENT OVER THE WIRES M"}, {"Label6", "PITCH DIAMETER PD"},   {"Label3", "BEST WIRE SIZE W"},
    {"Label10", "SMALLEST WIRE SIZE W"},        {"Label9", "LARGEST WIRE SIZE W"},
};

constexpr ScreenLayout kLayout{
    "CHECKTHREADS", "3 WIRE METHOD FOR CHECKING THREADS", "#004040", "", kRows, kPictures, {}, kNotes};

class CheckThreads : public ScreenOf<kLayout> {
public:
    explicit CheckThreads(ScreenHost& host) : ScreenOf(host) {
        onClick("Command1", &CheckThreads::calculate);
        onClick("Command2", &CheckThreads::calculateWithYourW);
        onClick("Command4", &CheckThreads::reset);
        onClick("Command3", &CheckThreads::back);
    }

private:
    void calculate() { showMeasurement(threeWireCheck(text("Text1"), text("Text2"))); }
    // The field of the best wire now shows the user's own; the pitch and
    // the wire range are those of the threads per inch it was used with.
    void calculateWithYourW() { showMeasurement(threeWireWithOwnWire(text("Text1"), text("Text2"), text("Text4"))); }
    void reset() {
        clearTexts(*this, {"Label11", "Label8", "Label5", "Text3", "Text6", "Text5", "Text4", "Text1", "Text2"});
    }
    // Back to the thread menu, also when the screen was opened from the main menu.
    void back() {
        hideScreen("CHECKTHREADS");
        showScreen("THREAD");
    }

    void showMeasurement(const ThreeWireMeasurement& measured) {
        if (!measured.messages.empty()) return messages(measured.messages);
        writeTexts(*this, {{"Label8", measured.overWires},
                           {"Label5", measured.pitchDiameter},
                           {"Text3", measured.wire},
                           {"Text6", measured.smallestWire},
                           {"Text5", measured.largestWire},
                           {"Label11", measured.pitch}});
    }
};

}  // namespace

std::unique_ptr<Screen> makeCheckThreads(ScreenHost& host) { return makeScreen<CheckThreads>(host); }
const ScreenLayout& checkThreadsLayout() { return kLayout; }

}  // namespace kobrix
