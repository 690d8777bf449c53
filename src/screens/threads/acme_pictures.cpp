// The Acme thread's profile, with the letters of the dimensions the screen works out.

#include <vector>

#include "screens/pictures.h"
#include "screens/threads/thread_pictures.h"

namespace kobrix {

namespace art = profile_art;

// The profile is drawn to the Acme proportions: 29-degree included angle
// (each flank 14.5 degrees off the radial, 0.2586 across per unit of
// depth), crest and root flats of about 0.37 P.
void drawAcmeProfile(QPainter& p) {
    art::paper(p, 480, 192);
    constexpr double kCrest = 60, kRoot = 104, kFlank = 11.38, kCrestFlat = 38, kRootFlat = 39.24;
    std::vector<QPointF> points{{16, kRoot}, {40 - kFlank, kRoot}};
    for (int k = 0; k < 4; ++k) {
        const double left = 40 + 100 * k;
        points.insert(points.end(), {{left, kCrest},
                                     {left + kCrestFlat, kCrest},
                                     {left + kCrestFlat + kFlank, kRoot},
                                     {left + kCrestFlat + kFlank + (k < 3 ? kRootFlat : 12.62), kRoot}});
    }
    art::outline(p, points);

    // P, crest to crest.
    art::extension(p, {40, 56}, {40, 24});
    art::extension(p, {140, 56}, {140, 24});
    art::dimension(p, {40, 30}, {140, 30});
    art::letter(p, {90, 19}, "P");
    // F across a crest flat.
    art::extension(p, {240, 56}, {240, 36});
    art::extension(p, {278, 56}, {278, 36});
    art::dimension(p, {240, 42}, {278, 42});
    art::letter(p, {259, 27}, "F");
    // W across a root flat, inside the groove.
    art::dimension(p, {189.38, 98}, {228.62, 98});
    art::letter(p, {209, 84}, "W");
    // D at the right.
    art::extension(p, {382, 60}, {442, 60});
    art::extension(p, {406, 104}, {442, 104});
    art::dimension(p, {434, 60}, {434, 104});
    art::letter(p, {452, 82}, "D");
    // The flanks of the first groove carried on to their apex.
    const QPointF apex(109, 179.9);
    art::dashed(p, {89.38, kRoot}, apex);
    art::dashed(p, {128.62, kRoot}, apex);
    art::angle(p, apex, 75.5, 104.5, 34);
    art::letter(p, {172, 174}, "29 DEGREES", 13);
}

}  // namespace kobrix
