#include "calc/units.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobrix {
namespace {

using Messages = std::vector<std::string_view>;

constexpr std::string_view kSelectUnits =
    "YOU MUST SELECT THE UNITS THAT YOU WISH TO CONVERT TO AND FROM IN THE OPTION BOXES.";
constexpr std::string_view kTooLargeText = "THE RESULT IS TOO LARGE";
constexpr std::string_view kNotANumberText = "YOU MUST ENTER A VALID NUMBER";

constexpr AmericanUnits kInches{true, false, false};
constexpr AmericanUnits kFeet{false, true, false};
constexpr AmericanUnits kYards{false, false, true};
constexpr AmericanUnits kNoAmerican{};
constexpr MetricUnits kMillimeters{true, false, false};
constexpr MetricUnits kCentimeters{false, true, false};
constexpr MetricUnits kMeters{false, false, true};
constexpr MetricUnits kNoMetric{};

// ---- Length ------------------------------------------------------------------

struct ToMetricCase {
    std::string_view text;
    AmericanUnits from;
    MetricUnits to;
    std::string_view echo;
    std::string_view converted;
};

TEST(LengthAmericanToMetric, ConvertsEveryPair) {
    const ToMetricCase cases[] = {
        {"1", kInches, kMillimeters, "1", "25.4"},
        {"1", kInches, kCentimeters, "1", "2.54"},
        {"1", kInches, kMeters, "1", "0.0254"},
        {"1", kFeet, kMillimeters, "1", "304.8"},
        {"1", kFeet, kMeters, "1", "0.3048"},
        {"1", kYards, kMillimeters, "1", "914.4"},
        {"1", kYards, kCentimeters, "1", "91.44"},
        {"1", kYards, kMeters, "1", "0.9144"},
        {"12abc", kYards, kCentimeters, "12", "1097.28"},
        {"  7.5", kInches, kMillimeters, "7.5", "190.5"},
        {"-2", kFeet, kCentimeters, "-2", "-60.96"},
        {"", kInches, kMillimeters, "0", "0"},
        {"x", kYards, kMeters, "0", "0"},
    };
    for (const auto& c : cases) {
        const LengthConversion r = americanToMetric(c.text, c.from, c.to);
        EXPECT_TRUE(r.messages.empty()) << c.text;
        EXPECT_EQ(r.length, c.echo) << c.text;
        EXPECT_EQ(r.converted, c.converted) << c.text;
    }
}

TEST(LengthAmericanToMetric, RoundsTheWholeProductOnce) {
    // Feet and yards become inches first, then the product is rounded once:
    // 0.333333 x 12 x 25.4 = 101.5998984 and x 36 x 25.4 = 304.7996952.
    // (Rounding the inch figure first, 8.4667, gave 101.6004 and 304.8012,
    // and 0.1 yard gave 0.0025 x 36 = 0.09 m instead of 0.09144.)
    // The echo is the number as read, never rounded: 0.12345 x 25.4 = 3.13563.
    const ToMetricCase cases[] = {
        {"0.333333", kFeet, kMillimeters, "0.333333", "101.5999"},
        {"0.333333", kYards, kMillimeters, "0.333333", "304.7997"},
        {"0.333333", kFeet, kCentimeters, "0.333333", "10.16"},
        {"0.1", kYards, kMeters, "0.1", "0.0914"},
        {"100", kFeet, kMeters, "100", "30.48"},
        {"100", kYards, kMeters, "100", "91.44"},
        // 1 inch is 0.0254 m exactly: 1000 inches are 25.4 m (1000 / 39.37
        // gave 25.4001).
        {"1000", kInches, kMeters, "1000", "25.4"},
        {"0.12345", kInches, kMillimeters, "0.12345", "3.1356"},
    };
    for (const auto& c : cases) {
        const LengthConversion r = americanToMetric(c.text, c.from, c.to);
        EXPECT_EQ(r.length, c.echo) << c.text;
        EXPECT_EQ(r.converted, c.converted) << c.text;
    }
}

struct ToAmericanCase {
    std::string_view text;
    MetricUnits from;
    AmericanUnits to;
    std::string_view echo;
    std::string_view converted;
};

TEST(LengthMetricToAmerican, ConvertsEveryPair) {
    const ToAmericanCase cases[] = {
        {"100", kMillimeters, kInches, "100", "3.937"},
        {"100", kMillimeters, kFeet, "100", "0.3281"},
        {"100", kMillimeters, kYards, "100", "0.1094"},
        {"10", kCentimeters, kInches, "10", "3.937"},
        {"1", kMeters, kInches, "1", "39.3701"},
        {"1", kMeters, kFeet, "1", "3.2808"},
        {"1", kMeters, kYards, "1", "1.0936"},
        {"-100", kMillimeters, kInches, "-100", "-3.937"},
        // The exact foot: 25 / 0.3048 = 82.02099 (3.28 per metre gave 82).
        {"25", kMeters, kFeet, "25", "82.021"},
        {"0.9144", kMeters, kYards, "0.9144", "1"},
        {"", kMillimeters, kInches, "0", "0"},
        {"91.44", kCentimeters, kYards, "91.44", "1"},
    };
    for (const auto& c : cases) {
        const LengthConversion r = metricToAmerican(c.text, c.from, c.to);
        EXPECT_TRUE(r.messages.empty()) << c.text;
        EXPECT_EQ(r.length, c.echo) << c.text;
        EXPECT_EQ(r.converted, c.converted) << c.text;
    }
}

TEST(LengthMetricToAmerican, RoundsTheEntryFirstAndTheWholeExpressionOnce) {
    // The entry is stored to four decimals and converted from there:
    // 1.2346 / 0.0254 = 48.606299 (1.23456 / 0.0254 would give 48.6047).
    // 60 mm / 25.4 / 12 = 0.196850394 rounds once to 0.1969; rounding the
    // inches first (2.3622) would give the exact half 0.19685 and so 0.1968.
    // A typed 0.00005 lies just above the half and stores as 0.0001.
    const ToAmericanCase cases[] = {
        {"0.123456", kMillimeters, kInches, "0.1235", "0.0049"},
        {"1.23456", kMeters, kInches, "1.2346", "48.6063"},
        {"60", kMillimeters, kFeet, "60", "0.1969"},
        {"6", kCentimeters, kFeet, "6", "0.1969"},
        {"0.00005", kMeters, kInches, "0.0001", "0.0039"},
    };
    for (const auto& c : cases) {
        const LengthConversion r = metricToAmerican(c.text, c.from, c.to);
        EXPECT_EQ(r.length, c.echo) << c.text;
        EXPECT_EQ(r.converted, c.converted) << c.text;
    }
}

TEST(LengthConversion, NoUnitSelectedShowsTheMessageAndHalfAPairDoesNothing) {
    const LengthConversion none[] = {
        americanToMetric("5", kNoAmerican, kNoMetric),
        metricToAmerican("5", kNoMetric, kNoAmerican),
    };
    for (const auto& r : none) {
        EXPECT_EQ(r.messages, Messages{kSelectUnits});
        EXPECT_FALSE(r.length);
        EXPECT_FALSE(r.converted);
    }
    const LengthConversion half[] = {
        americanToMetric("5", kFeet, kNoMetric),
        americanToMetric("5", kNoAmerican, kMeters),
        metricToAmerican("5", kCentimeters, kNoAmerican),
        metricToAmerican("5", kNoMetric, kYards),
    };
    for (const auto& r : half) {
        EXPECT_TRUE(r.messages.empty());
        EXPECT_FALSE(r.length);
        EXPECT_FALSE(r.converted);
    }
}

TEST(LengthConversion, ResultsBeyondFourDecimalRangeAreRefused) {
    // 1E13 feet are 3.048E15 mm, beyond the four-decimal range.
    const LengthConversion cases[] = {
        americanToMetric("1e13", kFeet, kMillimeters),
        americanToMetric("1e999", kInches, kMillimeters),
        metricToAmerican("1e16", kMillimeters, kInches),
        metricToAmerican("1e14", kMeters, kInches),
    };
    for (const auto& r : cases) {
        EXPECT_EQ(r.messages, Messages{kTooLargeText});
        EXPECT_FALSE(r.length);
        EXPECT_FALSE(r.converted);
    }
}

struct DistanceCase {
    std::string_view text;
    std::string_view distance;
};

TEST(LengthLongDistance, MilesToKilometers) {
    // A mile is 1.609344 km: the marathon's 26.2 miles are 42.1648128 km
    // (1.609 gave 42.1558).
    const DistanceCase cases[] = {
        {"1", "1.6093"}, {"26.2", "42.1648"}, {"-1", "-1.6093"}, {" ", "0"}, {"abc", "0"}, {"10 miles", "16.0934"},
    };
    for (const auto& c : cases) {
        const DistanceConversion r = milesToKilometers(c.text);
        EXPECT_TRUE(r.messages.empty()) << c.text;
        EXPECT_EQ(r.distance, c.distance) << c.text;
    }
}

TEST(LengthLongDistance, KilometersToMiles) {
    // 42.195 / 1.609344 = 26.21876; 100 / 1.609344 = 62.137119 (0.621 per
    // kilometre gave 62.1).
    const DistanceCase cases[] = {
        {"1", "0.6214"}, {"100", "62.1371"}, {"42.195", "26.2188"}, {"-10", "-6.2137"}, {"1.609344", "1"}};
    for (const auto& c : cases) {
        const DistanceConversion r = kilometersToMiles(c.text);
        EXPECT_TRUE(r.messages.empty()) << c.text;
        EXPECT_EQ(r.distance, c.distance) << c.text;
    }
}

TEST(LengthLongDistance, EmptyFieldOrHugeValueIsRefused) {
    EXPECT_EQ(milesToKilometers("").messages, Messages{"YOU MUST ENTER A VALUE FIRST"});
    EXPECT_EQ(kilometersToMiles("").messages, Messages{"YOU MUST ENTER A VALUE FIRST"});
    EXPECT_EQ(milesToKilometers("1e15").messages, Messages{kTooLargeText});
    EXPECT_EQ(kilometersToMiles("1e999").messages, Messages{kTooLargeText});
}

// ---- Area: the circle -----------------------------------------------------------

struct CircleCase {
    std::string_view diameter;
    std::string_view area;
    std::string_view circumference;
    std::optional<std::string> newDiameter;
    std::optional<std::string> newArea;
    std::optional<std::string> newCircumference;
};

TEST(AreaCircle, FirstKnownValueDecides) {
    const std::nullopt_t keep = std::nullopt;
    const CircleCase cases[] = {
        {"2", "", "", keep, "3.14159", "6.28318"},
        // Area of 3.14159 x 1.5 x 1.5, not 3.14159 x 9 / 2.
        {"3", "", "", keep, "7.0685775", "9.42477"},
        {"", "3.14159", "", "2", keep, "6.28318"},
        // C / 3.14159 and C ^ 2 / (4 x 3.14159): 100 / 12.56636.
        {"", "", "10", "3.18310155048877", "7.95775387622191", keep},
        // A typed diameter wins over a typed area, which is recomputed.
        {"2", "100", "1", keep, "3.14159", "6.28318"},
        {"0", "3.14159", "", "2", keep, "6.28318"},
        {"-1", "0", "10", "3.18310155048877", "7.95775387622191", keep},
        {"x", "3.14159abc", "", "2", keep, "6.28318"},
    };
    for (const auto& c : cases) {
        const CircleProperties r = circleProperties(c.diameter, c.area, c.circumference);
        EXPECT_TRUE(r.messages.empty()) << c.diameter << '|' << c.area << '|' << c.circumference;
        EXPECT_EQ(r.diameter, c.newDiameter) << c.diameter << '|' << c.area << '|' << c.circumference;
        EXPECT_EQ(r.area, c.newArea) << c.diameter << '|' << c.area << '|' << c.circumference;
        EXPECT_EQ(r.circumference, c.newCircumference) << c.diameter << '|' << c.area << '|' << c.circumference;
    }
}

// The same pi both ways: a circle typed by its circumference has the area and
// diameter it has typed by its diameter (the stored 0.31831 and 0.07958 gave
// 78.54218 for C = 31.4159 against 78.53975 for D = 10).
TEST(AreaCircle, DiameterAndCircumferenceAgreeBothWays) {
    const CircleProperties byDiameter = circleProperties("10", "", "");
    EXPECT_EQ(byDiameter.area, "78.53975");
    EXPECT_EQ(byDiameter.circumference, "31.4159");
    const CircleProperties byCircumference = circleProperties("", "", "31.4159");
    EXPECT_EQ(byCircumference.diameter, "10");
    EXPECT_EQ(byCircumference.area, "78.53975");
}

TEST(AreaCircle, CircumferenceFromAreaUsesTheDiameterAsWritten) {
    // Diameter = (2 / 3.14159)^0.5 x 2 = 1.5957697955504147, written with 15
    // digits; 1.59576979555041 x 3.14159 = 5.0132544320032126 while the
    // unrounded diameter would give 5.01325443200323.
    const CircleProperties r = circleProperties("", "2", "");
    EXPECT_EQ(r.diameter, "1.59576979555041");
    EXPECT_EQ(r.circumference, "5.01325443200321");
    EXPECT_FALSE(r.area);
}

TEST(AreaCircle, NothingKnownChangesNothing) {
    const char* const cases[][3] = {{" ", "", ""}, {"abc", "x", " "}, {"-2", "", ""}, {"0", "0", "0"}};
    for (const auto& c : cases) {
        const CircleProperties r = circleProperties(c[0], c[1], c[2]);
        EXPECT_TRUE(r.messages.empty()) << c[0] << '|' << c[1] << '|' << c[2];
        EXPECT_FALSE(r.diameter);
        EXPECT_FALSE(r.area);
        EXPECT_FALSE(r.circumference);
    }
}

TEST(AreaCircle, Failures) {
    const CircleProperties empty = circleProperties("", "", "");
    EXPECT_EQ(empty.messages, Messages{"YOU MUST ENTER A VALUE IN ONE OF THE FIELDS"});
    EXPECT_FALSE(empty.area);
    // The circumference 1E200 x 3.14159 fits a double, the area does not:
    // nothing at all is written.
    const CircleProperties huge = circleProperties("1e200", "", "");
    EXPECT_EQ(huge.messages, Messages{kTooLargeText});
    EXPECT_FALSE(huge.area);
    EXPECT_FALSE(huge.circumference);
    EXPECT_EQ(circleProperties("", "", "1e999").messages, Messages{kTooLargeText});
}

// ---- Volume: the box ---------------------------------------------------------------

struct BoxCase {
    std::string_view width;
    std::string_view height;
    std::string_view depth;
    std::string_view cubicInches;
    std::string_view gallons;
};

TEST(VolumeBox, MultipliesAsTyped) {
    const BoxCase cases[] = {
        {"12", "12", "12", "1728", "7.480512"},
        {"2", "3", "4", "24", "0.103896"},
        {"-2", "3", "4", "-24", "-0.103896"},
        {"0", "5", "5", "0", "0"},
        {"a", "1", "1", "0", "0"},
        {"231", "1", "1", "231", "0.999999"},
    };
    for (const auto& c : cases) {
        const BoxVolume r = boxVolume(c.width, c.height, c.depth);
        EXPECT_TRUE(r.messages.empty()) << c.width << 'x' << c.height << 'x' << c.depth;
        EXPECT_EQ(r.cubicInches, c.cubicInches) << c.width << 'x' << c.height << 'x' << c.depth;
        EXPECT_EQ(r.gallons, c.gallons) << c.width << 'x' << c.height << 'x' << c.depth;
    }
}

TEST(VolumeBox, Failures) {
    const Messages each{"YOU MUST ENTER A VALUE IN EACH FIELD"};
    EXPECT_EQ(boxVolume("", "1", "1").messages, each);
    EXPECT_EQ(boxVolume("1", "", "1").messages, each);
    EXPECT_EQ(boxVolume("1", "1", "").messages, each);
    EXPECT_EQ(boxVolume("", "", "").messages, each);
    EXPECT_EQ(boxVolume("1e200", "1e200", "1").messages, Messages{kTooLargeText});
    // An infinite width times a zero height is not a number.
    EXPECT_EQ(boxVolume("1e999", "0", "1").messages, Messages{kNotANumberText});
}

// ---- Drum ------------------------------------------------------------------------------

TEST(DrumCapacity, QuarterPiTimesHeightTimesDiameterSquared) {
    struct Case {
        std::string_view diameter;
        std::string_view height;
        std::string_view cubicInches;
        std::string_view gallons;
    };
    // 22.5^2 x 33.5 = 16959.375; x 0.7854 = 13319.893125; x 0.0034 = 57.661875.
    const Case cases[] = {
        {"10", "10", "785.4", "3.4"},
        {"22.5", "33.5", "13319.893125", "57.661875"},
        {"-10", "1", "78.54", "0.34"},
        {"10", "0", "0", "0"},
    };
    for (const auto& c : cases) {
        const DrumCapacity r = drumCapacity(c.diameter, c.height);
        EXPECT_TRUE(r.messages.empty()) << c.diameter << ' ' << c.height;
        EXPECT_EQ(r.cubicInches, c.cubicInches) << c.diameter << ' ' << c.height;
        EXPECT_EQ(r.gallons, c.gallons) << c.diameter << ' ' << c.height;
    }
}

TEST(DrumCapacity, Failures) {
    const Messages each{"YOU MUST ENTER A VALUE IN EACH FIELD"};
    EXPECT_EQ(drumCapacity("", "10").messages, each);
    EXPECT_EQ(drumCapacity("10", "").messages, each);
    EXPECT_EQ(drumCapacity("", "").messages, each);
    EXPECT_EQ(drumCapacity("1e200", "1").messages, Messages{kTooLargeText});
}

// ---- Degrees -----------------------------------------------------------------------------

struct DegreesCase {
    std::string_view angle;
    std::string_view degrees;
    std::string_view minutes;
    std::string_view seconds;
};

TEST(DegreesMinutesSeconds, SplitsTheAngle) {
    const DegreesCase cases[] = {
        {"10.5125", "10", "30", "45"},
        {"45", "45", "0", "0"},
        {"0.5", "0", "30", "0"},
        {"12.75", "12", "45", "0"},
        // 3.5 rounds to 4 first and must come back down to 3.
        {"3.5", "3", "30", "0"},
        // The angle is split by its size and the sign goes on the degrees
        // (-11 29 15 read as -11.4875 to anyone who reads it).
        {"-10.5125", "-10", "30", "45"},
        {"-0.5", "-0", "30", "0"},
        // 29.99988 seconds round to 30.
        {"-0.0083333", "-0", "0", "30"},
        // No sign on an angle that rounds to no second at all.
        {"-0.00001", "0", "0", "0"},
        {"-0", "0", "0", "0"},
        // Whole seconds carry into the minutes and degrees: M = 19.998 and
        // 1199.88 seconds round to 1200, so 33 20 0 (not 33 19 0).
        {"33.3333", "33", "20", "0"},
        {"12.9999", "13", "0", "0"},
        {"10.0166666", "10", "1", "0"},
        {"-59.99999", "-60", "0", "0"},
        // 1/32 degree: M = 1.875, M x 60 = 112.5 exactly, which goes to the even 112.
        {"0.03125", "0", "1", "52"},
        // 3/32 degree: M x 60 = 337.5 goes to 338.
        {"0.09375", "0", "5", "38"},
        {"abc", "0", "0", "0"},
        {" ", "0", "0", "0"},
        // The largest whole degrees the 32-bit check lets through, either sign.
        {"2147483647.25", "2147483647", "15", "0"},
        {"-2147483647.25", "-2147483647", "15", "0"},
    };
    for (const auto& c : cases) {
        const DegreesMinutesSeconds r = decimalToDegrees(c.angle);
        EXPECT_TRUE(r.messages.empty()) << c.angle;
        EXPECT_EQ(r.degrees, c.degrees) << c.angle;
        EXPECT_EQ(r.minutes, c.minutes) << c.angle;
        EXPECT_EQ(r.seconds, c.seconds) << c.angle;
    }
}

TEST(DegreesMinutesSeconds, Failures) {
    EXPECT_EQ(decimalToDegrees("").messages, Messages{"YOU MUST ENTER A VALUE TO CONVERT"});
    EXPECT_EQ(decimalToDegrees("3e9").messages, Messages{kTooLargeText});
    // The check takes the angle's size, whatever its sign.
    EXPECT_EQ(decimalToDegrees("-2147483648.25").messages, Messages{kTooLargeText});
    EXPECT_EQ(decimalToDegrees("-1e999").messages, Messages{kTooLargeText});
}

}  // namespace
}  // namespace kobrix
