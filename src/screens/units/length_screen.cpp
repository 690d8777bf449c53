/*
 * Connects the unit options and result labels of a length screen to the calculations. Clicking an
 * option runs a handler that renames the unit label and, if the name changed, empties the old
 * conversion. At a press of CONVERT the screen reads both groups into flags, calculates, and hands
 * the outcome to a show function, which gives either messages or results. No state is kept here:
 * everything is read from and written to the screen's controls.
 */
#include "screens/units/length_screen.h"

#include "screens/writes.h"

namespace kobrix::units {

namespace {

void nameUnit(Screen& screen, std::string_view unitLabel, std::string_view name, ConversionLabels conversion) {
    // Clicking the unit already named keeps the conversion, which still holds; going from inches
    // to feet empties both labels.
    if (screen.text(unitLabel) == name) return;
    screen.setText(unitLabel, name);
    clearTexts(screen, {conversion.echo, conversion.converted});
}

// The group's options and `inOrder` name the units in the same order.
template <class Unit>
void nameChosenUnit(Screen& screen, const OptionGroup& group, const std::array<Unit, 3>& inOrder,
                    std::string_view unitLabel, ConversionLabels conversion) {
    for (std::size_t i = 0; i < group.size(); ++i) {
        // The handler outlives this call, so it copies the unit and the label names and refers
        // only to the screen. The names are views, so their text must live as long as the handler.
        screen.onClick(group[i], [&screen, unit = inOrder[i], unitLabel, conversion] {
            nameUnit(screen, unitLabel, unitName(unit), conversion);
        });
    }
}

}  // namespace

AmericanUnits readAmericanUnits(const Screen& screen, const OptionGroup& inchesFeetYards) {
    // The flags follow the group's positions: with only the second option selected they are false,
    // true, false.
    return {screen.checked(inchesFeetYards[0]), screen.checked(inchesFeetYards[1]), screen.checked(inchesFeetYards[2])};
}

MetricUnits readMetricUnits(const Screen& screen, const OptionGroup& millimetersCentimetersMeters) {
    return {screen.checked(millimetersCentimetersMeters[0]), screen.checked(millimetersCentimetersMeters[1]),
            screen.checked(millimetersCentimetersMeters[2])};
}

void showLengthConversion(Screen& screen, const LengthConversion& conversion, ConversionLabels labels) {
    // With messages to show, the labels keep the earlier conversion.
    if (!conversion.messages.empty()) return screen.messages(conversion.messages);
    writeTexts(screen, {{labels.echo, conversion.length}, {labels.converted, conversion.converted}});
}

void showDistanceConversion(Screen& screen, const DistanceConversion& conversion, std::string_view resultLabel) {
    if (!conversion.messages.empty()) return screen.messages(conversion.messages);
    writeTexts(screen, resultLabel, conversion.distance);
}

void nameChosenAmericanUnit(Screen& screen, const OptionGroup& inchesFeetYards, std::string_view unitLabel,
                            ConversionLabels conversion) {
    nameChosenUnit(screen, inchesFeetYards, std::array{AmericanUnit::Inches, AmericanUnit::Feet, AmericanUnit::Yards},
                   unitLabel, conversion);
}

void nameChosenMetricUnit(Screen& screen, const OptionGroup& millimetersCentimetersMeters, std::string_view unitLabel,
                          ConversionLabels conversion) {
    nameChosenUnit(screen, millimetersCentimetersMeters,
                   std::array{MetricUnit::Millimeters, MetricUnit::Centimeters, MetricUnit::Meters}, unitLabel,
                   conversion);
}

void clearOptions(Screen& screen, const OptionGroup& group) {
    // Leaves no flag set for the next read of this group.
    for (const std::string_view name : group) screen.setChecked(name, false);
}

}  // namespace kobrix::units
