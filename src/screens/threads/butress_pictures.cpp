// The buttress thread's profile, with the letters of the dimensions the screen works out.

#include <vector>

#include "screens/pictures.h"
#include "screens/threads/thread_pictures.h"

namespace kobrix {

namespace art = profile_art;

// Drawn to the screen's own proportions: flats of P / 8 at crest and root
// and a 45-degree back flank, so the depth is the remaining 0.75 P.
void drawButtressProfile(QPainter& p) {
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

}  // namespace kobrix
