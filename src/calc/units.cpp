/*
 * Turns typed lengths, distances, circle and container sizes and angles into ready display texts.
 * The public conversions hold no arithmetic: each passes its texts to a worker in the unnamed
 * namespace, which returns either a filled result or a Failure, and pressOf makes that into what
 * the press shows. Workers read their input with readNumber, where empty or unreadable text counts
 * as 0, so a worker that must refuse an empty field tests isEmpty before reading. Length and
 * distance results go through Fixed and its four decimals, while circle, box and drum results go
 * through shown. Nothing is kept between presses.
 */
#include "calc/units.h"

#include <cmath>
#include <utility>

#include "calc/degrees.h"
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

// The exact definitions: 1 inch = 25.4 mm, 1 foot = 0.3048 m, 1 yard =
// 0.9144 m, 1 mile = 1.609344 km. Factors rounded to three or four figures
// showed in the fourth decimal (25 m came out 82 ft instead of 82.021).
constexpr double kMillimetersPerInch = 25.4;
// The centimetre and metre factors are the same 25.4 mm at other scales, so the three have to
// agree.
constexpr double kCentimetersPerInch = 2.54;
constexpr double kMetersPerInch = 0.0254;
constexpr double kMetersPerFoot = 0.3048;
constexpr double kMetersPerYard = 0.9144;
constexpr double kInchesPerFoot = 12;
constexpr double kInchesPerYard = 36;
constexpr double kKilometersPerMile = 1.609344;

// One US gallon is 231 cubic inches.
constexpr double kGallonsPerCubicInch = 0.004329;
constexpr double kPiOverFour = 0.7854;
// This is the product of the two factors above, 0.7854 * 0.004329 = 0.0034 when rounded, so a
// change to either of them has to be carried over here.
constexpr double kPiOverFourPerGallon = 0.0034;

// True as soon as one option on either side is set. It rules out only a press with no unit at all;
// a unit missing on one side is handled by the callers after this test.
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

// An empty length is not refused here: it reads 0 and converts to 0. The units are tested first,
// so their message comes before any failure of the number.
Result<LengthConversion> toMetric(std::string_view text, AmericanUnits fromOptions, MetricUnits toOptions) {
    if (!anySelected(fromOptions, toOptions)) return Failure{kSelectUnits};
    const double v = readNumber(text);
    const auto from = selected(fromOptions);
    const auto to = selected(toOptions);
    // With a unit chosen on one side only, the press ends with no texts and no message.
    if (!from || !to) return LengthConversion{};

    // Feet and yards become inches first and the whole product is rounded
    // once, so no rounding is multiplied up by 12 or 36.
    double inches = v;
    if (*from == AmericanUnit::Feet) inches = v * kInchesPerFoot;
    // For example, 2 yards become 72 inches, and 72 * 0.0254 gives 1.8288 metres.
    if (*from == AmericanUnit::Yards) inches = v * kInchesPerYard;
    double metric = 0;
    switch (*to) {
        case MetricUnit::Millimeters:
            metric = inches * kMillimetersPerInch;
            break;
        case MetricUnit::Centimeters:
            metric = inches * kCentimetersPerInch;
            break;
        case MetricUnit::Meters:
            metric = inches * kMetersPerInch;
            break;
    }
    KOBRIX_TRY(const Fixed converted, toFixed(metric));
    // The echo is the number as read, not cut to four decimals; only the converted length is
    // rounded.
    return LengthConversion{{}, showNumber(v), converted.text()};
}

// The reverse of toMetric, but rounded twice: once on entry and once on the result. An entry of
// 0.00004 is therefore stored as 0 and converts to 0.
Result<LengthConversion> toAmerican(std::string_view text, MetricUnits fromOptions, AmericanUnits toOptions) {
    if (!anySelected(toOptions, fromOptions)) return Failure{kSelectUnits};
    // The entry is stored to four decimals first; the conversion works from
    // that stored value, which is also what the echo shows.
    KOBRIX_TRY(const Fixed m, toFixed(readNumber(text)));
    const auto from = selected(fromOptions);
    const auto to = selected(toOptions);
    // This test comes after the entry is stored, so an entry that Fixed cannot hold gives its
    // message even when one side has no unit.
    if (!from || !to) return LengthConversion{};

    const double x = m.toDouble();
    double american = 0;
    // Metres are divided directly by the metre size of the target unit and do not pass through
    // inches.
    if (*from == MetricUnit::Meters) {
        switch (*to) {
            case AmericanUnit::Inches:
                american = x / kMetersPerInch;
                break;
            case AmericanUnit::Feet:
                american = x / kMetersPerFoot;
                break;
            case AmericanUnit::Yards:
                american = x / kMetersPerYard;
                break;
        }
    } else {
        // Through inches, then on to feet or yards, left to right and rounded once.
        american = x / (*from == MetricUnit::Millimeters ? kMillimetersPerInch : kCentimetersPerInch);
        if (*to == AmericanUnit::Feet) american = american / kInchesPerFoot;
        // For example, 1000 mm / 25.4 / 12 gives 3.2808 feet.
        if (*to == AmericanUnit::Yards) american = american / kInchesPerYard;
    }
    KOBRIX_TRY(const Fixed converted, toFixed(american));
    return LengthConversion{{}, m.text(), converted.text()};
}

// Kilometres are miles times the mile; miles are kilometres over it.
enum class Distance { ToKilometers, ToMiles };

