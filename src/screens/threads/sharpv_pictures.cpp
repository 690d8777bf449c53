// The sharp V thread's profile, with the letters of the dimensions the screen works out.

#include <vector>

#include "screens/pictures.h"
#include "screens/threads/thread_pictures.h"

namespace kobrix {

namespace art = profile_art;

// A sharp vee of 60 degrees is 0.866 P deep.
void drawSharpVProfile(QPainter& p) {
    art::paper(p, 288, 192);
    constexpr double kCrest = 48, kRoot = 134.6;
    const QPointF points[] = {{10, kRoot}, {60, kCrest}, {110, kRoot}, {160, kCrest}, {210, kRoot}, {235, 91.3}};
    art::outline(p, points);

    // P between two crests.
    art::extension(p, {60, 44}, {60, 16});
    art::extension(p, {160, 44}, {160, 16});
    art::dimension(p, {60, 22}, {160, 22});
    art::letter(p, {110, 12}, "P");
    // D at the right.
    art::extension(p, {164, kCrest}, {270, kCrest});
    art::extension(p, {214, kRoot}, {270, kRoot});
    art::dimension(p, {262, kCrest}, {262, kRoot});
    art::letter(p, {276, 91}, "D");
    // The included angle, written in the groove it belongs to.
    art::angle(p, {110, kRoot}, 60, 120, 34);
    art::letter(p, {110, 62}, "60 DEGREES", 11);
}

}  // namespace kobrix
