// Right triangles: the missing sides and angles from any two known ones.

#include "calc/geometry.h"
#include "layout/screen.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;

// clang-format off
constexpr ControlRow kRows[] = {
    {"Text1", Field, {4440, 3240, 4935, 495}, 0, "9.75 b"},
    {"Command3", Button, {8280, 1080, 1215, 495}, 18, "", "", "RESET"},
    {"Command2", Button, {8280, 1800, 1215, 495}, 6, "", "", "BACK"},
    {"Command1", Button, {8280, 360, 1215, 495}, 5, "", "", "CALCULATE", 1},
    {"Text5", Field, {4440, 6120, 4935, 495}, 4, "9.75 b"},
    {"Text4", Field, {4440, 5400, 4935, 495}, 3, "9.75 b"},
    {"Text3", Field, {4440, 4680, 4935, 495}, 2, "9.75 b"},
    {"Text2", Field, {4440, 3960, 4935, 495}, 1, "9.75 b"},
    {"Label12", Label, {600, 3960, 2895, 1215}, 19, "9.75 b", "Y, wrap",
     "ENTER ANY TWO KNOWN VALUES IN THE BOX'S ON THE RIGHT THEN PRESS THE CALCULATE BUTTON"},
    {"Label11", Label, {2280, 6120, 2055, 495}, 17, "13.5 b", "text #FF0000, transparent", "A2 DEGREES"},
    {"Line3", Line, {600, 240, 5520, 2880}, -1, "", "colour #FFFF00, width 2"},
    {"Line2", Line, {600, 2880, 600, 240}, -1, "", "colour #FFFF00, width 2"},
    {"Line1", Line, {600, 2880, 5520, 2880}, -1, "", "colour #FFFF00, width 2"},
    {"Label10", Label, {2160, 5400, 2175, 495}, 16, "13.5 b", "text #FF0000, transparent", "A1 DEGREES"},
    {"Label9", Label, {3960, 3240, 375, 495}, 15, "13.5 b", "Y", "C"},
    {"Label8", Label, {3960, 3960, 255, 495}, 14, "13.5 b", "Y", "B"},
    {"Label7", Label, {3840, 4680, 495, 495}, 13, "13.5 b", "Y, c", "A"},
    {"Label6", Label, {4320, 2520, 495, 255}, 12, "12 b", "text #FF0000, transparent, c", "A2"},
    {"Label5", Label, {720, 600, 495, 375}, 11, "12 b", "text #FF0000, transparent, c", "A1"},
    {"Label4", Label, {600, 2280, 1095, 495}, 10, "9.75", "text #FF0000, transparent, c", "90 DEGREES"},
    {"Label3", Label, {120, 1320, 375, 375}, 9, "13.5 b", "Y", "C"},
    {"Label2", Label, {2160, 2880, 735, 375}, 8, "13.5 b", "Y, c", "B"},
    {"Label1", Label, {2880, 960, 495, 375}, 7, "13.5 b", "Y, c", "A"},
};
// clang-format on

// The letters, on the drawing and beside the fields, by what they stand for;
// each caption gives its name to its field.
constexpr AccessibleNote kNotes[] = {
    {"Label1", "HYPOTENUSE A"},
    {"Label2", "HORIZONTAL LEG B"},
    {"Label3", "VERTICAL LEG C"},
    {"Label4", "RIGHT ANGLE 90 DEGREES AT THE BOTTOM LEFT CORNER"},
    {"Label5", "ANGLE A1 OPPOSITE B AT THE TOP CORNER"},
    {"Label6", "ANGLE A2 OPPOSITE C AT THE RIGHT-HAND CORNER"},
    {"Label7", "HYPOTENUSE A"},
    {"Label8", "HORIZONTAL LEG B"},
    {"Label9", "VERTICAL LEG C"},
    {"Label10", "ANGLE A1 OPPOSITE B AT THE TOP CORNER IN DEGREES"},
    {"Label11", "ANGLE A2 OPPOSITE C AT THE RIGHT-HAND CORNER IN DEGREES"},
};

// The two empty braces hold the places of the members before the notes, which are given by
// position. The triangle itself consists of three fixed Line rows, so its shape does not follow
// the values entered.
constexpr ScreenLayout kLayout{"TRIANGLE", "RIGHT TRIANGLES", "#004040", "", kRows, {}, {}, kNotes};

// The five fields serve as both input and output; there are no separate result labels. Whatever a
// handler writes is therefore what the next calculation reads.
class Triangle : public ScreenOf<kLayout> {
public:
    explicit Triangle(ScreenHost& host) : ScreenOf(host) {
        onClick("Command1", &Triangle::calculate);
        onClick("Command2", &Triangle::back);
        onClick("Command3", &Triangle::reset);
    }

private:
    // Two angles and no side get their answer written into the side fields,
    // not into a message box; the solver returns it as those fields' texts.
    void calculate() {
        // The sides go in from the top field down, which is C, B, A and not alphabetical: Text1 is
        // the vertical leg, Text2 the horizontal leg and Text3 the hypotenuse. The angles A1 and
        // A2 follow. Exchanging two arguments would still compile, as all five are read the same
        // way.
        const TriangleSolution result =
            triangleCalculate(text("Text1"), text("Text2"), text("Text3"), text("Text4"), text("Text5"));
        // Nothing has been written yet at this point, so the user's entries stay in place to be
        // corrected.
        if (!result.messages.empty()) return messages(result.messages);
        // Each result returns to the field its value was read from, in the same order as the
        // arguments above. For a triangle with C 3 and B 4, geometry gives 5 for Text3, about
        // 53.13 degrees for Text4 (A1, opposite B) and about 36.87 for Text5 (A2, opposite C). The
        // two angles add up to 90.
        writeTexts(*this, {{"Text1", result.legC},
                           {"Text2", result.legB},
                           {"Text3", result.hypotenuse},
                           {"Text4", result.angleA1},
                           {"Text5", result.angleA2}});
    }
    // Clears nothing itself; emptying the fields is left to RESET.
    void back() {
        hideScreen("TRIANGLE");
        showScreen("LIST");
    }
    // After a calculation the entries can no longer be told from the results, so all five fields
    // are emptied, ready for a new pair of values.
    void reset() { clearTexts(*this, {"Text1", "Text2", "Text3", "Text4", "Text5"}); }
};

}  // namespace

// The only way for other files to create this screen, since Triangle is local to this one; the
// caller owns the result.
std::unique_ptr<Screen> makeTriangle(ScreenHost& host) { return makeScreen<Triangle>(host); }
// Refers to a constant that lives as long as the program, so the layout can be read without
// creating the screen.
const ScreenLayout& triangleLayout() { return kLayout; }

}  // namespace kobrix
