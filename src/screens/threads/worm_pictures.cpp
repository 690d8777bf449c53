// The worm thread's profile, with the letters of the dimensions the screen works out.

#include <vector>

#include "screens/pictures.h"
#include "screens/threads/thread_pictures.h"

namespace kobrix {

namespace art = profile_art;

// Drawn to the worm proportions the screen computes: whole depth 0.6866 P,
// addendum 0.318 P, tooth and groove each P / 2 at the pitch line, 29-degree
// included angle.
void drawWormProfile(QPainter& p) {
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

}  // namespace kobrix
