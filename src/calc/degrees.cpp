/*
 * Takes the whole degrees off an angle's size, rounds the rest to whole seconds and cuts those
 * into minutes and seconds, so neither can read 60; the sign is put back last.
 */
#include "calc/degrees.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "common/numbers.h"

namespace kobrix {

Result<DegreesMinutesSecondsTexts> splitDegrees(double angle, Working& w) {
    const double size = std::fabs(angle);
    KOBRIX_TRY(std::int32_t whole, roundToInt32(size));
    // roundToInt32 may round up: 10.75 gives 11, above the size, so the whole degrees go back to
    // 10.
    if (whole > size) --whole;
    w.note("whole degrees of " + Working::number(size) + ": " + std::to_string(whole));
    const double minutes = (size - whole) * 60;
    w.note("minutes: (" + Working::number(size) + " - " + std::to_string(whole) +
           ") x 60 = " + Working::number(minutes));
    // Below 3600, so at most one carry into the degrees.
    KOBRIX_TRY(const std::int32_t seconds, roundToInt32(minutes * 60));
    w.note("seconds past the whole degrees: " + Working::number(minutes) + " x 60 = " + Working::number(minutes * 60) +
           ", rounded to " + std::to_string(seconds) + (seconds >= 3600 ? ", a whole degree more" : ""));
    // 10.9999 leaves 3599.64 seconds, rounded to 3600: one degree is carried and the angle reads
    // 11 0 0.
    const std::int64_t degrees = std::int64_t{whole} + seconds / 3600;
    const std::int32_t withinDegree = seconds % 3600;
    // An angle that rounds to no second at all has no sign to show.
    const bool negative = angle < 0 && (degrees != 0 || seconds != 0);
    std::string degreesText = negative ? "-" : "";
    degreesText += std::to_string(degrees);
    return DegreesMinutesSecondsTexts{std::move(degreesText), std::to_string(withinDegree / 60),
                                      std::to_string(withinDegree % 60)};
}

}  // namespace kobrix
