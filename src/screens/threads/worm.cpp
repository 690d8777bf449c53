// Worm threads: pitch, whole depth, groove widths at the pitch line and at
// the root, and addendum of a 29-degree worm thread.

#include "calc/threads.h"
#include "layout/screen.h"
#include "screens/pictures.h"
#include "screens/threads/thread_form.h"

namespace kobrix {

namespace {

using enum ControlKind;

// Describes the worm thread screen in tables and builds it as a ThreadForm from three things: the
// layout, the calculation wormThread and the list of which result goes to which label. Text1 takes
// the threads per inch and Text2 the outside diameter; the five results stand in a column beside
// their letters. No event handler is written here, so the screen is changed through its tables,
// and a control's name has to agree between them.
constexpr PictureArt kPictures[] = {
    {"Image1", 528, 240, drawWormProfile,
     "worm thread, 29 degrees: P pitch, W width at the pitch line, A addendum, D depth, B width at the root"}};

// Image1's box of 7920 by 3600 holds a picture of 528 by 240, which is 15 layout units to a pixel
// both ways (528 x 15 = 7920), so the drawing keeps its proportions.
constexpr ControlRow kRows[] = {
    {"Command3", Button, {8280, 720, 1215, 495}, 16, "", "", "RESET"},
    {"Command2", Button, {8280, 1320, 1215, 495}, 15, "", "", "BACK"},
    {"Command1", Button, {8280, 120, 1215, 495}, 14, "", "", "CALCULATE", 1},
    {"Text2", Field, {2040, 4440, 1215, 495}, 1},
    {"Text1", Field, {240, 4440, 1215, 495}, 0},
    {"Image1", Image, {240, 120, 7920, 3600}, -1, "", "picture"},
    {"Label12", Label, {2280, 3720, 1215, 495}, 13, "9.75 b", "Y, c", "OUTSIDE DIAMETER"},
    {"Label11", Label, {360, 3720, 1215, 495}, 12, "9.75 b", "Y, c", "THREADS PER INCH"},
    {"Label10", Label, {6720, 6120, 165, 360}, 11, "12 b", "W, c, +"},
    {"Label9", Label, {4560, 6120, 1215, 495}, 10, "13.5 b", "Y, c", "B  ="},
    {"Label8", Label, {6720, 5520, 165, 360}, 9, "12 b", "W, c, +"},
    {"Label7", Label, {4560, 5520, 1215, 495}, 8, "13.5 b", "Y, c", "A  ="},
    {"Label6", Label, {6720, 4920, 165, 360}, 7, "12 b", "W, c, +"},
    {"Label5", Label, {4560, 4920, 1215, 495}, 6, "13.5 b", "Y, c", "W  ="},
    {"Label4", Label, {6720, 4320, 150, 360}, 5, "12 b", "W, c, +"},
    {"Label3", Label, {4560, 4320, 1215, 495}, 4, "13.5 b", "Y, c", "D  ="},
    {"Label2", Label, {6720, 3720, 165, 360}, 3, "12 b", "W, c, +"},
    {"Label1", Label, {4560, 3720, 1215, 495}, 2, "13.5 b", "Y, c", "P  ="},
};

// The letters of the picture, by what they stand for; each caption gives
// its name to the result beside it.
constexpr AccessibleNote kNotes[] = {
    {"Label1", "PITCH P"},
    {"Label3", "DEPTH D"},
    {"Label5", "WIDTH AT THE PITCH LINE W"},
    {"Label7", "ADDENDUM A"},
    {"Label9", "WIDTH AT THE ROOT B"},
};

// The values are taken by position: the empty braces fill the place between the pictures and the
// notes, and without them kNotes would land in the wrong one.
constexpr ScreenLayout kLayout{"WORM", "WORM THREADS", "#004040", "", kRows, kPictures, {}, kNotes};

// A result's label lies level with its caption: "D  =" is Label3 at height 4320, and Label4 beside
// it, also at 4320, takes the whole depth.
constexpr ResultInLabel<kLayout, WormThread> kResults[] = {
    {"Label2", &WormThread::pitch},    {"Label4", &WormThread::wholeDepth},  {"Label6", &WormThread::pitchLineGroove},
    {"Label8", &WormThread::addendum}, {"Label10", &WormThread::rootGroove},
};

}  // namespace

std::unique_ptr<Screen> makeWorm(ScreenHost& host) {
    return std::make_unique<ThreadForm<kLayout, WormThread>>(host, wormThread, kResults);
}
// The reference stays valid for the whole run, since kLayout is a constant at namespace scope.
const ScreenLayout& wormLayout() { return kLayout; }

}  // namespace kobrix
