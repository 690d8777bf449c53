#pragma once

// Units and capacity: length conversion both ways, miles and kilometres,
// circle, box and drum sizes, and decimal degrees split into degrees,
// minutes and seconds.
//
// Every press takes what its screen's handler reads and returns what the
// handler shows (calc/press.h): the messages, then the result texts ready to
// write. Whenever `messages` is not empty the handler writes nothing.
//
// Inputs, by screen:
//   AMERICAN TO METRIC
//     americanToMetric(length, from, to): length = the length field (Text1);
//       from = the INCHES/FEET/YARDS options (Option1..3), to = the
//       MILLIMETERS/CENTIMETERS/METERS options (Option4..6), as their values.
//       Result: length = the echo (Label4), converted = the metric length (Label2).
//     milesToKilometers(miles): the miles field (Text2); result to Label9.
//   METRIC TO AMERICAN
//     metricToAmerican(length, from, to): length = the length field (Text1);
//       from = MILLIMETERS/CENTIMETERS/METERS (Option1..3), to =
//       INCHES/FEET/YARDS (Option4..6). Result: length = the echo (Label2),
//       converted = the American length (Label4).
//     kilometersToMiles(kilometers): the kilometres field (Text2); result to Label8.
//   Both: unitName(...) is the caption an option's handler gives the unit
//     name label when that option becomes selected (and only then).
//   CONVERTER
//     circleProperties(diameter, area, circumference): the three circle fields (Text1,
//       Text2, Text3); each result goes back into the field of that name.
//     boxVolume(width, height, depth): Text4, Text5, Text6; results to Label10, Label12.
//     drumCapacity(diameter, height): Text8, Text7; results to Label20, Label21.
//   DECIMAL TO DEGREES
//     decimalToDegrees(angle): the decimal degrees field (Text1);
//       results to Label1, Label2, Label3.

#include <optional>
#include <string>
#include <string_view>

#include "calc/press.h"

namespace kobrix {

// ---- Length conversion ----------------------------------------------------

enum class AmericanUnit { Inches, Feet, Yards };
enum class MetricUnit { Millimeters, Centimeters, Meters };

// The selected state of one option group, option by option.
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
