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

TEST(LengthAmericanToMetric, RoundsPerInchBeforeScalingToFeetOrYards) {
    // 0.333333 x 25.4 = 8.4666582 is stored as 8.4667 first: x 12 = 101.6004,
    // x 36 = 304.8012 (not 101.5999 and 304.7997). 100 / 39.37 = 2.54000508
    // is stored as 2.54: x 12 = 30.48, x 36 = 91.44 (not 30.4801, 91.4402).
    // The echo is the number as read, never rounded: 0.12345 x 25.4 = 3.13563.
    const ToMetricCase cases[] = {
        {"0.333333", kFeet, kMillimeters, "0.333333", "101.6004"},
        {"0.333333", kYards, kMillimeters, "0.333333", "304.8012"},
        {"0.333333", kFeet, kCentimeters, "0.333333", "10.1604"},
        {"100", kFeet, kMeters, "100", "30.48"},
        {"100", kYards, kMeters, "100", "91.44"},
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
        {"100", kMillimeters, kInches, "100", "3.937"}, {"100", kMillimeters, kFeet, "100", "0.3281"},
        {"100", kMillimeters, kYards, "100", "0.1094"}, {"10", kCentimeters, kInches, "10", "3.937"},
        {"1", kMeters, kInches, "1", "39.37"},          {"1", kMeters, kFeet, "1", "3.28"},
        {"1", kMeters, kYards, "1", "1.094"},           {"-100", kMillimeters, kInches, "-100", "-3.937"},
        {"", kMillimeters, kInches, "0", "0"},          {"91.44", kCentimeters, kYards, "91.44", "1"},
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
    // 1.2346 x 39.37 = 48.606202 (1.23456 x 39.37 would give 48.6046).
    // 60 mm / 25.4 / 12 = 0.196850394 rounds once to 0.1969; rounding the
    // inches first (2.3622) would give the exact half 0.19685 and so 0.1968.
    // A typed 0.00005 lies just above the half and stores as 0.0001.
    const ToAmericanCase cases[] = {
        {"0.123456", kMillimeters, kInches, "0.1235", "0.0049"},
        {"1.23456", kMeters, kInches, "1.2346", "48.6062"},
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
    // 1E13 feet: the per-inch figure 2.54E14 mm still fits, twelve times it does not.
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
    const DistanceCase cases[] = {
        {"1", "1.609"}, {"26.2", "42.1558"}, {"-1", "-1.609"}, {" ", "0"}, {"abc", "0"}, {"10 miles", "16.09"},
    };
    for (const auto& c : cases) {
        const DistanceConversion r = milesToKilometers(c.text);
        EXPECT_TRUE(r.messages.empty()) << c.text;
        EXPECT_EQ(r.distance, c.distance) << c.text;
    }
}

TEST(LengthLongDistance, KilometersToMiles) {
    // 42.195 x 0.621 = 26.203095.
    const DistanceCase cases[] = {{"1", "0.621"}, {"100", "62.1"}, {"42.195", "26.2031"}, {"-10", "-6.21"}};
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
        {"", "", "10", "3.1831", "7.958", keep},
        // A typed diameter wins over a typed area, which is recomputed.
        {"2", "100", "1", keep, "3.14159", "6.28318"},
        {"0", "3.14159", "", "2", keep, "6.28318"},
        {"-1", "0", "10", "3.1831", "7.958", keep},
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
        // Degrees round down, minutes and seconds count upward from there.
        {"-10.5125", "-11", "29", "15"},
        {"-0.5", "-1", "30", "0"},
        // M = 19.998: the minutes stay 19, the seconds 1199.88 round to 1200
        // and show 0; nothing is carried.
        {"33.3333", "33", "19", "0"},
        // 1/32 degree: M = 1.875, M x 60 = 112.5 exactly, which goes to the even 112.
        {"0.03125", "0", "1", "52"},
        // 3/32 degree: M x 60 = 337.5 goes to 338.
        {"0.09375", "0", "5", "38"},
        {"abc", "0", "0", "0"},
        {" ", "0", "0", "0"},
        // The degree below the smallest 32-bit whole number still shows.
        {"-2147483648.25", "-2147483649", "45", "0"},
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
    EXPECT_EQ(decimalToDegrees("-1e999").messages, Messages{kTooLargeText});
}

}  // namespace
}  // namespace kobrix
