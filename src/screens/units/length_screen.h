#pragma once

// What the two length screens, American to metric and metric to American,
// do alike: read a unit group, write a conversion, clear the unit groups.

#include <array>
#include <string_view>

#include "calc/units.h"
#include "layout/screen.h"

namespace kobrix::units {

// The three options of one unit group, in the group's own order.
using OptionGroup = std::array<std::string_view, 3>;

AmericanUnits readAmericanUnits(const Screen& screen, const OptionGroup& inchesFeetYards);
MetricUnits readMetricUnits(const Screen& screen, const OptionGroup& millimetersCentimetersMeters);

// The messages of a conversion, or else its echo and its result.
void showLengthConversion(Screen& screen, const LengthConversion& conversion, std::string_view echoLabel,
                          std::string_view convertedLabel);
// The messages of a miles or kilometres conversion, or else its result.
void showDistanceConversion(Screen& screen, const DistanceConversion& conversion, std::string_view resultLabel);

// Leaves every option of the group unselected, without running their
// handlers: the unit names stay as they are.
void clearOptions(Screen& screen, const OptionGroup& group);

}  // namespace kobrix::units
