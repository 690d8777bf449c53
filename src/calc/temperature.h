#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/press.h"

namespace kobrix {

// One conversion: the temperature it gives, Fahrenheit or Celsius, as text.
struct TemperatureConversion : PressResult {
    std::optional<std::string> fahrenheit;
    std::optional<std::string> celsius;
};

// Fahrenheit to Celsius when the Fahrenheit text is not empty, else Celsius
// to Fahrenheit when that text is not empty, else nothing. Both results are
// four-decimal values.
TemperatureConversion convertTemperature(std::string_view fahrenheitText, std::string_view celsiusText);

}  // namespace kobrix
