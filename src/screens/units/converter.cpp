// Converter: the properties of a circle, the volume of a box and the capacity
// of a drum, for shop work in inches.

#include "calc/units.h"
#include "layout/screen.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;

// clang-format off
constexpr ControlRow kRows[] = {
    {"Command7", Button, {120, 120, 1215, 495}, 36, "", "", "BACK"},
    {"Command6", Button, {8160, 240, 1215, 495}, 35, "", "", "RESET"},
    {"Command5", Button, {8040, 2880, 1215, 495}, 34, "", "", "RESET"},
    {"Command4", Button, {8040, 5160, 1215, 495}, 33, "", "", "RESET"},
    {"Text8", Field, {1320, 6240, 1215, 495}, 12, "", "", "", 3},
    {"Text7", Field, {4200, 6240, 1215, 495}, 11, "", "", "", 3},
    {"Text6", Field, {6240, 3720, 1215, 495}, 10, "", "", "", 2},
    {"Text5", Field, {3840, 3720, 1215, 495}, 9, "", "", "", 2},
    {"Text4", Field, {1680, 3720, 1215, 495}, 8, "", "", "", 2},
    {"Text3", Field, {7440, 1680, 1215, 495}, 7, "9.75 b", "", "", 1},
    {"Command3", Button, {0, 5160, 1215, 495}, 6, "", "", "CAPACITY", 3},
    {"Command2", Button, {120, 3720, 1215, 495}, 5, "", "", "CUBE", 2},
    {"Command1", Button, {120, 1680, 1215, 495}, 4, "", "", "CALCULATE", 1},
    {"Text2", Field, {4560, 1680, 1215, 495}, 1, "9.75 b", "", "", 1},
    {"Text1", Field, {1920, 1680, 1215, 495}, 0, "9.75 b", "", "", 1},
    {"Label22", Label, {6000, 6480, 1215, 495}, 32, "8.25 b", "text #FF0000, transparent", "CAPACITY IN GALLONS"},
    {"Label21", Label, {7560, 6480, 135, 300}, 31, "9.75 b", "W, +"},
    {"Label20", Label, {7560, 5880, 135, 300}, 30, "9.75 b", "W, +"},
    {"Label19", Label, {2520, 5160, 3255, 495}, 29, "13.5 b", "text #FF0000, transparent", "VOLUME OF A DRUM"},
    {"Label18", Label, {1440, 5640, 4215, 495}, 28, "9.75 b", "text #FFFFFF, transparent",
     "ENTER SIZE BELOW AND PRESS CAPACITY BUTTON"},
    {"Label17", Label, {120, 6240, 975, 495}, 27, "8.25 b", "Y", "DIAMETER IN INCHES"},
    {"Label16", Label, {3000, 6240, 1095, 495}, 26, "8.25 b", "Y", "HEIGHT IN INCHES"},
    {"Label15", Label, {6000, 5880, 1455, 495}, 25, "8.25 b", "text #FF0000, transparent", "CAPACITY IN CUBIC INCHES"},
    {"Label14", Label, {2520, 2400, 3255, 375}, 24, "13.5 b", "text #FF0000, transparent", "VOLUME OF A CUBE"},
    {"Label13", Label, {1920, 360, 4935, 375}, 23, "13.5 b", "text #FF0000, transparent, c", "PROPERTIES OF A CIRCLE"},
    {"Line2", Line, {240, 5040, 9360, 5040}, -1, "", "colour #FF0000, width 2"},
    {"Line1", Line, {240, 2280, 9480, 2280}, -1, "", "colour #FF0000, width 2"},
    {"Label12", Label, {6840, 4560, 165, 300}, 22, "9.75 b", "W, +"},
    {"Label11", Label, {4920, 4440, 1215, 375}, 21, "8.25 b", "Y, c", "CAPACITY IN GALLONS"},
    {"Label10", Label, {2040, 4560, 135, 300}, 20, "9.75 b", "W, +"},
    {"Label9", Label, {120, 4440, 1575, 495}, 19, "8.25 b", "Y", "VOLUME IN CUBIC INCHES"},
    {"Label8", Label, {480, 2880, 6615, 255}, 18, "9.75 b", "text #FFFFFF, transparent",
     "ENTER SIZE OF CUBE  BELOW THEN PRESS CUBE BUTTON"},
    {"Label7", Label, {6240, 3240, 1455, 375}, 17, "8.25 b", "Y", "DEPTH IN INCHES"},
    {"Label6", Label, {3720, 3240, 1575, 375}, 16, "8.25 b", "Y, c", "HEIGHT IN INCHES"},
    {"Label5", Label, {1440, 3240, 1575, 375}, 15, "8.25 b", "Y, c", "WIDTH IN INCHES"},
    {"Label4", Label, {480, 720, 7935, 255}, 14, "9.75 b", "text #FFFFFF, transparent",
     "ENTER ONE KNOWN VALUE OF THE CIRCLE AND PRESS CALCULATE"},
    {"Label3", Label, {7440, 1200, 2055, 375}, 13, "8.25 b", "Y", "CIRCUMFERENCE IN INCHES"},
    {"Label2", Label, {1920, 1200, 1455, 375}, 3, "8.25 b", "Y", "DIAMETER IN INCHES"},
    {"Label1", Label, {4560, 1200, 1815, 375}, 2, "8.25 b", "Y", "AREA IN SQUARE INCHES"},
};
// clang-format on

