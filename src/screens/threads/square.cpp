// Square threads: pitch, groove width, height and the hole size of a
// square thread.

#include "calc/threads.h"
#include "layout/screen.h"
#include "screens/pictures.h"
#include "screens/threads/thread_form.h"

namespace kobrix {

namespace {

using enum ControlKind;

// Image1 below is 5040 by 2160 units, which at 15 units to the pixel is exactly this 336 x 144,
// the size drawSquareProfile draws to.
constexpr PictureArt kPictures[] = {
    {"Image1", 336, 144, drawSquareProfile, "square thread: P pitch, W width of a groove, H height"}};

// The P caption is narrower than W and H but keeps their middle: 5880 + 735 / 2 and 5640 + 1215 /
// 2 both give 6247.5. Moving one caption alone breaks that line. Text1 and Text2 must stay the
// threads per inch and the outside diameter, because ThreadForm reads them by name in that order.
constexpr ControlRow kRows[] = {
    {"Command3", Button, {7920, 1080, 1215, 495}, 14, "", "", "RESET"},
    {"Command2", Button, {7920, 1800, 1215, 495}, 13, "", "", "BACK"},
    {"Command1", Button, {7920, 360, 1215, 495}, 2, "", "", "CALCULATE", 1},
    {"Text2", Field, {2760, 1560, 1215, 495}, 1},
    {"Text1", Field, {240, 1560, 1215, 495}, 0},
    {"Image1", Image, {120, 2760, 5040, 2160}, -1, "", "picture"},
    {"Label10", Label, {2760, 840, 1215, 495}, 12, "9.75 b", "Y, c", "OUTSIDE DIAMETER"},
    {"Label9", Label, {240, 840, 1215, 495}, 11, "9.75 b", "Y, c", "THREADS PER INCH"},
    {"Label8", Label, {7680, 5640, 165, 360}, 10, "12 b", "W, c, +"},
    {"Label7", Label, {1560, 5640, 4935, 495}, 9, "12 b", "Y", "HOLE SIZE FOR INTERNAL THREAD"},
    {"Label6", Label, {7680, 4560, 150, 360}, 8, "12 b", "W, c, +"},
    {"Label5", Label, {5640, 4560, 1215, 495}, 7, "13.5 b", "Y, c", "H  ="},
    {"Label4", Label, {7680, 3720, 150, 360}, 6, "12 b", "W, c, +"},
    {"Label3", Label, {5640, 3720, 1215, 495}, 5, "13.5 b", "Y, c", "W  ="},
    {"Label2", Label, {7680, 2880, 150, 360}, 4, "12 b", "W, c, +"},
    {"Label1", Label, {5880, 2880, 735, 495}, 3, "13.5 b", "Y, c", "P  ="},
};

// The letters of the picture, by what they stand for; each caption gives
// its name to the result beside it.
constexpr AccessibleNote kNotes[] = {
    {"Label1", "PITCH P"},
    {"Label3", "WIDTH OF A GROOVE W"},
    {"Label5", "HEIGHT H"},
};

constexpr ScreenLayout kLayout{"SQUARE", "SQUARE THREADS", "#004040", "", kRows, kPictures, {}, kNotes};

// Four results, one per even-numbered label up to Label8; the odd label before each is its
// caption. A label left out here would be neither filled by CALCULATE nor blanked by RESET.
constexpr ResultInLabel<kLayout, SquareThread> kResults[] = {
    {"Label2", &SquareThread::pitch},
    {"Label4", &SquareThread::grooveWidth},
    {"Label6", &SquareThread::height},
    {"Label8", &SquareThread::holeSize},
};

}  // namespace

std::unique_ptr<Screen> makeSquare(ScreenHost& host) {
    // The template arguments tie layout, result type and function together: squareThread has to
    // return a SquareThread, and kResults has to point into that same type.
    return std::make_unique<ThreadForm<kLayout, SquareThread>>(host, squareThread, kResults);
}
const ScreenLayout& squareLayout() { return kLayout; }

}  // namespace kobrix
