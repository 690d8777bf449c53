#pragma once

// Units and capacity: length conversion both ways, miles and kilometres,
// circle, box and drum sizes, and decimal degrees split into degrees,
// minutes and seconds.
//
// Every press takes the values as typed or chosen and returns what is to be
// shown (calc/press.h): the messages, then the result texts ready to show.
// Whenever `messages` is not empty there is nothing to show but them.
//
// Inputs:
//   americanToMetric(length, from, to): the length as typed, the unit it is
//     in (inches, feet or yards) and the unit wanted (millimetres,
//     centimetres or metres), each as chosen. Result: length = the length
//     that was converted, as it is shown back, converted = the metric length.
//   metricToAmerican(length, from, to): the same the other way round, from
//     millimetres, centimetres or metres to inches, feet or yards.
//   milesToKilometers(miles), kilometersToMiles(kilometers): the distance
//     as typed.
//   unitName(...): the name a unit is shown by once it is chosen (and only
//     then).
//   circleProperties(diameter, area, circumference): the three as typed;
//     each result replaces the value of the same name.
//   boxVolume(width, height, depth): in inches; the cubic inches and gallons.
//   drumCapacity(diameter, height): in inches; the cubic inches and gallons.
//   decimalToDegrees(angle): an angle in decimal degrees; its whole degrees,
//     minutes and seconds.

#include <optional>
#include <string>
#include <string_view>

#include "calc/press.h"

namespace kobrix {

// ---- Length conversion ----------------------------------------------------

enum class AmericanUnit { Inches, Feet, Yards };
enum class MetricUnit { Millimeters, Centimeters, Meters };

// Which units of one system are chosen, unit by unit (none or several may be).
struct AmericanUnits {
    bool inches = false;
    bool feet = false;
    bool yards = false;
};
struct MetricUnits {
    bool millimeters = false;
    bool centimeters = false;
    bool meters = false;
};

// "INCHES", "FEET", "YARDS" / "MILLIMETERS", "CENTIMETERS", "METERS".
std::string_view unitName(AmericanUnit unit);
std::string_view unitName(MetricUnit unit);

struct LengthConversion : PressResult {
    std::optional<std::string> length;     // the length that was converted, as echoed
    std::optional<std::string> converted;  // the converted length
};

LengthConversion americanToMetric(std::string_view length, AmericanUnits from, MetricUnits to);
LengthConversion metricToAmerican(std::string_view length, MetricUnits from, AmericanUnits to);

struct DistanceConversion : PressResult {
    std::optional<std::string> distance;
};

DistanceConversion milesToKilometers(std::string_view miles);
DistanceConversion kilometersToMiles(std::string_view kilometers);

// ---- Area, volume and capacity ----------------------------------------------

struct CircleProperties : PressResult {
    std::optional<std::string> diameter;
    std::optional<std::string> area;
    std::optional<std::string> circumference;
};

CircleProperties circleProperties(std::string_view diameter, std::string_view area, std::string_view circumference);

struct BoxVolume : PressResult {
    std::optional<std::string> cubicInches;
    std::optional<std::string> gallons;
};

BoxVolume boxVolume(std::string_view width, std::string_view height, std::string_view depth);

struct DrumCapacity : PressResult {
    std::optional<std::string> cubicInches;
    std::optional<std::string> gallons;
};

DrumCapacity drumCapacity(std::string_view diameter, std::string_view height);

// ---- Decimal degrees ----------------------------------------------------------

struct DegreesMinutesSeconds : PressResult {
    std::optional<std::string> degrees;
    std::optional<std::string> minutes;
    std::optional<std::string> seconds;
};

DegreesMinutesSeconds decimalToDegrees(std::string_view angle);

}  // namespace kobrix
