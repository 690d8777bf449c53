// Buttress threads: pitch, depth, flats and the hole size of a saw-tooth
// thread with upright pressure flanks and 45-degree back flanks.

#include <QPainter>

#include "calc/threads.h"
#include "screens/screens.h"
#include "screens/threads/thread_form.h"

namespace kobrix {

namespace {

using enum ControlKind;
namespace art = profile_art;

// Drawn to the screen's own proportions: flats of P / 8 at crest and root
// and a 45-degree back flank, so the depth is the remaining 0.75 P.
void drawProfile(QPainter& p) {
    art::paper(p, 384, 192);
    constexpr double kCrest = 56, kRoot = 128, kFlat = 12, kDepth = 72, kPitch = 96;
    std::vector<QPointF> points{{52, kRoot}};
    for (int k = 0; k < 3; ++k) {
        const double left = 64 + kPitch * k;
        points.insert(points.end(), {{left, kRoot},
                                     {left, kCrest},
                                     {left + kFlat, kCrest},
                                     {left + kFlat + kDepth, kRoot},
                                     {left + kPitch, kRoot}});
    }
    points.insert(points.end(), {{352, kCrest}, {362, kCrest}});
    art::outline(p, points);

    // D at the left.
    art::extension(p, {60, kCrest}, {24, kCrest});
    art::extension(p, {48, kRoot}, {24, kRoot});
    art::dimension(p, {32, kCrest}, {32, kRoot});
    art::letter(p, {16, 92}, "D");
    // P from one pressure flank to the next.
    art::extension(p, {160, 52}, {160, 22});
    art::extension(p, {256, 52}, {256, 22});
    art::dimension(p, {160, 28}, {256, 28});
    art::letter(p, {208, 17}, "P");
    // F at a crest and at a root.
    art::extension(p, {64, 52}, {64, 36});
    art::extension(p, {76, 52}, {76, 36});
    art::dimension(p, {64, 42}, {76, 42});
    art::letter(p, {70, 27}, "F");
    art::extension(p, {244, 132}, {244, 150});
    art::extension(p, {256, 132}, {256, 150});
    art::dimension(p, {244, 144}, {256, 144});
    art::letter(p, {250, 162}, "F");
    // The back flank against the upright flank of the first groove.
    const QPointF apex(160, 140);
    art::dashed(p, {148, kRoot}, apex);
    art::dashed(p, {160, kRoot}, apex);
    art::angle(p, apex, 90, 135, 44);
    art::letter(p, {112, 162}, "45 DEGREES", 13);
}

constexpr PictureArt kPictures[] = {
    {"Image1", 384, 192, drawProfile, "buttress thread, 45 degrees: P pitch, D depth, F crest and root flats"}};

constexpr ControlRow kRows[] = {
    {"Command3", Button, {7680, 1320, 1215, 495}, 14, "", "", "RESET"},
    {"Command2", Button, {7680, 2040, 1215, 495}, 3, "", "", "BACK"},
    {"Command1", Button, {7680, 600, 1215, 495}, 2, "", "", "CALCULATE"},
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

constexpr ScreenLayout kLayout{"BUTRESS", "BUTRESS THREAD", "#004040", "", kRows, kPictures};

constexpr ResultLabel<ButtressThread> kResults[] = {
    {"Label2", &ButtressThread::pitch},
    {"Label4", &ButtressThread::depth},
    {"Label6", &ButtressThread::flat},
    {"Label8", &ButtressThread::holeSize},
};

}  // namespace

std::unique_ptr<Screen> makeButress(ScreenHost& host) {
    return std::make_unique<ThreadForm<ButtressThread>>(kLayout, host, buttressThread, kResults);
}

}  // namespace kobrix
