// American standard threads: pitch, depth, flats and the hole size of a
// 60-degree thread with flat crests and roots.

#include <QPainter>

#include "calc/threads.h"
#include "screens/screens.h"
#include "screens/threads/thread_form.h"

namespace kobrix {

namespace {

using enum ControlKind;
namespace art = profile_art;

// Drawn to the American National form: flats of P / 8, each flank running
// 0.375 P across for a depth of 0.6495 P.
void drawProfile(QPainter& p) {
    art::paper(p, 384, 192);
    constexpr double kCrest = 56, kRoot = 123.55, kFlat = 13, kFlank = 39, kPitch = 104;
    std::vector<QPointF> points{{8, kRoot}};
    for (int k = 0; k < 3; ++k) {
        const double left = 60 + kPitch * k;
        points.insert(points.end(),
                      {{left - kFlank, kRoot}, {left, kCrest}, {left + kFlat, kCrest}, {left + kFlat + kFlank, kRoot}});
    }
    points.push_back({333, kRoot});
    art::outline(p, points);

    // P, crest to crest.
    art::extension(p, {60, 52}, {60, 22});
    art::extension(p, {164, 52}, {164, 22});
    art::dimension(p, {60, 28}, {164, 28});
    art::letter(p, {112, 17}, "P");
    // F at a crest and at a root.
    art::extension(p, {268, 52}, {268, 36});
    art::extension(p, {281, 52}, {281, 36});
    art::dimension(p, {268, 42}, {281, 42});
    art::letter(p, {274.5, 27}, "F");
    art::extension(p, {216, 128}, {216, 146});
    art::extension(p, {229, 128}, {229, 146});
    art::dimension(p, {216, 140}, {229, 140});
    art::letter(p, {222.5, 158}, "F");
    // D at the right.
    art::extension(p, {285, kCrest}, {368, kCrest});
    art::extension(p, {337, kRoot}, {368, kRoot});
    art::dimension(p, {360, kCrest}, {360, kRoot});
    art::letter(p, {374, 90}, "D");
    // The flanks of the first groove carried on to their apex.
    const QPointF apex(118.5, 134.8);
    art::dashed(p, {112, kRoot}, apex);
    art::dashed(p, {125, kRoot}, apex);
    art::angle(p, apex, 60, 120, 40);
    art::letter(p, {118.5, 160}, "60 DEGREES", 13);
}

constexpr PictureArt kPictures[] = {
    {"Image1", 384, 192, drawProfile, "60 degree thread with flat crests and roots: P pitch, F flat, D depth"}};

constexpr ControlRow kRows[] = {
    {"Command3", Button, {7800, 840, 1215, 495}, 14, "", "", "RESET"},
    {"Command2", Button, {7800, 1440, 1215, 495}, 12, "", "", "BACK"},
    {"Command1", Button, {7800, 240, 1215, 495}, 11, "", "", "CALCULATE"},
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

constexpr ScreenLayout kLayout{"STANDARD", "AMERICAN STANDARD THREAD", "#004040", "", kRows, kPictures};

// In the order the screen shows them: P, D and F each as soon as it is
// known, the hole last.
constexpr ResultLabel<StandardThread> kResults[] = {
    {"Label2", &StandardThread::pitch},
    {"Label4", &StandardThread::depth},
    {"Label6", &StandardThread::flat},
    {"Label8", &StandardThread::holeSize},
};

}  // namespace

std::unique_ptr<Screen> makeStandard(ScreenHost& host) {
    return std::make_unique<ThreadForm<StandardThread>>(kLayout, host, standardThread, kResults);
}

}  // namespace kobrix
