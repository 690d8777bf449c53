#include "screens/units/length_screen.h"

namespace kobrix::units {

AmericanUnits readAmericanUnits(const Screen& screen, const OptionGroup& inchesFeetYards) {
    return {screen.checked(inchesFeetYards[0]), screen.checked(inchesFeetYards[1]), screen.checked(inchesFeetYards[2])};
}

MetricUnits readMetricUnits(const Screen& screen, const OptionGroup& millimetersCentimetersMeters) {
    return {screen.checked(millimetersCentimetersMeters[0]), screen.checked(millimetersCentimetersMeters[1]),
            screen.checked(millimetersCentimetersMeters[2])};
}

void showLengthConversion(Screen& screen, const LengthConversion& conversion, std::string_view echoLabel,
                          std::string_view convertedLabel) {
    if (!conversion.messages.empty()) return screen.messages(conversion.messages);
    if (conversion.length) screen.setText(echoLabel, *conversion.length);
    if (conversion.converted) screen.setText(convertedLabel, *conversion.converted);
}

void showDistanceConversion(Screen& screen, const DistanceConversion& conversion, std::string_view resultLabel) {
    if (!conversion.messages.empty()) return screen.messages(conversion.messages);
    screen.setText(resultLabel, conversion.distance);
}

void clearOptions(Screen& screen, const OptionGroup& group) {
    for (const std::string_view name : group) screen.setChecked(name, false);
}

}  // namespace kobrix::units