// The rules across the screen cut it into three converters.
constexpr ScreenPart kParts[] = {{0, "circle"}, {2280, "box"}, {5040, "drum"}};

// The three empty braces hold the places between the rows and the parts, as the values are taken
// by position. The second and third parts begin at 2280 and 5040, the heights of Line1 and Line2,
// so a rule that is moved needs its entry in kParts moved too.
constexpr ScreenLayout kLayout{"CONVERTER", "CONVERTER", "#004040", "", kRows, {}, {}, {}, kParts};

// Three converters on one screen that share nothing but the BACK button. Each has its own fields,
// its own calculation and its own reset, so a message from one leaves the figures of the other two
// alone.
class Converter : public ScreenOf<kLayout> {
public:
    explicit Converter(ScreenHost& host) : ScreenOf(host) {
        onClick("Command1", &Converter::calculateCircle);
        onClick("Command2", &Converter::calculateCube);
        onClick("Command3", &Converter::calculateCapacity);
        // The resets are numbered against the order of the calculations: Command6 belongs to the
        // circle, Command5 to the box and Command4 to the drum, as their heights in kRows show.
        onClick("Command6", &Converter::resetCircle);
        onClick("Command5", &Converter::resetCube);
        onClick("Command4", &Converter::resetDrum);
        onClick("Command7", &Converter::back);
    }

private:
    // The circle's results go back into its own fields, so the next press
    // starts from the diameter just shown.
    void calculateCircle() {
        // The fields are passed as diameter, area and circumference, which is also their order
        // from left to right. A diameter of 2 inches goes with an area of about 3.1416 square
        // inches and a circumference of about 6.2832 inches.
        const CircleProperties circle = circleProperties(text("Text1"), text("Text2"), text("Text3"));
        // Has to come before the write, because the results land on the entries: a refused entry
        // stays as typed and can be corrected.
        if (!circle.messages.empty()) return messages(circle.messages);
        writeTexts(*this, {{"Text1", circle.diameter}, {"Text2", circle.area}, {"Text3", circle.circumference}});
    }
    // The button says CUBE, but the three sides are separate entries (width, height, depth) and
    // may differ: 10 by 5 by 2 inches makes 100 cubic inches. The results have labels of their
    // own, so unlike the circle's fields the entries survive the calculation.
    void calculateCube() {
        const BoxVolume box = boxVolume(text("Text4"), text("Text5"), text("Text6"));
        if (!box.messages.empty()) return messages(box.messages);
        writeTexts(*this, {{"Label10", box.cubicInches}, {"Label12", box.gallons}});
    }
    void calculateCapacity() {
        // Text8 comes first because it holds the diameter; Text7 holds the height. Putting them in
        // number order would compile and give a wrong volume: 10 across and 20 high is about 1571
        // cubic inches, while 20 across and 10 high is about 3142.
        const DrumCapacity drum = drumCapacity(text("Text8"), text("Text7"));
        // The drum's two result labels keep their former figures when there is a message.
        if (!drum.messages.empty()) return messages(drum.messages);
        writeTexts(*this, {{"Label20", drum.cubicInches}, {"Label21", drum.gallons}});
    }
    // The circle has no result labels to clear, since its three fields show both entries and
    // results.
    void resetCircle() { clearTexts(*this, {"Text1", "Text2", "Text3"}); }
    // Takes in the volume and gallons labels as well as the sides, so no result outlasts the
    // entries it came from.
    void resetCube() { clearTexts(*this, {"Text4", "Text5", "Text6", "Label10", "Label12"}); }
    void resetDrum() { clearTexts(*this, {"Text8", "Text7", "Label20", "Label21"}); }
    // Switches screens without clearing any of the three converters.
    void back() {
        hideScreen("CONVERTER");
        showScreen("LIST");
    }
};

}  // namespace

std::unique_ptr<Screen> makeConverter(ScreenHost& host) { return makeScreen<Converter>(host); }
// Gives code outside this file the layout itself and not a copy; kLayout's own name is confined to
// this file by the unnamed namespace.
const ScreenLayout& converterLayout() { return kLayout; }

}  // namespace kobrix
