// The American standard thread's profile, with the letters of the dimensions the screen works out.

#include <vector>

#include "screens/pictures.h"
#include "screens/threads/thread_pictures.h"

namespace kobrix {

namespace art = profile_art;

// Drawn to the American National form: flats of P / 8, each flank running
// 0.375 P across for a depth of 0.6495 P.
void drawStandardProfile(QPainter& p) {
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

}  // namespace kobrix
