#pragma once

// What the two length screens, American to metric and metric to American,
// do alike: name the units chosen, read a unit group, write a conversion,
// clear the unit groups.

#include <array>
#include <string_view>

#include "calc/units.h"
#include "layout/screen.h"

namespace kobrix::units {

// The three options of one unit group, in the group's own order.
using OptionGroup = std::array<std::string_view, 3>;

AmericanUnits readAmericanUnits(const Screen& screen, const OptionGroup& inchesFeetYards);
MetricUnits readMetricUnits(const Screen& screen, const OptionGroup& millimetersCentimetersMeters);

// The messages of a miles or kilometres conversion, or else its result.
void showDistanceConversion(Screen& screen, const DistanceConversion& conversion, std::string_view resultLabel);

// The two labels of a length conversion: the length as converted and its
// result.
struct ConversionLabels {
    std::string_view echo;
    std::string_view converted;
};

// The option of each unit, once clicked, gives the unit label that unit's
// name. When that changes the name, the conversion shown goes too: it was
// made in the unit named before.
void nameChosenAmericanUnit(Screen& screen, const OptionGroup& inchesFeetYards, std::string_view unitLabel,
                            ConversionLabels conversion);
void nameChosenMetricUnit(Screen& screen, const OptionGroup& millimetersCentimetersMeters, std::string_view unitLabel,
                          ConversionLabels conversion);

// The messages of a conversion, or else its echo and its result.
void showLengthConversion(Screen& screen, const LengthConversion& conversion, ConversionLabels labels);

// Leaves every option of the group unselected, without running their
// handlers: the unit names stay as they are.
void clearOptions(Screen& screen, const OptionGroup& group);

}  // namespace kobrix::units
