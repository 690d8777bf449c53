// Acme threads: pitch, depth, root and crest flats and the hole size of a
// 29-degree Acme thread from its threads per inch and outside diameter.

#include "calc/threads.h"
#include "layout/screen.h"
#include "screens/pictures.h"
#include "screens/threads/thread_form.h"

namespace kobrix {

namespace {

using enum ControlKind;

// Tied to the Image1 row by name. The size is in the painter's own pixels and keeps the shape of
// that row's rectangle: 7200 / 480 and 2880 / 192 are both 15, so the drawing is scaled evenly.
// Changing one size alone would stretch the thread and falsify its angle.
constexpr PictureArt kPictures[] = {
    {"Image1", 480, 192, drawAcmeProfile, "Acme thread, 29 degrees: P pitch, F crest flat, W root flat, D depth"}};

constexpr ControlRow kRows[] = {
    {"Command3", Button, {8280, 1200, 1215, 495}, 16, "", "", "RESET"},
    {"Command2", Button, {8280, 1920, 1215, 495}, 3, "", "", "BACK"},
    {"Text2", Field, {2640, 4080, 1215, 495}, 1},
    {"Text1", Field, {600, 4080, 1215, 495}, 0},
    {"Command1", Button, {8280, 360, 1215, 495}, 2, "", "", "CALCULATE", 1},
    {"Label12", Label, {7425, 6360, 165, 360}, 15, "12 b", "W, +"},
    {"Label11", Label, {2040, 6360, 4935, 375}, 14, "12 b", "Y, c", "HOLE SIZE FOR INTERNAL THREAD  ="},
    {"Label10", Label, {2640, 3360, 1215, 495}, 13, "9.75 b", "Y, c", "OUTSIDE DIAMETER"},
    {"Label9", Label, {600, 3360, 1215, 495}, 12, "9.75 b", "Y, c", "THREADS PER INCH"},
    {"Label8", Label, {7425, 5760, 165, 360}, 11, "12 b", "W, +"},
    {"Label7", Label, {6120, 5760, 855, 495}, 10, "13.5 b", "Y, c", "F  ="},
    {"Label6", Label, {7425, 5040, 165, 360}, 9, "12 b", "W, +"},
    {"Label5", Label, {6240, 5040, 855, 375}, 8, "13.5 b", "Y", "W  ="},
    {"Label4", Label, {7425, 4320, 165, 360}, 7, "12 b", "W, +"},
    {"Image1", Image, {0, 120, 7200, 2880}, -1, "", "picture"},
    {"Label3", Label, {6240, 4320, 735, 375}, 6, "13.5 b", "Y", "D  ="},
    {"Label2", Label, {7440, 3600, 150, 360}, 5, "12 b", "W, +"},
    {"Label1", Label, {6120, 3600, 735, 375}, 4, "13.5 b", "Y, c", "P  ="},
};

// The letters of the picture, by what they stand for; each caption gives
// its name to the result beside it.
constexpr AccessibleNote kNotes[] = {
    {"Label1", "PITCH P"},
    {"Label3", "DEPTH D"},
    {"Label5", "ROOT FLAT W"},
    {"Label7", "CREST FLAT F"},
};

constexpr ScreenLayout kLayout{"ACME", "ACME THREADS", "#004040", "", kRows, kPictures, {}, kNotes};

constexpr ResultInLabel<kLayout, AcmeThread> kResults[] = {
    {"Label2", &AcmeThread::pitch},     {"Label4", &AcmeThread::depth},     {"Label6", &AcmeThread::rootFlat},
    {"Label8", &AcmeThread::crestFlat}, {"Label12", &AcmeThread::holeSize},
};

}  // namespace

std::unique_ptr<Screen> makeAcme(ScreenHost& host) {
    return std::make_unique<ThreadForm<kLayout, AcmeThread>>(host, acmeThread, kResults);
}
const ScreenLayout& acmeLayout() { return kLayout; }

}  // namespace kobrix