// Only empty text is refused; a typed 0 is converted like other numbers. One factor serves both
// directions: 5 miles give 8.0467 km, and 10 km give 6.2137 miles.
Result<DistanceConversion> convertDistance(std::string_view text, Distance direction) {
    if (isEmpty(text)) return Failure{kEnterValueFirst};
    const double v = readNumber(text);
    const double converted = direction == Distance::ToKilometers ? v * kKilometersPerMile : v / kKilometersPerMile;
    KOBRIX_TRY(const Fixed distance, toFixed(converted));
    return DistanceConversion{{}, distance.text()};
}

// The first value above zero decides, in the order diameter, area, circumference, and the others
// are ignored even if they disagree. Only the two derived values are set; the one worked from
// stays unset. If something was typed but nothing reads above zero, the result has no texts and no
// message.
Result<CircleProperties> solveCircle(std::string_view diameterText, std::string_view areaText,
                                     std::string_view circumferenceText) {
    if (isEmpty(diameterText) && isEmpty(areaText) && isEmpty(circumferenceText)) {
        return Failure{kEnterOneValue};
    }
    const double d = readNumber(diameterText);
    const double a = readNumber(areaText);
    const double c = readNumber(circumferenceText);
    CircleProperties out;
    if (d > 0) {
        const double radius = d / 2;
        KOBRIX_TRY(out.area, shown(kPi * (radius * radius)));
        // If this second text fails, the Failure replaces the whole result, so the area already
        // set is not shown alone.
        KOBRIX_TRY(out.circumference, shown(d * kPi));
    } else if (a > 0) {
        KOBRIX_TRY(std::string diameter, shown(std::pow(a / kPi, 0.5) * 2));
        // The circumference comes from the diameter as written, with its
        // 15 digits, not from the unrounded root.
        KOBRIX_TRY(const double written, strictNumber(diameter));
        KOBRIX_TRY(out.circumference, shown(written * kPi));
        // The move empties the local string, so it has to come after strictNumber has read it.
        out.diameter = std::move(diameter);
    } else if (c > 0) {
        // With the same pi both ways, so that a circle typed by its
        // circumference gives the diameter and area it was worked from.
        KOBRIX_TRY(out.diameter, shown(c / kPi));
        // This is pi * (d / 2)^2 with d = c / pi put in, worked from the typed circumference and
        // not from the diameter text.
        KOBRIX_TRY(out.area, shown(c * c / (4 * kPi)));
    }
    return out;
}

// A typed 0 passes, since only emptiness is tested, and gives a volume of 0.
Result<BoxVolume> solveBox(std::string_view width, std::string_view height, std::string_view depth) {
    if (isEmpty(width) || isEmpty(height) || isEmpty(depth)) return Failure{kEnterEachValue};
    const double w = readNumber(width);
    const double h = readNumber(height);
    const double d = readNumber(depth);
    KOBRIX_TRY(std::string cubicInches, shown(w * h * d));
    // Worked from the unrounded product, not from the cubic inches text. A box of 11 by 7 by 3
    // holds 231 cubic inches and shows 0.999999 gallons.
    KOBRIX_TRY(std::string gallons, shown(w * h * d * kGallonsPerCubicInch));
    return BoxVolume{{}, std::move(cubicInches), std::move(gallons)};
}

Result<DrumCapacity> solveDrum(std::string_view diameter, std::string_view height) {
    if (isEmpty(height) || isEmpty(diameter)) return Failure{kEnterEachValue};
    const double d = readNumber(diameter);
    const double h = readNumber(height);
    // Shared by both results so that they differ only in their factor. A diameter and height of 10
    // give 1000, hence 785.4 cubic inches and 3.4 gallons.
    const double heightTimesSquare = h * (d * d);
    KOBRIX_TRY(std::string cubicInches, shown(kPiOverFour * heightTimesSquare));
    KOBRIX_TRY(std::string gallons, shown(kPiOverFourPerGallon * heightTimesSquare));
    return DrumCapacity{{}, std::move(cubicInches), std::move(gallons)};
}

Result<DegreesMinutesSeconds> degreesOf(std::string_view text) {
    if (isEmpty(text)) return Failure{kEnterAngle};
    // The split into degrees, minutes and seconds is done by splitDegrees; its failure becomes the
    // failure of this press.
    KOBRIX_TRY(DegreesMinutesSecondsTexts split, splitDegrees(readNumber(text)));
    return DegreesMinutesSeconds{{}, std::move(split.degrees), std::move(split.minutes), std::move(split.seconds)};
}

}  // namespace

// The names are string literals, so the returned view stays valid. The switch has no default,
// which lets a compiler warn when a new unit lacks a name; a value outside the enum gives an empty
// view.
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
    return pressOf(toMetric(length, from, to));
}

LengthConversion metricToAmerican(std::string_view length, MetricUnits from, AmericanUnits to) {
    return pressOf(toAmerican(length, from, to));
}

DistanceConversion milesToKilometers(std::string_view miles) {
    return pressOf(convertDistance(miles, Distance::ToKilometers));
}

DistanceConversion kilometersToMiles(std::string_view kilometers) {
    return pressOf(convertDistance(kilometers, Distance::ToMiles));
}

CircleProperties circleProperties(std::string_view diameter, std::string_view area, std::string_view circumference) {
    return pressOf(solveCircle(diameter, area, circumference));
}

BoxVolume boxVolume(std::string_view width, std::string_view height, std::string_view depth) {
    return pressOf(solveBox(width, height, depth));
}

DrumCapacity drumCapacity(std::string_view diameter, std::string_view height) {
    return pressOf(solveDrum(diameter, height));
}

DegreesMinutesSeconds decimalToDegrees(std::string_view angle) { return pressOf(degreesOf(angle)); }

}  // namespace kobrix
