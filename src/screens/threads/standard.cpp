// American standard threads: pitch, depth, flats and the hole size of a
// 60-degree thread with flat crests and roots.

#include "calc/threads.h"
#include "layout/screen.h"
#include "screens/pictures.h"
#include "screens/threads/thread_form.h"

namespace kobrix {

namespace {

using enum ControlKind;

constexpr PictureArt kPictures[] = {
    {"Image1", 384, 192, drawStandardProfile, "60 degree thread with flat crests and roots: P pitch, F flat, D depth"}};

constexpr ControlRow kRows[] = {
    {"Command3", Button, {7800, 840, 1215, 495}, 14, "", "", "RESET"},
    {"Command2", Button, {7800, 1440, 1215, 495}, 12, "", "", "BACK"},
    {"Command1", Button, {7800, 240, 1215, 495}, 11, "", "", "CALCULATE", 1},
    {"Text2", Field, {3480, 4080, 1215, 495}, 1},
    {"Text1", Field, {120, 4080, 1215, 495}, 0},
    {"Label1", Label, {6120, 4560, 735, 495}, 13, "13.5 b", "Y", "F  ="},
    {"Image1", Image, {360, 240, 5760, 2880}, -1, "", "picture"},
    {"Label11", Label, {5760, 3120, 1215, 495}, 10, "13.5 b", "Y, c", "P  ="},
    {"Label10", Label, {3600, 3360, 1215, 495}, 9, "9.75 b", "Y, c", "OUTSIDE DIAMETER"},
    {"Label9", Label, {120, 3360, 1215, 495}, 8, "9.75 b", "Y, c", "THREADS PER INCH"},
    {"Label8", Label, {6960, 5760, 165, 360}, 7, "12 b", "W, c, +"},
    {"Label7", Label, {2040, 5760, 4095, 375}, 6, "9.75 b", "Y", "HOLE SIZE FOR INTERNAL THREAD"},
    {"Label6", Label, {7320, 4560, 165, 360}, 5, "12 b", "W, c, +"},
    {"Label4", Label, {7320, 3840, 165, 360}, 4, "12 b", "W, c, +"},
    {"Label3", Label, {5760, 3840, 1215, 495}, 3, "13.5 b", "Y, c", "D  ="},
    {"Label2", Label, {7320, 3120, 165, 360}, 2, "12 b", "W, c, +"},
};

// The letters of the picture, by what they stand for; each caption gives
// its name to the result beside it.
constexpr AccessibleNote kNotes[] = {
    {"Label11", "PITCH P"},
    {"Label3", "DEPTH D"},
    {"Label1", "FLAT F"},
};

constexpr ScreenLayout kLayout{"STANDARD", "AMERICAN STANDARD THREAD", "#004040", "", kRows, kPictures, {}, kNotes};

// In the order the screen shows them: P, D and F each as soon as it is
// known, the hole last.
constexpr ResultInLabel<kLayout, StandardThread> kResults[] = {
    {"Label2", &StandardThread::pitch},
    {"Label4", &StandardThread::depth},
    {"Label6", &StandardThread::flat},
    {"Label8", &StandardThread::holeSize},
};

}  // namespace

std::unique_ptr<Screen> makeStandard(ScreenHost& host) {
    return std::make_unique<ThreadForm<kLayout, StandardThread>>(host, standardThread, kResults);
}
const ScreenLayout& standardLayout() { return kLayout; }

}  // namespace kobrix
