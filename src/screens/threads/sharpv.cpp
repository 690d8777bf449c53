// Sharp V threads: pitch, depth and the hole size of a sharp 60-degree
// thread.

#include "calc/threads.h"
#include "layout/screen.h"
#include "screens/pictures.h"
#include "screens/threads/thread_form.h"

namespace kobrix {

namespace {

using enum ControlKind;

// The size 288 x 192 is the one drawSharpVProfile fills with white paper and places its points in;
// change both together.
constexpr PictureArt kPictures[] = {
    {"Image1", 288, 192, drawSharpVProfile, "sharp V thread, 60 degrees: P pitch, D depth"}};

// ThreadForm finds Text1, Text2 and Command1 to Command3 by these names, so they are fixed. A
// result shares its top with its caption: 3000 for P, 4200 for D, 5400 for the hole size.
constexpr ControlRow kRows[] = {
    {"Command3", Button, {7920, 960, 1215, 495}, 12, "", "", "RESET"},
    {"Text2", Field, {3000, 3960, 1215, 495}, 1},
    {"Text1", Field, {360, 3960, 1215, 495}, 0},
    {"Command2", Button, {7920, 1680, 1215, 495}, 3, "", "", "BACK"},
    {"Command1", Button, {7920, 240, 1215, 495}, 2, "", "", "CALCULATE", 1},
    {"Image1", Image, {240, 120, 4350, 2910}, -1, "", "picture, border"},
    {"Label8", Label, {3000, 3240, 1215, 495}, 11, "9.75 b", "Y, c", "OUTSIDE DIAMETER"},
    {"Label7", Label, {360, 3240, 1215, 495}, 10, "9.75 b", "Y, c", "THREADS PER INCH"},
    {"Label6", Label, {7080, 5400, 165, 360}, 9, "12 b", "W, c, +"},
    {"Label5", Label, {1920, 5400, 3975, 495}, 8, "9.75 b", "Y, c", "HOLE SIZE FOR INTERNAL THREAD"},
    {"Label4", Label, {7080, 4200, 165, 360}, 7, "12 b", "W, c, +"},
    {"Label3", Label, {5520, 4200, 1215, 495}, 6, "13.5 b", "Y, c", "D  ="},
    {"Label2", Label, {7080, 3000, 165, 360}, 5, "12 b", "W, c, +"},
    {"Label1", Label, {5520, 3000, 1215, 495}, 4, "13.5 b", "Y, c", "P  ="},
};

// The letters of the picture, by what they stand for; each caption gives
// its name to the result beside it.
constexpr AccessibleNote kNotes[] = {
    {"Label1", "PITCH P"},
    {"Label3", "DEPTH D"},
};

constexpr ScreenLayout kLayout{"SHARPV", "SHARP V THREADS", "#004040", "", kRows, kPictures, {}, kNotes};

// Pairs each result label with the member of SharpVThread it shows. CALCULATE writes them in this
// order and RESET blanks the same labels, so a new result needs only a row here and its label in
// kRows. ThreadForm keeps a span over this array, not a copy, so it must have static storage.
constexpr ResultInLabel<kLayout, SharpVThread> kResults[] = {
    {"Label2", &SharpVThread::pitch},
    {"Label4", &SharpVThread::depth},
    {"Label6", &SharpVThread::holeSize},
};

}  // namespace

std::unique_ptr<Screen> makeSharpV(ScreenHost& host) {
    // ThreadForm calls sharpVThread on CALCULATE with the texts of Text1 and Text2, in that order.
    return std::make_unique<ThreadForm<kLayout, SharpVThread>>(host, sharpVThread, kResults);
}
const ScreenLayout& sharpVLayout() { return kLayout; }

}  // namespace kobrix
