// A layout table with one slip, chosen by -DSLIP=N, to be compiled: every slip
// must stop the build, by the name of what is wrong; with no slip the table
// compiles. Each slip is one that loading the table would otherwise meet
// only when the screen is built.

#include "layout/layout.h"

#ifndef SLIP
#define SLIP 0
#endif

namespace kobrix {
namespace {

using enum ControlKind;

// Picture art is drawn by a function; none is called here.
void drawNothing(QPainter&) {}

constexpr ControlRow kRows[] = {
#if SLIP == 1  // a misspelt look code
    {"Label1", Label, {120, 120, 1500, 255}, 0, "12 b", "W, cc, +", "CAPTION"},
#elif SLIP == 2   // white is a list's background only
    {"Label1", Label, {120, 120, 1500, 255}, 0, "12 b", "white", "CAPTION"},
#elif SLIP == 3   // a colour with five digits
    {"Label1", Label, {120, 120, 1500, 255}, 0, "12 b", "text #FFFF0", "CAPTION"},
#elif SLIP == 4   // a type that is neither bold nor italic
    {"Label1", Label, {120, 120, 1500, 255}, 0, "12 bb", "W", "CAPTION"},
#elif SLIP == 5   // a point size with a comma
    {"Label1", Label, {120, 120, 1500, 255}, 0, "9,75 b", "W", "CAPTION"},
#elif SLIP == 6   // two rows of one name
    {"Option1", Label, {120, 120, 1500, 255}, 0, "12 b", "W", "CAPTION"},
#elif SLIP == 7   // a tab position taken twice
    {"Label1", Label, {120, 120, 1500, 255}, 1, "12 b", "W", "CAPTION"},
#elif SLIP == 8   // a container the table does not have
    {"Label1", Label, {120, 120, 1500, 255}, 0, "12 b", "W, in Frame2", "CAPTION"},
#elif SLIP == 9   // a container that is no frame
    {"Label1", Label, {120, 120, 1500, 255}, 0, "12 b", "W, in Picture1", "CAPTION"},
#elif SLIP == 10  // a picture with nothing to draw it
    {"Label1", Picture, {120, 120, 1500, 255}, -1, "", "picture", ""},
#elif SLIP == 14  // a field whose group has no button for Enter to press
    {"Label1", Field, {120, 120, 1500, 255}, 0, "12 b", "", "", 1},
#elif SLIP == 15  // two buttons that Enter would press for one group
    {"Label1", Button, {120, 120, 1500, 255}, 0, "", "", "A", 1},
    {"Label2", Button, {120, 600, 1500, 255}, 5, "", "", "B", 1},
#elif SLIP == 18  // a caption that would lead to a screen
    {"Label1", Label, {120, 120, 1500, 255}, 0, "12 b", "W, c, +", "CAPTION", 0, "LIST"},
#else
    {"Label1", Label, {120, 120, 1500, 255}, 0, "12 b", "W, c, +", "CAPTION"},
#endif
    {"Option1", Option, {120, 840, 1455, 495}, 1, "9.75 b", "text #FFFF00, back #004040, in Frame1, selected", "A"},
    {"Frame1", Frame, {3000, 1080, 2295, 2415}, 2, "", "back #004040", ""},
    {"List1", List, {120, 3000, 1500, 900}, 3, "", "white, black text", ""},
#if SLIP == 12  // a scroll bar's largest value with letters O for zeros
    {"HScroll1", HScroll, {120, 3960, 4095, 255}, 4, "", "min 1, max 1OO, large step 10, value 1"},
#elif SLIP == 13  // a step written as a word
    {"HScroll1", HScroll, {120, 3960, 4095, 255}, 4, "", "min 1, max 100, large step ten, value 1"},
#else
    {"HScroll1", HScroll, {120, 3960, 4095, 255}, 4, "", "min 1, max 100, large step 10, value 1"},
#endif
    {"Line1", Line, {4294964776, 4320, 4320, 4320}, -1, "", "colour #FFFF00, width 4"},
    {"Picture1", Picture, {6000, 120, 1500, 1500}, -1, "", "picture, stretched, border"},
};

constexpr PictureArt kPictures[] = {{"Picture1", 100, 100, drawNothing}};

#if SLIP == 16  // a note on a control the table does not have
constexpr AccessibleNote kNotes[] = {{"List1", "NAMES"}, {"List2", {}, "after"}};
#else
constexpr AccessibleNote kNotes[] = {{"List1", "NAMES"}, {"HScroll1", {}, "after"}};
#endif

#if SLIP == 17  // a part that starts above the one before it
constexpr ScreenPart kParts[] = {{0, "top"}, {4320, "bottom"}, {2280, "middle"}};
#else
constexpr ScreenPart kParts[] = {{0, "top"}, {2280, "middle"}, {4320, "bottom"}};
#endif

#if SLIP == 11  // a background that is no colour
constexpr ScreenLayout kLayout{"T", "T", "#00404", "", kRows, kPictures, "T", kNotes, kParts};
#else
constexpr ScreenLayout kLayout{"T", "T", "#004040", "8.25 b", kRows, kPictures, "T", kNotes, kParts};
#endif

}  // namespace
}  // namespace kobrix
