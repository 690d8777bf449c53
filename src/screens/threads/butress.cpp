// Buttress threads: pitch, depth, flats and the hole size of a saw-tooth
// thread with upright pressure flanks and 45-degree back flanks.

#include "calc/threads.h"
#include "layout/screen.h"
#include "screens/pictures.h"
#include "screens/threads/thread_form.h"

namespace kobrix {

namespace {

using enum ControlKind;

// The name must match the Image row in kRows. The size is the coordinate space drawButtressProfile
// paints in, and the row's box of 5760 by 2880 is 15 times 384 by 192, so the profile keeps its
// proportions.
constexpr PictureArt kPictures[] = {
    {"Image1", 384, 192, drawButtressProfile, "buttress thread, 45 degrees: P pitch, D depth, F crest and root flats"}};

// Label2, Label4, Label6 and Label8 have no caption because kResults names them for the results.
// The numbering differs from the Acme screen, where Label12 takes the hole size; here Label12 is a
// caption and Label8 takes it.
constexpr ControlRow kRows[] = {
    {"Command3", Button, {7680, 1320, 1215, 495}, 14, "", "", "RESET"},
    {"Command2", Button, {7680, 2040, 1215, 495}, 3, "", "", "BACK"},
    {"Command1", Button, {7680, 600, 1215, 495}, 2, "", "", "CALCULATE", 1},
    {"Text2", Field, {2760, 4200, 1215, 495}, 1},
    {"Text1", Field, {840, 4200, 1215, 495}, 0},
    {"Label6", Label, {7680, 4920, 150, 360}, 13, "12 b", "W, +"},
    {"Image1", Image, {360, 120, 5760, 2880}, -1, "", "picture"},
    {"Label2", Label, {7680, 3240, 165, 360}, 12, "12 b", "W, +"},
    {"Label1", Label, {6480, 3240, 855, 495}, 11, "13.5 b", "Y, c", "P  ="},
    {"Label12", Label, {2880, 3360, 1215, 495}, 10, "9.75 b", "Y, c", "OUTSIDE DIAMETER"},
    {"Label11", Label, {840, 3360, 1215, 495}, 9, "9.75 b", "Y, c", "THREADS PER INCH"},
    {"Label8", Label, {7680, 5880, 150, 360}, 8, "12 b", "W, c, +"},
    {"Label7", Label, {2640, 5880, 4695, 495}, 7, "12 b", "Y, c", "HOLE SIZE FOR INTERNAL THREAD"},
    {"Label5", Label, {6480, 4920, 855, 495}, 6, "13.5 b", "Y, c", "F  ="},
    {"Label4", Label, {7680, 3960, 165, 360}, 5, "12 b", "W, +"},
    {"Label3", Label, {6480, 3960, 975, 495}, 4, "13.5 b", "Y, c", "D  ="},
};

// The letters of the picture, by what they stand for; each caption gives
// its name to the result beside it.
constexpr AccessibleNote kNotes[] = {
    {"Label1", "PITCH P"},
    {"Label3", "DEPTH D"},
    {"Label5", "CREST AND ROOT FLAT F"},
};

// The empty braces hold the place between the pictures and the notes, as the arguments go by
// position.
constexpr ScreenLayout kLayout{"BUTRESS", "BUTRESS THREAD", "#004040", "", kRows, kPictures, {}, kNotes};

// One flat serves crest and root, where Acme has two members: the picture draws both 12 wide in a
// pitch of 96, leaving 72 for the 45-degree flank.
constexpr ResultInLabel<kLayout, ButtressThread> kResults[] = {
    {"Label2", &ButtressThread::pitch},
    {"Label4", &ButtressThread::depth},
    {"Label6", &ButtressThread::flat},
    {"Label8", &ButtressThread::holeSize},
};

}  // namespace

std::unique_ptr<Screen> makeButress(ScreenHost& host) {
    // No class is needed here: the layout, the calculation and the result table make the form, and
    // all must agree on ButtressThread.
    return std::make_unique<ThreadForm<kLayout, ButtressThread>>(host, buttressThread, kResults);
}
const ScreenLayout& butressLayout() { return kLayout; }

}  // namespace kobrix
