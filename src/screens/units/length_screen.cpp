#include "screens/units/length_screen.h"

#include "screens/writes.h"

namespace kobrix::units {

AmericanUnits readAmericanUnits(const Screen& screen, const OptionGroup& inchesFeetYards) {
    return {screen.checked(inchesFeetYards[0]), screen.checked(inchesFeetYards[1]), screen.checked(inchesFeetYards[2])};
}

MetricUnits readMetricUnits(const Screen& screen, const OptionGroup& millimetersCentimetersMeters) {
    return {screen.checked(millimetersCentimetersMeters[0]), screen.checked(millimetersCentimetersMeters[1]),
            screen.checked(millimetersCentimetersMeters[2])};
}

void showLengthConversion(Screen& screen, const LengthConversion& conversion, ConversionLabels labels) {
    if (!conversion.messages.empty()) return screen.messages(conversion.messages);
    writeTexts(screen, {{labels.echo, conversion.length}, {labels.converted, conversion.converted}});
}

void showDistanceConversion(Screen& screen, const DistanceConversion& conversion, std::string_view resultLabel) {
    if (!conversion.messages.empty()) return screen.messages(conversion.messages);
    writeTexts(screen, resultLabel, conversion.distance);
}

void nameUnit(Screen& screen, std::string_view unitLabel, std::string_view name, ConversionLabels conversion) {
    if (screen.text(unitLabel) == name) return;
    screen.setText(unitLabel, name);
    clearTexts(screen, {conversion.echo, conversion.converted});
}

void clearOptions(Screen& screen, const OptionGroup& group) {
    for (const std::string_view name : group) screen.setChecked(name, false);
}

}  // namespace kobrix::units
