#include "calc/units.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "common/numbers.h"
#include "common/result.h"

namespace kobrix {

namespace {

constexpr std::string_view kSelectUnits =
    "YOU MUST SELECT THE UNITS THAT YOU WISH TO CONVERT TO AND FROM IN THE OPTION BOXES.";
constexpr std::string_view kEnterValueFirst = "YOU MUST ENTER A VALUE FIRST";
constexpr std::string_view kEnterOneValue = "YOU MUST ENTER A VALUE IN ONE OF THE FIELDS";
constexpr std::string_view kEnterEachValue = "YOU MUST ENTER A VALUE IN EACH FIELD";
constexpr std::string_view kEnterAngle = "YOU MUST ENTER A VALUE TO CONVERT";

// The factors as the shop uses them: rounded trade figures, not exact
// definitions (a metre is taken as 39.37 inches, 3.28 feet, 1.094 yards).
constexpr double kMillimetersPerInch = 25.4;
constexpr double kCentimetersPerInch = 2.54;
constexpr double kInchesPerMeter = 39.37;
constexpr double kFeetPerMeter = 3.28;
constexpr double kYardsPerMeter = 1.094;
constexpr std::int64_t kInchesPerFoot = 12;
constexpr std::int64_t kInchesPerYard = 36;
constexpr double kKilometersPerMile = 1.609;
constexpr double kMilesPerKilometer = 0.621;

constexpr double kPi = 3.14159;
constexpr double kOneOverPi = 0.31831;
constexpr double kOneOverFourPi = 0.07958;
// One US gallon is 231 cubic inches.
constexpr double kGallonsPerCubicInch = 0.004329;
constexpr double kPiOverFour = 0.7854;
constexpr double kPiOverFourPerGallon = 0.0034;

template <class T>
T failed(Failure failure) {
    T out;
    out.messages.push_back(failure.message);
    return out;
}

template <class T>
T orFailure(Result<T> result) {
    if (!result) return failed<T>(result.failure());
    return std::move(result).value();
}

// A double result in its shown form; infinities and NaN have none.
Result<std::string> shown(double value) {
    KOBRIX_TRY(const double checked, finite(value));
    return showNumber(checked);
}

bool anySelected(AmericanUnits a, MetricUnits m) {
    return a.inches || a.feet || a.yards || m.millimeters || m.centimeters || m.meters;
}

// The first selected option of a group, in the group's order.
std::optional<AmericanUnit> selected(AmericanUnits u) {
    if (u.inches) return AmericanUnit::Inches;
    if (u.feet) return AmericanUnit::Feet;
    if (u.yards) return AmericanUnit::Yards;
    return std::nullopt;
}
std::optional<MetricUnit> selected(MetricUnits u) {
    if (u.millimeters) return MetricUnit::Millimeters;
    if (u.centimeters) return MetricUnit::Centimeters;
    if (u.meters) return MetricUnit::Meters;
    return std::nullopt;
}

Result<LengthConversion> toMetric(std::string_view text, AmericanUnits fromOptions, MetricUnits toOptions) {
    if (!anySelected(fromOptions, toOptions)) return LengthConversion{{kSelectUnits}, {}, {}};
    const double v = readNumber(text);
    const auto from = selected(fromOptions);
    const auto to = selected(toOptions);
    if (!from || !to) return LengthConversion{};

    double inchBased = 0;
    switch (*to) {
        case MetricUnit::Millimeters:
            inchBased = v * kMillimetersPerInch;
            break;
        case MetricUnit::Centimeters:
            inchBased = v * kCentimetersPerInch;
            break;
        case MetricUnit::Meters:
            inchBased = v / kInchesPerMeter;
            break;
    }
    // The per-inch figure is stored to four decimals before it is scaled up
    // to feet or yards, so those results are whole multiples of 12 or 36
    // ten-thousandths.
    KOBRIX_TRY(const Fixed r, toFixed(inchBased));
    std::int64_t inches = 1;
    if (*from == AmericanUnit::Feet) inches = kInchesPerFoot;
    if (*from == AmericanUnit::Yards) inches = kInchesPerYard;
    KOBRIX_TRY(const Fixed converted, (r * inches));
    return LengthConversion{{}, showNumber(v), converted.text()};
}

Result<LengthConversion> toAmerican(std::string_view text, MetricUnits fromOptions, AmericanUnits toOptions) {
    if (!anySelected(toOptions, fromOptions)) return LengthConversion{{kSelectUnits}, {}, {}};
    // The entry is stored to four decimals first; the conversion works from
    // that stored value, which is also what the echo shows.
    KOBRIX_TRY(const Fixed m, toFixed(readNumber(text)));
    const auto from = selected(fromOptions);
    const auto to = selected(toOptions);
    if (!from || !to) return LengthConversion{};

    const double x = m.toDouble();
    double american = 0;
    if (*from == MetricUnit::Meters) {
        switch (*to) {
            case AmericanUnit::Inches:
                american = x * kInchesPerMeter;
                break;
            case AmericanUnit::Feet:
                american = x * kFeetPerMeter;
                break;
            case AmericanUnit::Yards:
                american = x * kYardsPerMeter;
                break;
        }
    } else {
        // Through inches, then on to feet or yards, left to right and rounded once.
        american = x / (*from == MetricUnit::Millimeters ? kMillimetersPerInch : kCentimetersPerInch);
        if (*to == AmericanUnit::Feet) american = american / static_cast<double>(kInchesPerFoot);
        if (*to == AmericanUnit::Yards) american = american / static_cast<double>(kInchesPerYard);
    }
    KOBRIX_TRY(const Fixed converted, toFixed(american));
    return LengthConversion{{}, m.text(), converted.text()};
}

Result<DistanceConversion> convertDistance(std::string_view text, double factor) {
    if (isEmpty(text)) return DistanceConversion{{kEnterValueFirst}, {}};
    KOBRIX_TRY(const Fixed distance, toFixed(readNumber(text) * factor));
    return DistanceConversion{{}, distance.text()};
}

Result<CircleProperties> solveCircle(std::string_view diameterText, std::string_view areaText,
                                     std::string_view circumferenceText) {
    if (isEmpty(diameterText) && isEmpty(areaText) && isEmpty(circumferenceText)) {
        return CircleProperties{{kEnterOneValue}, {}, {}, {}};
    }
    const double d = readNumber(diameterText);
    const double a = readNumber(areaText);
    const double c = readNumber(circumferenceText);
    CircleProperties out;
    if (d > 0) {
        const double radius = d / 2;
        KOBRIX_TRY(out.area, shown(kPi * (radius * radius)));
        KOBRIX_TRY(out.circumference, shown(d * kPi));
    } else if (a > 0) {
        KOBRIX_TRY(std::string diameter, shown(std::pow(a / kPi, 0.5) * 2));
        // The circumference comes from the diameter as written, with its
        // 15 digits, not from the unrounded root.
        KOBRIX_TRY(const double written, strictNumber(diameter));
        KOBRIX_TRY(out.circumference, shown(written * kPi));
        out.diameter = std::move(diameter);
    } else if (c > 0) {
        KOBRIX_TRY(out.diameter, shown(c * kOneOverPi));
        KOBRIX_TRY(out.area, shown(c * c * kOneOverFourPi));
    }
    return out;
}

Result<BoxVolume> solveBox(std::string_view width, std::string_view height, std::string_view depth) {
    if (isEmpty(width) || isEmpty(height) || isEmpty(depth)) return BoxVolume{{kEnterEachValue}, {}, {}};
    const double w = readNumber(width);
    const double h = readNumber(height);
    const double d = readNumber(depth);
    KOBRIX_TRY(std::string cubicInches, shown(w * h * d));
    KOBRIX_TRY(std::string gallons, shown(w * h * d * kGallonsPerCubicInch));
    return BoxVolume{{}, std::move(cubicInches), std::move(gallons)};
}

Result<DrumCapacity> solveDrum(std::string_view diameter, std::string_view height) {
    if (isEmpty(height) || isEmpty(diameter)) return DrumCapacity{{kEnterEachValue}, {}, {}};
    const double d = readNumber(diameter);
    const double h = readNumber(height);
    const double heightTimesSquare = h * (d * d);
    KOBRIX_TRY(std::string cubicInches, shown(kPiOverFour * heightTimesSquare));
    KOBRIX_TRY(std::string gallons, shown(kPiOverFourPerGallon * heightTimesSquare));
    return DrumCapacity{{}, std::move(cubicInches), std::move(gallons)};
}

Result<DegreesMinutesSeconds> splitDegrees(std::string_view text) {
    DegreesMinutesSeconds out;
    if (isEmpty(text)) out.messages.push_back(kEnterAngle);
    const double a = readNumber(text);
    // Whole degrees round toward minus infinity, so a negative angle counts
    // its minutes and seconds upward from the degree below it.
    KOBRIX_TRY(const std::int32_t nearest, intDivide(a, 1));
    double g = nearest;
    if (g > a) g = g - 1;
    if (!out.messages.empty()) return out;

    out.degrees = showNumber(g);
    const double m = (a - g) * 60;
    KOBRIX_TRY(const std::int32_t nearestMinute, intDivide(m, 1));
    out.minutes = showNumber(static_cast<double>(nearestMinute));
    if (nearestMinute > m) {
        KOBRIX_TRY(const double written, strictNumber(out.minutes));
        out.minutes = showNumber(written - 1);
    }
    // Seconds are rounded on their own and never carried: 59.99 seconds
    // show 0 while the minutes stay as they were.
    KOBRIX_TRY(const std::int32_t seconds, intRemainder(m * 60, 60));
    out.seconds = showNumber(static_cast<double>(seconds));
    return out;
}

}  // namespace

std::string_view unitName(AmericanUnit unit) {
    switch (unit) {
        case AmericanUnit::Inches:
            return "INCHES";
        case AmericanUnit::Feet:
            return "FEET";
        case AmericanUnit::Yards:
            return "YARDS";
    }
    return {};
}

std::string_view unitName(MetricUnit unit) {
    switch (unit) {
        case MetricUnit::Millimeters:
            return "MILLIMETERS";
        case MetricUnit::Centimeters:
            return "CENTIMETERS";
        case MetricUnit::Meters:
            return "METERS";
    }
    return {};
}

LengthConversion americanToMetric(std::string_view length, AmericanUnits from, MetricUnits to) {
    return orFailure(toMetric(length, from, to));
}

LengthConversion metricToAmerican(std::string_view length, MetricUnits from, AmericanUnits to) {
    return orFailure(toAmerican(length, from, to));
}

DistanceConversion milesToKilometers(std::string_view miles) {
    return orFailure(convertDistance(miles, kKilometersPerMile));
}

DistanceConversion kilometersToMiles(std::string_view kilometers) {
    return orFailure(convertDistance(kilometers, kMilesPerKilometer));
}

CircleProperties circleProperties(std::string_view diameter, std::string_view area, std::string_view circumference) {
    return orFailure(solveCircle(diameter, area, circumference));
}

BoxVolume boxVolume(std::string_view width, std::string_view height, std::string_view depth) {
    return orFailure(solveBox(width, height, depth));
}

DrumCapacity drumCapacity(std::string_view diameter, std::string_view height) {
    return orFailure(solveDrum(diameter, height));
}

DegreesMinutesSeconds decimalToDegrees(std::string_view angle) { return orFailure(splitDegrees(angle)); }

}  // namespace kobrix
