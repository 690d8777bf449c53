// Worm threads: pitch, whole depth, groove widths at the pitch line and at
// the root, and addendum of a 29-degree worm thread.

#include <QPainter>

#include "calc/threads.h"
#include "screens/screens.h"
#include "screens/threads/thread_form.h"

namespace kobrix {

namespace {

using enum ControlKind;
namespace art = profile_art;

// Drawn to the worm proportions the screen computes: whole depth 0.6866 P,
// addendum 0.318 P, tooth and groove each P / 2 at the pitch line, 29-degree
// included angle.
void drawProfile(QPainter& p) {
    art::paper(p, 528, 240);
    constexpr double kCrest = 56, kPitchLine = 94.16, kRoot = 138.4;
    constexpr double kPitch = 120, kCrestFlat = 40.26, kFlank = 21.31, kRootGroove = 37.12;
    std::vector<QPointF> points{{14, kRoot}, {48 - kFlank, kRoot}};
    for (int k = 0; k < 3; ++k) {
        const double left = 48 + kPitch * k;
        points.insert(points.end(), {{left, kCrest},
                                     {left + kCrestFlat, kCrest},
                                     {left + kCrestFlat + kFlank, kRoot},
                                     {left + kCrestFlat + kFlank + kRootGroove, kRoot}});
    }
    points.insert(points.end(), {{408, kCrest}, {430, kCrest}});
    art::dashed(p, {8, kPitchLine}, {470, kPitchLine});
    art::outline(p, points);

    // P, crest to crest.
    art::extension(p, {48, 52}, {48, 22});
    art::extension(p, {168, 52}, {168, 22});
    art::dimension(p, {48, 28}, {168, 28});
    art::letter(p, {108, 17}, "P");
    // W across a groove at the pitch line, B across the root of the next.
    art::dimension(p, {98.13, kPitchLine}, {158.13, kPitchLine});
    art::letter(p, {128.13, 80}, "W");
    art::dimension(p, {229.57, 131}, {266.69, 131});
    art::letter(p, {248.13, 117}, "B");
    // A from the crest to the pitch line, D the whole depth, at the right.
    art::extension(p, {434, kCrest}, {498, kCrest});
    art::extension(p, {390, kRoot}, {498, kRoot});
    art::dimension(p, {452, kCrest}, {452, kPitchLine});
    art::letter(p, {466, 75}, "A");
    art::dimension(p, {490, kCrest}, {490, kRoot});
    art::letter(p, {506, 97}, "D");
    // The flanks of the last groove carried on to their apex.
    const QPointF apex(368.13, 210.2);
    art::dashed(p, {349.57, kRoot}, apex);
    art::dashed(p, {386.69, kRoot}, apex);
    art::angle(p, apex, 75.5, 104.5, 36);
    art::letter(p, {434, 208}, "29 DEGREES", 13);
}

constexpr PictureArt kPictures[] = {
    {"Image1", 528, 240, drawProfile,
     "worm thread, 29 degrees: P pitch, W width at the pitch line, A addendum, D depth, B width at the root"}};

constexpr ControlRow kRows[] = {
    {"Command3", Button, {8280, 720, 1215, 495}, 16, "", "", "RESET"},
    {"Command2", Button, {8280, 1320, 1215, 495}, 15, "", "", "BACK"},
    {"Command1", Button, {8280, 120, 1215, 495}, 14, "", "", "CALCULATE"},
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

constexpr ScreenLayout kLayout{"WORM", "WORM THREADS", "#004040", "", kRows, kPictures};

constexpr ResultLabel<WormThread> kResults[] = {
    {"Label2", &WormThread::pitch},    {"Label4", &WormThread::wholeDepth},  {"Label6", &WormThread::pitchLineGroove},
    {"Label8", &WormThread::addendum}, {"Label10", &WormThread::rootGroove},
};

}  // namespace

std::unique_ptr<Screen> makeWorm(ScreenHost& host) {
    return std::make_unique<ThreadForm<WormThread>>(kLayout, host, wormThread, kResults);
}

}  // namespace kobrix
