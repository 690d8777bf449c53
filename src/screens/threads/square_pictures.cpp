// The square thread's profile, with the letters of the dimensions the screen works out.

#include <vector>

#include "screens/pictures.h"
#include "screens/threads/thread_pictures.h"

namespace kobrix {

namespace art = profile_art;

// A square thread's groove, tooth and height are each half the pitch; this
// one picture draws its profile in blue.
void drawSquareProfile(QPainter& p) {
    art::paper(p, 336, 144);
    constexpr double kCrest = 48, kRoot = 84, kHalf = 36;
    std::vector<QPointF> points{{12, kRoot}};
    for (int k = 0; k < 4; ++k) {
        const double left = 20 + 2 * kHalf * k;
        points.insert(points.end(), {{left, kRoot}, {left, kCrest}, {left + kHalf, kCrest}, {left + kHalf, kRoot}});
    }
    points.push_back({280, kRoot});
    art::outline(p, points, 0x0000FF);

    // P over one period.
    art::extension(p, {20, 44}, {20, 14});
    art::extension(p, {92, 44}, {92, 14});
    art::dimension(p, {20, 20}, {92, 20});
    art::letter(p, {56, 10}, "P", 15);
    // W across a groove.
    art::dimension(p, {128, 72}, {164, 72});
    art::letter(p, {146, 60}, "W", 15);
    // H at the right.
    art::extension(p, {276, kCrest}, {318, kCrest});
    art::extension(p, {284, kRoot}, {318, kRoot});
    art::dimension(p, {310, kCrest}, {310, kRoot});
    art::letter(p, {326, 66}, "H", 15);
}

}  // namespace kobrix
