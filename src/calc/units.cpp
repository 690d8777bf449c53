/*
 * Converts lengths, distances and decimal degrees, and works out circles, boxes and drums, each
 * from typed text. A public function makes a fresh Working and passes it to a solver, which titles
 * it, tests the entries, reads them leniently, and adds each formula with its numbers and each
 * shown text. The solver gives back a Result holding either the display texts or a Failure with a
 * message, and pressOf joins that with the Working into the returned struct. The functions ending
 * in Formulas fill a Working with the rules alone and convert nothing. No state is kept between
 * calls.
 */
#include "calc/units.h"

#include <cmath>
#include <utility>

#include "calc/degrees.h"
#include "calc/formulas.h"
#include "common/numbers.h"
#include "common/result.h"

namespace kobrix {

namespace {

// Shown by both length converters, and only when neither option group has a selection; a choice on
// one side alone gives a note instead.
constexpr std::string_view kSelectUnits =
    "YOU MUST SELECT THE UNITS THAT YOU WISH TO CONVERT TO AND FROM IN THE OPTION BOXES.";
constexpr std::string_view kEnterValueFirst = "YOU MUST ENTER A VALUE FIRST";
constexpr std::string_view kEnterOneValue = "YOU MUST ENTER A VALUE IN ONE OF THE FIELDS";
// Shared by the box and the drum, which need all their fields; the circle needs just one and uses
// kEnterOneValue.
constexpr std::string_view kEnterEachValue = "YOU MUST ENTER A VALUE IN EACH FIELD";
constexpr std::string_view kEnterAngle = "YOU MUST ENTER A VALUE TO CONVERT";

// The exact definitions: 1 inch = 25.4 mm, 1 foot = 0.3048 m, 1 yard =
// 0.9144 m, 1 mile = 1.609344 km. Factors rounded to three or four figures
// showed in the fourth decimal (25 m came out 82 ft instead of 82.021).
constexpr double kMillimetersPerInch = 25.4;
constexpr double kCentimetersPerInch = 2.54;
// The three metric factors are the same inch in different units, so they must stay a factor of 10
// and 100 apart; otherwise a length would change with the metric unit chosen.
constexpr double kMetersPerInch = 0.0254;
constexpr double kMetersPerFoot = 0.3048;
constexpr double kMetersPerYard = 0.9144;
// Used both ways: toMetric multiplies by it to reach inches, toAmerican divides by it to leave
// them.
constexpr double kInchesPerFoot = 12;
constexpr double kInchesPerYard = 36;
constexpr double kKilometersPerMile = 1.609344;

// One US gallon is 231 cubic inches.
constexpr double kGallonsPerCubicInch = 0.004329;
// Pi / 4 turns height times diameter squared into a cylinder's volume, since the radius squared is
// a quarter of the diameter squared.
constexpr double kPiOverFour = 0.7854;
// Pi / 4 and the gallon factor in one number, so the drum's gallons do not pass through
// kGallonsPerCubicInch or the cubic inches shown.
constexpr double kPiOverFourPerGallon = 0.0034;

// True when at least one option is set on either side, so it does not prove that a conversion can
// run; callers must still test both selected() results. The American group comes first whatever
// the direction of the conversion.
bool anySelected(AmericanUnits a, MetricUnits m) {
    return a.inches || a.feet || a.yards || m.millimeters || m.centimeters || m.meters;
}

// The first selected option of a group, in the group's order.
std::optional<AmericanUnit> selected(AmericanUnits u) {
    // The order of the tests decides when several flags are set: with inches and yards both on,
    // inches wins. No flag gives nullopt, which the converters take as a side left unchosen.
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

// A Formula pairs the symbol of the result with the text of the rule. The text is not evaluated:
// the solvers compute with the constants above, so a changed factor has to be changed in both
// places, and in the notes that quote it.
constexpr Formula kFeetToInches{"IN", "FT x 12"};
constexpr Formula kYardsToInches{"IN", "YD x 36"};
constexpr Formula kInchesToMm{"MM", "IN x 25.4"};
constexpr Formula kInchesToCm{"CM", "IN x 2.54"};
constexpr Formula kInchesToM{"M", "IN x 0.0254"};
constexpr Formula kMToInches{"IN", "M / 0.0254"};
constexpr Formula kMToFeet{"FT", "M / 0.3048"};
constexpr Formula kMToYards{"YD", "M / 0.9144"};
constexpr Formula kMmToInches{"IN", "MM / 25.4"};
constexpr Formula kCmToInches{"IN", "CM / 2.54"};
constexpr Formula kInchesToFeet{"FT", "IN / 12"};
constexpr Formula kInchesToYards{"YD", "IN / 36"};
constexpr std::string_view kLengthDefinitions =
    "1 inch = 25.4 mm, 1 foot = 0.3048 m and 1 yard = 0.9144 m exactly, as the inch, foot and yard are defined";

// These symbols have to match the ones inside the Formula texts, because the solvers use them to
// name the values put into a rule. The last unit is the fallthrough, so a new enumerator would
// come out as YD here, or as M in the overload below.
std::string_view symbolOf(AmericanUnit unit) {
    return unit == AmericanUnit::Inches ? "IN" : unit == AmericanUnit::Feet ? "FT" : "YD";
}
std::string_view symbolOf(MetricUnit unit) {
    return unit == MetricUnit::Millimeters ? "MM" : unit == MetricUnit::Centimeters ? "CM" : "M";
}

// The reason recorded in the working; the user's message for the same case is kSelectUnits.
constexpr std::string_view kNoUnitsCheck = "no unit is chosen on either side";
constexpr std::string_view kOneSideOnly =
    "a unit is chosen on one side only, so nothing is converted and nothing changes";

// Every length goes through inches, so three American and three metric units need five formulas
// instead of nine. Unlike toAmerican, it computes from the number as read, without storing it to
// four decimals first. An empty text is not refused here; it goes to readNumber like any other.
Result<LengthConversion> toMetric(Working& w, std::string_view text, AmericanUnits fromOptions, MetricUnits toOptions) {
    w.title("TO METRIC");
    if (!anySelected(fromOptions, toOptions)) {
        w.failed(kNoUnitsCheck, kSelectUnits);
        return Failure{kSelectUnits};
    }
    const double v = readNumber(text);
    const auto from = selected(fromOptions);
    const auto to = selected(toOptions);
    // One side alone is not a failure: the result comes back with no texts and no message, just
    // the note.
    if (!from || !to) {
        w.note(kOneSideOnly);
        return LengthConversion{};
    }
    w.read(symbolOf(*from), "the length", text, v);

    // Feet and yards become inches first and the whole product is rounded
    // once, so no rounding is multiplied up by 12 or 36.
    double inches = v;
    // Example: 2 yards is 2 x 36 = 72 inches, and 72 x 0.0254 gives 1.8288 metres. When the unit
    // is already inches neither line applies and no extra step enters the working.
    if (*from == AmericanUnit::Feet) inches = w.apply(kFeetToInches, {{"FT", v}}, v * kInchesPerFoot);
    if (*from == AmericanUnit::Yards) inches = w.apply(kYardsToInches, {{"YD", v}}, v * kInchesPerYard);
    // A starting value is needed because the switch assigns the real one; each MetricUnit has a
    // case that replaces it.
    Result<Fixed> converted = Fixed();
    switch (*to) {
        case MetricUnit::Millimeters:
            converted = w.applyKept(kInchesToMm, {{"IN", inches}}, inches * kMillimetersPerInch);
            break;
        case MetricUnit::Centimeters:
            converted = w.applyKept(kInchesToCm, {{"IN", inches}}, inches * kCentimetersPerInch);
            break;
        case MetricUnit::Meters:
            converted = w.applyKept(kInchesToM, {{"IN", inches}}, inches * kMetersPerInch);
            break;
    }
    // Tested by hand because the value was assigned inside the switch. It must come before
    // converted-> is used, as a failed Result holds no Fixed to read.
    if (!converted) return converted.failure();
    w.note(kLengthDefinitions);
    LengthConversion out;
    // The echo is the number as it was read, formatted again, so it can differ from the characters
    // typed.
    out.length = w.shows(unitName(*from), showNumber(v));
    out.converted = w.shows(unitName(*to), converted->text());
    return out;
}

// Metres divide straight into the wanted unit, while millimetres and centimetres go through
// inches. The text is read and stored before the two sides are checked, the reverse of toMetric.
Result<LengthConversion> toAmerican(Working& w, std::string_view text, MetricUnits fromOptions,
                                    AmericanUnits toOptions) {
    w.title("TO AMERICAN");
    if (!anySelected(toOptions, fromOptions)) {
        w.failed(kNoUnitsCheck, kSelectUnits);
        return Failure{kSelectUnits};
    }
    // The entry is stored to four decimals first; the conversion works from
    // that stored value, which is also what the echo shows.
    const double typed = readNumber(text);
    w.read("LENGTH", "the length", text, typed);
    // A length that cannot be stored ends the press here, even if only one side has a unit chosen.
    // Digits beyond the fourth decimal are gone from this point: 0.00002 m is stored as 0 and
    // converts to 0.
    KOBRIX_TRY(const Fixed m, w.kept(typed));
    const auto from = selected(fromOptions);
    const auto to = selected(toOptions);
    if (!from || !to) {
        w.note(kOneSideOnly);
        return LengthConversion{};
    }

    // Taken from the stored value, not from typed, so that the result agrees with the length
    // echoed at the end.
    const double x = m.toDouble();
    const std::string_view symbol = symbolOf(*from);
    Result<Fixed> converted = Fixed();
    if (*from == MetricUnit::Meters) {
        switch (*to) {
            case AmericanUnit::Inches:
                converted = w.applyKept(kMToInches, {{"M", x}}, x / kMetersPerInch);
                break;
            case AmericanUnit::Feet:
                converted = w.applyKept(kMToFeet, {{"M", x}}, x / kMetersPerFoot);
                break;
            case AmericanUnit::Yards:
                converted = w.applyKept(kMToYards, {{"M", x}}, x / kMetersPerYard);
                break;
        }
    } else {
        // Through inches, then on to feet or yards, left to right and rounded once.
        const bool mm = *from == MetricUnit::Millimeters;
        // Held unrounded for the second division. Example: 914.4 mm / 25.4 = 36 inches, and 36 /
        // 36 = 1 yard.
        double american = x / (mm ? kMillimetersPerInch : kCentimetersPerInch);
        if (*to == AmericanUnit::Inches) {
            converted = w.applyKept(mm ? kMmToInches : kCmToInches, {{symbol, x}}, american);
        } else {
            // Called for its entry in the working; the returned number is not needed, since
            // american already holds it. It uses apply and not applyKept because rounding to four
            // decimals belongs to the last step alone.
            w.apply(mm ? kMmToInches : kCmToInches, {{symbol, x}}, american);
            if (*to == AmericanUnit::Feet) {
                converted = w.applyKept(kInchesToFeet, {{"IN", american}}, american / kInchesPerFoot);
            } else {
                converted = w.applyKept(kInchesToYards, {{"IN", american}}, american / kInchesPerYard);
            }
        }
    }
    if (!converted) return converted.failure();
    w.note(kLengthDefinitions);
    LengthConversion out;
    // Shows the stored length, where toMetric shows the number as read.
    out.length = w.shows(unitName(*from), m.text());
    out.converted = w.shows(unitName(*to), converted->text());
    return out;
}

// Kilometres are miles times the mile; miles are kilometres over it.
enum class Distance { ToKilometers, ToMiles };
// Both texts and the note in convertDistance quote kKilometersPerMile and have to change with it.
constexpr Formula kToKilometers{"KM", "MI x 1.609344"};
constexpr Formula kToMiles{"MI", "KM / 1.609344"};

// One body serves both directions, with toKm choosing the labels, the formula and whether to
// multiply or divide. An empty entry is refused here, which the length converters do not do.
// Example: 5 miles x 1.609344 = 8.04672, kept to four decimals as the distance shown.
Result<DistanceConversion> convertDistance(Working& w, std::string_view text, Distance direction) {
    const bool toKm = direction == Distance::ToKilometers;
    w.title(toKm ? "MILES TO KILOMETERS" : "KILOMETERS TO MILES");
    if (isEmpty(text)) {
        w.failed(toKm ? "the number of miles is empty" : "the number of kilometers is empty", kEnterValueFirst);
        return Failure{kEnterValueFirst};
    }
    const double v = readNumber(text);
    w.read(toKm ? "MI" : "KM", toKm ? "ENTER NUMBER OF MILES" : "ENTER NUMBER OF KILOMETERS", text, v);
    KOBRIX_TRY(const Fixed distance, toKm ? w.applyKept(kToKilometers, {{"MI", v}}, v * kKilometersPerMile)
                                          : w.applyKept(kToMiles, {{"KM", v}}, v / kKilometersPerMile));
    w.note("a mile is 1.609344 km exactly, as the international mile is defined");
    DistanceConversion out;
    out.distance = w.shows(toKm ? "KILOMETERS" : "MILES", distance.text());
    return out;
}

// The circle uses three routes: radius, area and circumference from the diameter; the diameter
// from the area; or diameter and area from the circumference. The last area rule is pi x R x R
// with R = C / (2 x pi) put in.
constexpr Formula kRadius{"R", "D / 2"};
constexpr Formula kCircleArea{"A", "pi x (R x R)"};
constexpr Formula kCircumference{"C", "D x pi"};
constexpr Formula kDiameterFromArea{"D", "(A / pi) ^ 0.5 x 2"};
constexpr Formula kDiameterFromCircumference{"D", "C / pi"};
constexpr Formula kAreaFromCircumference{"A", "C x C / (4 x pi)"};

// Works from the first size above 0, in the order diameter, area, circumference, and ignores the
// others even when they disagree. Only the two computed sizes are set, so the one worked from
// stays out of the result. Three empty fields fail, but fields holding just zero or negative
// numbers give a note and no message.
Result<CircleProperties> solveCircle(Working& w, std::string_view diameterText, std::string_view areaText,
                                     std::string_view circumferenceText) {
    w.title("PROPERTIES OF A CIRCLE");
    if (isEmpty(diameterText) && isEmpty(areaText) && isEmpty(circumferenceText)) {
        w.failed("all three fields are empty", kEnterOneValue);
        return Failure{kEnterOneValue};
    }
    const double d = readNumber(diameterText);
    const double a = readNumber(areaText);
    const double c = readNumber(circumferenceText);
    CircleProperties out;
    w.note(kPiTaken);
    // Example: a diameter of 10 gives a radius of 5, an area of about 78.54 and a circumference of
    // about 31.42. A zero or negative diameter falls through to the area.
    if (d > 0) {
        w.read("D", "DIAMETER IN INCHES", diameterText, d);
        const double radius = w.apply(kRadius, {{"D", d}}, d / 2);
        KOBRIX_TRY(std::string area,
                   shown(w.apply(kCircleArea, {{"R", radius}, {"pi", kPi}}, kPi * (radius * radius))));
        KOBRIX_TRY(std::string around, shown(w.apply(kCircumference, {{"D", d}, {"pi", kPi}}, d * kPi)));
        out.area = w.shows("AREA IN SQUARE INCHES", std::move(area));
        out.circumference = w.shows("CIRCUMFERENCE IN INCHES", std::move(around));
    } else if (a > 0) {
        w.note("DIAMETER IN INCHES is not above 0, so the circle is worked from its area");
        w.read("A", "AREA IN SQUARE INCHES", areaText, a);
        // The root is taken of a positive number, which the test a > 0 guarantees. Example: an
        // area of 78.54 gives 78.54 / pi, about 25, whose root 5 doubles to a diameter of about
        // 10.
        KOBRIX_TRY(std::string diameter,
                   shown(w.apply(kDiameterFromArea, {{"A", a}, {"pi", kPi}}, std::pow(a / kPi, 0.5) * 2)));
        // The circumference comes from the diameter as written, with its
        // 15 digits, not from the unrounded root.
        KOBRIX_TRY(const double written, strictNumber(diameter));
        w.note("the circumference is worked from the diameter as it is shown");
        KOBRIX_TRY(std::string around, shown(w.apply(kCircumference, {{"D", written}, {"pi", kPi}}, written * kPi)));
        out.circumference = w.shows("CIRCUMFERENCE IN INCHES", std::move(around));
        // The diameter text is moved away here, so this has to come after strictNumber has read
        // it.
        out.diameter = w.shows("DIAMETER IN INCHES", std::move(diameter));
    } else if (c > 0) {
        // With the same pi both ways, so that a circle typed by its
        // circumference gives the diameter and area it was worked from.
        w.note("neither DIAMETER nor AREA is above 0, so the circle is worked from its circumference");
        w.read("C", "CIRCUMFERENCE IN INCHES", circumferenceText, c);
        // Diameter and area are both worked from the typed circumference; the area does not pass
        // through the diameter text, unlike the branch above.
        KOBRIX_TRY(std::string diameter, shown(w.apply(kDiameterFromCircumference, {{"C", c}, {"pi", kPi}}, c / kPi)));
        KOBRIX_TRY(std::string area,
                   shown(w.apply(kAreaFromCircumference, {{"C", c}, {"pi", kPi}}, c * c / (4 * kPi))));
        out.diameter = w.shows("DIAMETER IN INCHES", std::move(diameter));
        out.area = w.shows("AREA IN SQUARE INCHES", std::move(area));
    } else {
        w.note("no field holds a value above 0, so nothing is worked out and nothing changes");
    }
    return out;
}

constexpr Formula kBoxVolume{"V", "W x H x D"};
constexpr Formula kBoxGallons{"GAL", "W x H x D x 0.004329"};
constexpr Formula kDrumVolume{"V", "0.7854 x (H x (D x D))"};
constexpr Formula kDrumGallons{"GAL", "0.0034 x (H x (D x D))"};

// All three fields must hold something, but their values are not tested for sign or zero. Example:
// 12 x 12 x 12 gives 1728 cubic inches, and 1728 x 0.004329 = 7.480512 gallons.
Result<BoxVolume> solveBox(Working& w, std::string_view width, std::string_view height, std::string_view depth) {
    w.title("VOLUME OF A CUBE");
    if (isEmpty(width) || isEmpty(height) || isEmpty(depth)) {
        w.failed("WIDTH, HEIGHT or DEPTH is empty", kEnterEachValue);
        return Failure{kEnterEachValue};
    }
    const double wide = readNumber(width);
    const double h = readNumber(height);
    const double d = readNumber(depth);
    w.read("W", "WIDTH IN INCHES", width, wide);
    w.read("H", "HEIGHT IN INCHES", height, h);
    w.read("D", "DEPTH IN INCHES", depth, d);
    // A named list, because both formulas are given the same values; its elements live as long as
    // the variable does, so it can be passed twice.
    const std::initializer_list<Put> sizes{{"W", wide}, {"H", h}, {"D", d}};
    KOBRIX_TRY(std::string cubicInches, shown(w.apply(kBoxVolume, sizes, wide * h * d)));
    // Multiplies the sizes again instead of reading back the cubic inches text, so the formatting
    // of that text cannot affect the gallons.
    KOBRIX_TRY(std::string gallons, shown(w.apply(kBoxGallons, sizes, wide * h * d * kGallonsPerCubicInch)));
    w.note("0.004329 gallons to the cubic inch is this program's value of 1 / 231");
    BoxVolume out;
    out.cubicInches = w.shows("VOLUME IN CUBIC INCHES", std::move(cubicInches));
    out.gallons = w.shows("CAPACITY IN GALLONS", std::move(gallons));
    return out;
}

Result<DrumCapacity> solveDrum(Working& w, std::string_view diameter, std::string_view height) {
    w.title("VOLUME OF A DRUM");
    if (isEmpty(height) || isEmpty(diameter)) {
        w.failed("DIAMETER or HEIGHT is empty", kEnterEachValue);
        return Failure{kEnterEachValue};
    }
    const double d = readNumber(diameter);
    const double h = readNumber(height);
    w.read("D", "DIAMETER IN INCHES", diameter, d);
    w.read("H", "HEIGHT IN INCHES", height, h);
    const double heightTimesSquare = h * (d * d);
    KOBRIX_TRY(std::string cubicInches,
               shown(w.apply(kDrumVolume, {{"H", h}, {"D", d}}, kPiOverFour * heightTimesSquare)));
    KOBRIX_TRY(std::string gallons,
               shown(w.apply(kDrumGallons, {{"H", h}, {"D", d}}, kPiOverFourPerGallon * heightTimesSquare)));
    w.note("0.7854 is this program's value of pi / 4, and 0.0034 its value of pi / 4 / 231");
    DrumCapacity out;
    out.cubicInches = w.shows("CAPACITY IN CUBIC INCHES", std::move(cubicInches));
    out.gallons = w.shows("CAPACITY IN GALLONS", std::move(gallons));
    return out;
}

// Checks and reads the entry, then leaves the split to splitDegrees, which also receives the
// Working. Its three texts are moved out one by one, and a failure there ends the press before
// anything is shown.
Result<DegreesMinutesSeconds> degreesOf(Working& w, std::string_view text) {
    w.title("DECIMAL DEGREES TO DEGREES, MINUTES AND SECONDS");
    if (isEmpty(text)) {
        w.failed("the angle is empty", kEnterAngle);
        return Failure{kEnterAngle};
    }
    const double angle = readNumber(text);
    w.read("ANGLE", "ENTER DECIMAL DEGREES HERE", text, angle);
    KOBRIX_TRY(DegreesMinutesSecondsTexts split, splitDegrees(angle, w));
    DegreesMinutesSeconds out;
    out.degrees = w.shows("DEGREES", std::move(split.degrees));
    out.minutes = w.shows("MINUTES", std::move(split.minutes));
    out.seconds = w.shows("SECONDS", std::move(split.seconds));
    return out;
}

}  // namespace

// The names double as the labels under which the converters show their lengths.
std::string_view unitName(AmericanUnit unit) {
    switch (unit) {
        case AmericanUnit::Inches:
            return "INCHES";
        case AmericanUnit::Feet:
            return "FEET";
        case AmericanUnit::Yards:
            return "YARDS";
    }
    // Reached only by a value outside the enumerators; without it such a value would run off the
    // end of the function, which is undefined.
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

// The unit groups are passed on unchecked; toMetric decides whether there is a message, a note or
// a conversion.
LengthConversion americanToMetric(std::string_view length, AmericanUnits from, MetricUnits to) {
    Working w;
    return pressOf(toMetric(w, length, from, to), std::move(w));
}

// The metric group is now the source, so the parameter types are the reverse of americanToMetric's
// and swapped groups will not compile.
LengthConversion metricToAmerican(std::string_view length, MetricUnits from, AmericanUnits to) {
    Working w;
    return pressOf(toAmerican(w, length, from, to), std::move(w));
}

// Differs from kilometersToMiles only in the Distance value passed, so a change to convertDistance
// affects both.
DistanceConversion milesToKilometers(std::string_view miles) {
    Working w;
    return pressOf(convertDistance(w, miles, Distance::ToKilometers), std::move(w));
}

DistanceConversion kilometersToMiles(std::string_view kilometers) {
    Working w;
    return pressOf(convertDistance(w, kilometers, Distance::ToMiles), std::move(w));
}

// Texts left unset in the result are sizes this press did not compute.
CircleProperties circleProperties(std::string_view diameter, std::string_view area, std::string_view circumference) {
    Working w;
    return pressOf(solveCircle(w, diameter, area, circumference), std::move(w));
}

BoxVolume boxVolume(std::string_view width, std::string_view height, std::string_view depth) {
    Working w;
    return pressOf(solveBox(w, width, height, depth), std::move(w));
}

// Takes the diameter first, then the height; both are string views, so swapped arguments would
// compile and give another volume.
DrumCapacity drumCapacity(std::string_view diameter, std::string_view height) {
    Working w;
    return pressOf(solveDrum(w, diameter, height), std::move(w));
}

DegreesMinutesSeconds decimalToDegrees(std::string_view angle) {
    Working w;
    return pressOf(degreesOf(w, angle), std::move(w));
}

// Covers the length conversions to metric and also miles to kilometres. Every symbol used in the
// listed rules is named in the symbols table, so a new rule may need a new entry there.
Working inchToMmFormulas() {
    Working w;
    w.title("INCH TO MM");
    w.note(
        "Choose the unit the length is in and the unit wanted, type the length and press CONVERT; type miles "
        "and press CONVERT TO KILOMETERS.");
    w.symbols({{"IN", "inches"},
               {"FT", "feet"},
               {"YD", "yards"},
               {"MM", "millimetres"},
               {"CM", "centimetres"},
               {"M", "metres"},
               {"MI", "miles"},
               {"KM", "kilometres"}});
    // The list is written out by hand: a formula added to toMetric does not appear here until it
    // is added too.
    for (const Formula& f : {kFeetToInches, kYardsToInches, kInchesToMm, kInchesToCm, kInchesToM, kToKilometers}) {
        w.rule(f);
    }
    w.note("feet and yards become inches first; the result is kept to four decimals once, at the end");
    w.note(kLengthDefinitions);
    w.note(kLenientReading);
    return w;
}

// Lists the two-step rules, inches to feet and inches to yards, beside the direct ones for metres,
// matching the two branches in toAmerican.
Working mmToInchFormulas() {
    Working w;
    w.title("MM TO INCH");
    w.note(
        "Choose the unit the length is in and the unit wanted, type the length and press CONVERT; type "
        "kilometers and press CONVERT TO MILES.");
    w.symbols({{"MM", "millimetres"},
               {"CM", "centimetres"},
               {"M", "metres"},
               {"IN", "inches"},
               {"FT", "feet"},
               {"YD", "yards"},
               {"KM", "kilometres"},
               {"MI", "miles"}});
    for (const Formula& f :
         {kMmToInches, kCmToInches, kInchesToFeet, kInchesToYards, kMToInches, kMToFeet, kMToYards, kToMiles}) {
        w.rule(f);
    }
    w.note("the length is kept to four decimals first and converted from that; the result is kept to four decimals");
    w.note(kLengthDefinitions);
    w.note(kLenientReading);
    return w;
}

// One page for the circle, box and drum solvers. H and D mean the same symbols in the box and drum
// rules, though D is named a diameter here and serves as the depth in the box.
Working converterFormulas() {
    Working w;
    w.title("AREA AND VOLUME");
    w.note(
        "Each part has its own button: a circle from any one of its three sizes, the volume of a box, the "
        "capacity of a drum.");
    w.symbols({{"D", "diameter"},
               {"R", "radius"},
               {"A", "area"},
               {"C", "circumference"},
               {"W", "width"},
               {"H", "height"},
               {"V", "volume in cubic inches"},
               {"GAL", "US gallons"}});
    for (const Formula& f : {kRadius, kCircleArea, kCircumference, kDiameterFromArea, kDiameterFromCircumference,
                             kAreaFromCircumference, kBoxVolume, kBoxGallons, kDrumVolume, kDrumGallons}) {
        w.rule(f);
    }
    w.note(kPiTaken);
    w.note(
        "the circle is worked from the diameter when it is above 0, else from the area, else from the "
        "circumference; results are not rounded");
    w.note(kLenientReading);
    return w;
}

// There are no Formula rows, so the method is told in notes. By that rule 12.5125 is 12 degrees
// and 0.5125 x 60 = 30.75 minutes, so 30 minutes and 45 seconds; 10.99999 rounds to 39600 seconds
// and carries to 11 degrees, 0 minutes and 0 seconds.
Working decimalDegreesFormulas() {
    Working w;
    w.title("DECIMAL TO DEGREES");
    w.note("Type an angle in decimal degrees and press CALCULATE.");
    w.note(
        "the whole degrees are the angle's whole part; what is left, x 60, gives minutes, and the whole angle is "
        "rounded to whole seconds, which carry into the minutes and degrees");
    w.note("a negative angle shows its sign on the degrees");
    w.note(kLenientReading);
    return w;
}

}  // namespace kobrix
