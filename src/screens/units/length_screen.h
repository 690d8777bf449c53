#pragma once

// What the two length screens, American to metric and metric to American,
// do alike: name the units chosen, read a unit group, write a conversion,
// clear the unit groups. The controls are those of the screen's table `L`.

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "calc/units.h"
#include "layout/screen.h"
#include "screens/writes.h"

namespace kobrix::units {

// The three options of one unit group, in the group's own order.
template <const ScreenLayout& L>
using OptionGroup = std::array<ControlName<L, ControlKind::Option>, 3>;

// The two labels of a length conversion: the length as converted and its
// result.
template <const ScreenLayout& L>
struct ConversionLabels {
    ControlName<L, kControlsToWrite> echo;
    ControlName<L, kControlsToWrite> converted;
};

template <const ScreenLayout& L>
AmericanUnits readAmericanUnits(const ScreenOf<L>& screen, const OptionGroup<L>& inchesFeetYards) {
    return {screen.checked(inchesFeetYards[0]), screen.checked(inchesFeetYards[1]), screen.checked(inchesFeetYards[2])};
}

template <const ScreenLayout& L>
MetricUnits readMetricUnits(const ScreenOf<L>& screen, const OptionGroup<L>& millimetersCentimetersMeters) {
    return {screen.checked(millimetersCentimetersMeters[0]), screen.checked(millimetersCentimetersMeters[1]),
            screen.checked(millimetersCentimetersMeters[2])};
}

// The messages of a miles or kilometres conversion, or else its result.
template <const ScreenLayout& L>
void showDistanceConversion(ScreenOf<L>& screen, const DistanceConversion& conversion,
                            std::type_identity_t<ControlName<L, kControlsToWrite>> resultLabel) {
    if (!conversion.messages.empty()) return screen.messages(conversion.messages);
    writeTexts(screen, resultLabel, conversion.distance);
}

// The messages of a conversion, or else its echo and its result.
template <const ScreenLayout& L>
void showLengthConversion(ScreenOf<L>& screen, const LengthConversion& conversion, ConversionLabels<L> labels) {
    if (!conversion.messages.empty()) return screen.messages(conversion.messages);
    writeTexts(screen, {{labels.echo, conversion.length}, {labels.converted, conversion.converted}});
}

// The option of each unit, once clicked, gives the unit label that unit's
// name. When that changes the name, the conversion shown goes too: it was
// made in the unit named before. The group's options and `inOrder` name the
// units in the same order.
template <const ScreenLayout& L, class Unit>
void nameChosenUnit(ScreenOf<L>& screen, const OptionGroup<L>& group, const std::array<Unit, 3>& inOrder,
                    ControlName<L, kControlsToWrite> unitLabel, ConversionLabels<L> conversion) {
    for (std::size_t i = 0; i < group.size(); ++i) {
        screen.onClick(group[i], [&screen, unit = inOrder[i], unitLabel, conversion] {
            const std::string_view name = unitName(unit);
            if (screen.text(unitLabel) == name) return;
            screen.setText(unitLabel, name);
            clearTexts(screen, {conversion.echo, conversion.converted});
        });
    }
}

template <const ScreenLayout& L>
void nameChosenAmericanUnit(ScreenOf<L>& screen, const OptionGroup<L>& inchesFeetYards,
                            std::type_identity_t<ControlName<L, kControlsToWrite>> unitLabel,
                            ConversionLabels<L> conversion) {
    nameChosenUnit(screen, inchesFeetYards, std::array{AmericanUnit::Inches, AmericanUnit::Feet, AmericanUnit::Yards},
                   unitLabel, conversion);
}

template <const ScreenLayout& L>
void nameChosenMetricUnit(ScreenOf<L>& screen, const OptionGroup<L>& millimetersCentimetersMeters,
                          std::type_identity_t<ControlName<L, kControlsToWrite>> unitLabel,
                          ConversionLabels<L> conversion) {
    nameChosenUnit(screen, millimetersCentimetersMeters,
                   std::array{MetricUnit::Millimeters, MetricUnit::Centimeters, MetricUnit::Meters}, unitLabel,
                   conversion);
}

// Leaves every option of the group unselected, without running their
// handlers: the unit names stay as they are.
template <const ScreenLayout& L>
void clearOptions(ScreenOf<L>& screen, const OptionGroup<L>& group) {
    for (const auto option : group) screen.setChecked(option, false);
}

}  // namespace kobrix::units
