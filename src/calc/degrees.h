#pragma once

// An angle in decimal degrees as whole degrees, minutes and seconds, the way
// both the decimal-degrees screen and the taper screen show it.

#include <string>

#include "calc/working.h"
#include "common/result.h"

namespace kobrix {

struct DegreesMinutesSecondsTexts {
    std::string degrees;  // the sign (when the angle is not zero) and the digits
    std::string minutes;
    std::string seconds;
};

// The angle's size is rounded to whole seconds, which carry into the minutes
// and degrees (33.3333 is 33 20 0). The sign goes on the degrees, so -10.5125
// reads -10 30 45, as the angle is spoken. Whole degrees beyond the 32-bit
// range are "too large".
// The working tells each step of the split.
Result<DegreesMinutesSecondsTexts> splitDegrees(double angle, Working& working);

}  // namespace kobrix
