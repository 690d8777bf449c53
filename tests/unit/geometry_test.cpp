#include "calc/geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace kobrix {
namespace {

using Messages = std::vector<std::string_view>;
using Text = std::optional<std::string>;

constexpr std::string_view kEachField = "YOU MUST ENTER A VALUE IN EACH FIELD";
constexpr std::string_view kValueNotZero = "VALUE CAN NOT BE 0";
constexpr std::string_view kHoleSize = "YOU MUST ENTER A HOLE SIZE TO CALCULATE THE WALL THICKNESS!";
constexpr std::string_view kDivisions = "YOU MUST ENTER A VALUE FOR THE NUMBER OF DIVISIONS TO BE CUT";
constexpr std::string_view kLengthNotZero = "LENGTH CAN NOT BE 0";
constexpr std::string_view kLargeEnd = "LARGE END MUST BE LARGER THAN SMALL END";
constexpr std::string_view kEndsEqual = "BOTH ENDS ARE EQUAL SO THERE IS NO TAPER";
constexpr std::string_view kCalculateFirst = "YOU MUST CALCULATE THE TAPER FIRST";
constexpr std::string_view kHypotenuseShort = "the hypotenus can not be shorter than either side";
constexpr std::string_view kNeedOneSide = "you must know the length of one side";
constexpr std::string_view kAnyTwo = "YOU MUST ENTER A VALUE IN ANY TWO OF THE BOXES";

std::string holeLine(int k, const char* x, const char* y) {
    return "HOLE #" + std::to_string(k) + "   X =  " + x + "   Y   =   " + y;
}

// ---------------------------------------------------------------- bolt circle

struct BoltCase {
    const char* holes;
    const char* circle;
    const char* hole;
    const char* firstAngle;
    const char* step;
    std::vector<std::string> lines;
    const char* wall;
};

TEST(BoltCircleCalculate, ListsHolesFromTheRoundedStep) {
    const BoltCase cases[] = {
        // The tiny components pi = 3.14159 leaves at 180 and 270 degrees round away.
        {"4",
         "10",
         "0.5",
         "0",
         "90",
         {holeLine(1, "0", "5"), holeLine(2, "5", "0"), holeLine(3, "0", "-5"), holeLine(4, "-5", "0")},
         "6.5711"},
        // The chord 2.4999981 less the hole rounds to a whole 2.
        {"6",
         "5",
         "0.5",
         "0",
         "60",
         {holeLine(1, "0", "2.5"), holeLine(2, "2.1651", "1.25"), holeLine(3, "2.1651", "-1.25"),
          holeLine(4, "0", "-2.5"), holeLine(5, "-2.1651", "-1.25"), holeLine(6, "-2.1651", "1.25")},
         "2"},
        {"4",
         "10",
         "0.5",
         "15",
         "90",
         {holeLine(1, "1.2941", "4.8296"), holeLine(2, "4.8296", "-1.2941"), holeLine(3, "-1.2941", "-4.8296"),
          holeLine(4, "-4.8296", "1.2941")},
         "6.5711"},
        // An empty first-hole angle reads as 0.
        {"4",
         "10",
         "0.5",
         "",
         "90",
         {holeLine(1, "0", "5"), holeLine(2, "5", "0"), holeLine(3, "0", "-5"), holeLine(4, "-5", "0")},
         "6.5711"},
        // Half a hole: a step of 720 and no hole lines, yet a wall thickness.
        {"0.5", "10", "0.5", "0", "720", {}, "-0.4999"},
        {"-4", "10", "0.5", "0", "-90", {}, "6.5711"},
        // Overlapping holes give a negative wall.
        {"4",
         "10",
         "8",
         "0",
         "90",
         {holeLine(1, "0", "5"), holeLine(2, "5", "0"), holeLine(3, "0", "-5"), holeLine(4, "-5", "0")},
         "-0.9289"},
    };
    for (const auto& c : cases) {
        const BoltCircleCalculation r = boltCircleCalculate(c.holes, c.circle, c.hole, c.firstAngle);
        SCOPED_TRACE(std::string(c.holes) + " holes from " + c.firstAngle);
        EXPECT_EQ(r.messages, Messages{});
        EXPECT_EQ(r.degreesBetweenHoles, Text{c.step});
        EXPECT_EQ(r.holeLines, c.lines);
        EXPECT_EQ(r.wallThickness, Text{c.wall});
    }
}

TEST(BoltCircleCalculate, HoleAnglesAdvanceByTheStepAsShown) {
    // 360 / 7 shows 51.4286, so hole 7 lies at 308.5716 degrees; on a large
    // circle the unrounded step (308.5714) would give -390.9172, 311.7431.
    const BoltCircleCalculation r = boltCircleCalculate("7", "1000", "1", "0");
    EXPECT_EQ(r.degreesBetweenHoles, Text{"51.4286"});
    ASSERT_EQ(r.holeLines.size(), 7u);
    EXPECT_EQ(r.holeLines.front(), holeLine(1, "0", "500"));
    EXPECT_EQ(r.holeLines.back(), holeLine(7, "-390.9162", "311.7443"));
}

TEST(BoltCircleCalculate, TheLoopLimitIsTheHoleCountTakenWhole) {
    const BoltCircleCalculation r = boltCircleCalculate("6.5", "10", "0.5", "0");
    EXPECT_EQ(r.degreesBetweenHoles, Text{"55.3846"});
    ASSERT_FALSE(r.holeLines.empty());
    EXPECT_EQ(r.holeLines.back().rfind("HOLE #6 ", 0), 0u) << r.holeLines.back();
}

struct BoltFailureCase {
    const char* holes;
    const char* circle;
    const char* hole;
    Messages messages;
    bool listed;
};

TEST(BoltCircleCalculate, ChecksRunInOrderAndTheListComesBeforeTheHoleCheck) {
    const BoltFailureCase cases[] = {
        {"", "5", "0.5", {kEachField}, false},
        {"6", "abc", "0.5", {kEachField}, false},
        {"0.0", "5", "0.5", {kEachField}, false},
        // A typed "0" fails both tests, one message after the other.
        {"0", "5", "0.5", {kEachField, kValueNotZero}, false},
        {"6", "0", "0.5", {kEachField, kValueNotZero}, false},
        // The hole-size test runs whatever happened before it.
        {"0", "5", "", {kEachField, kValueNotZero, kHoleSize}, false},
        {"6", "5", "", {kHoleSize}, true},
        {"6", "5", "x", {kHoleSize}, true},
        // Readable as 6, but not wholly a number for the hole loop.
        {"6abc", "5", "0.5", {kEachField}, false},
    };
    for (const auto& c : cases) {
        const BoltCircleCalculation r = boltCircleCalculate(c.holes, c.circle, c.hole, "0");
        SCOPED_TRACE(std::string(c.holes) + " / " + c.circle + " / " + c.hole);
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_EQ(r.degreesBetweenHoles.has_value(), c.listed);
        EXPECT_EQ(!r.holeLines.empty(), c.listed);
        // Beside newly listed holes the wall of an earlier pattern is emptied.
        EXPECT_EQ(r.wallThickness, c.listed ? Text{""} : Text{});
    }
    const BoltCircleCalculation listed = boltCircleCalculate("6", "5", "", "0");
    EXPECT_EQ(listed.degreesBetweenHoles, Text{"60"});
    EXPECT_EQ(listed.holeLines.at(1), holeLine(2, "2.1651", "1.25"));
}

TEST(BoltCircleCalculate, AtMostTenThousandHoles) {
    const BoltCircleCalculation most = boltCircleCalculate("10000", "10", "0.001", "0");
    EXPECT_EQ(most.messages, Messages{});
    ASSERT_FALSE(most.holeLines.empty());
    EXPECT_EQ(most.holeLines.back().rfind("HOLE #10000 ", 0), 0u);

    for (const char* holes : {"10001", "1e9", "1e999"}) {
        const BoltCircleCalculation r = boltCircleCalculate(holes, "10", "0.5", "0");
        EXPECT_EQ(r.messages, Messages{kTooLarge}) << holes;
        EXPECT_FALSE(r.degreesBetweenHoles) << holes;
        EXPECT_TRUE(r.holeLines.empty()) << holes;
        EXPECT_FALSE(r.wallThickness) << holes;
    }
}

TEST(BoltCircleCalculate, ResultsBeyondTheFixedRangeWriteNothing) {
    // A circle so large that the co-ordinates leave the four-decimal range.
    const BoltCircleCalculation r = boltCircleCalculate("4", "1e300", "0.5", "0");
    EXPECT_EQ(r.messages, Messages{kTooLarge});
    EXPECT_FALSE(r.degreesBetweenHoles);
    EXPECT_TRUE(r.holeLines.empty());
    EXPECT_FALSE(r.wallThickness);
}

TEST(BoltCirclePrint, PrintsTheHolesOfTheListThenTheSummary) {
    const BoltCirclePrintout r = boltCirclePrint("6", "5", "0");
    EXPECT_EQ(r.messages, Messages{});
    EXPECT_EQ(r.degreesBetweenHoles, Text{"60"});
    const std::vector<std::string> lines = {
        "HOLE #1=X =0",
        "HOLE #1=Y = 2.5",
        "HOLE #2=X =2.1651",
        "HOLE #2=Y = 1.25",
        "HOLE #3=X =2.1651",
        "HOLE #3=Y = -1.25",
        "HOLE #4=X =0",
        "HOLE #4=Y = -2.5",
        "HOLE #5=X =-2.1651",
        "HOLE #5=Y = -1.25",
        "HOLE #6=X =-2.1651",
        "HOLE #6=Y = 1.25",
        "THESE ARE THE CO-ORDINATES FOR A  6 HOLE PATTERN WITH A DIAMETER OF  5",
    };
    EXPECT_EQ(r.lines, lines);
}

TEST(BoltCirclePrint, StartsAtTheFirstHoleAngleAndKeepsTheTextsAsTyped) {
    const BoltCirclePrintout r = boltCirclePrint("4 ", "10.0", "15");
    ASSERT_EQ(r.lines.size(), 9u);
    EXPECT_EQ(r.lines[0], "HOLE #1=X =1.2941");
    EXPECT_EQ(r.lines[1], "HOLE #1=Y = 4.8296");
    EXPECT_EQ(r.lines[7], "HOLE #4=Y = 1.2941");
    EXPECT_EQ(r.lines[8], "THESE ARE THE CO-ORDINATES FOR A  4  HOLE PATTERN WITH A DIAMETER OF  10.0");
}

TEST(BoltCirclePrint, FieldsItCannotUsePrintNothing) {
    struct Case {
        const char* holes;
        const char* circle;
        std::string_view message;
    };
    const Case cases[] = {
        {"", "5", kEachField}, {"abc", "5", kEachField},    {"6x", "5", kEachField},   {"0", "5", kValueNotZero},
        {"6", "", kEachField}, {"6", "0.0", kValueNotZero}, {"10001", "5", kTooLarge},
    };
    for (const auto& c : cases) {
        const BoltCirclePrintout r = boltCirclePrint(c.holes, c.circle, "0");
        EXPECT_EQ(r.messages, Messages{c.message}) << c.holes << " / " << c.circle;
        EXPECT_FALSE(r.degreesBetweenHoles);
        EXPECT_TRUE(r.lines.empty());
    }
}

// --------------------------------------------------------------- dividing head

struct IndexCase {
    const char* turns;
    const char* divisions;
    const char* plate;
    const char* crankTurns;
    const char* holes;
};

TEST(DividingHeadIndex, WholeTurnsAndHolesOnThePlate) {
    const IndexCase cases[] = {
        {"40", "6", "1", "6", "0.666666666666667"},
        {"40", "6", "24", "6", "16"},
        {"40", "7", "21", "5", "15"},
        {"40", "50", "20", "0", "16"},
        {"40", "8", "7", "5", "0"},
        // Divisions are rounded for the whole turns and the remainder, not
        // for spreading the remainder: 40 \ 6 = 6, 4 / 6.5 x 13 = 8.
        {"40", "6.5", "13", "6", "8"},
        // Halves go to the even whole number: 40.5 is 40, 41.5 is 42.
        {"40.5", "6", "1", "6", "0.666666666666667"},
        {"41.5", "6", "1", "7", "0"},
        {"40", "4.5", "1", "10", "0"},
    };
    for (const auto& c : cases) {
        const DividingHeadIndexing r = dividingHeadIndex(c.turns, c.divisions, c.plate);
        SCOPED_TRACE(std::string(c.turns) + " / " + c.divisions + " / " + c.plate);
        EXPECT_EQ(r.messages, Messages{});
        EXPECT_EQ(r.crankTurns, Text{c.crankTurns});
        EXPECT_EQ(r.holesToAdvance, Text{c.holes});
        EXPECT_FALSE(r.plateHoles);
    }
}

TEST(DividingHeadIndex, InputsItCannotUseWriteNothing) {
    struct Case {
        const char* turns;
        const char* divisions;
        const char* plate;
        std::string_view message;
    };
    const Case cases[] = {
        {"40", "", "1", kDivisions},    {"40", "abc", "1", kDivisions}, {"40", "0", "1", kDivisions},
        {"40", "0.4", "1", kDivisions}, {"40", "6x", "1", kDivisions},  {"", "6", "1", kNotANumber},
        {"40", "6", "", kNotANumber},   {"1e10", "6", "1", kTooLarge},
    };
    for (const auto& c : cases) {
        const DividingHeadIndexing r = dividingHeadIndex(c.turns, c.divisions, c.plate);
        EXPECT_EQ(r.messages, Messages{c.message}) << c.turns << " / " << c.divisions << " / " << c.plate;
        EXPECT_FALSE(r.crankTurns);
        EXPECT_FALSE(r.holesToAdvance);
    }
}

TEST(DividingHeadScroll, SetsThePlateThenCalculates) {
    const DividingHeadIndexing found = dividingHeadScroll("40", "6", 24);
    EXPECT_EQ(found.plateHoles, Text{"24"});
    EXPECT_EQ(found.crankTurns, Text{"6"});
    EXPECT_EQ(found.holesToAdvance, Text{"16"});

    const DividingHeadIndexing empty = dividingHeadScroll("40", "", 5);
    EXPECT_EQ(empty.plateHoles, Text{"5"});
    EXPECT_EQ(empty.messages, Messages{kDivisions});
    EXPECT_FALSE(empty.crankTurns);
    EXPECT_FALSE(empty.holesToAdvance);
}

// ----------------------------------------------------------------- sine plate

TEST(SinePlateCalculate, GaugeBlockHeightFromTheRoundedAngle) {
    struct Case {
        const char* degrees;
        const char* minutes;
        const char* seconds;
        const char* plate;
        const char* decimal;
        const char* height;
    };
    const Case cases[] = {
        {"30", "0", "0", "10", "30", "5"},  // the sine gives 4.9999923
        {"45", "0", "0", "10", "45", "7.0711"},
        {"30", "30", "0", "10", "30.5", "5.0754"},  // from 30.500001
        {"12", "34", "56", "5", "12.5822", "1.0892"},
        {"89", "59", "60", "10", "90", "10"},  // from 90.00000198
        {"0", "0", "0", "10", "0", "0"},
        {"30", "0", "0", "", "30", "0"},
    };
    for (const auto& c : cases) {
        const SinePlateSetting r = sinePlateCalculate(c.degrees, c.minutes, c.seconds, c.plate);
        SCOPED_TRACE(std::string(c.degrees) + " " + c.minutes + " " + c.seconds + " on " + c.plate);
        EXPECT_EQ(r.messages, Messages{});
        EXPECT_EQ(r.decimalDegrees, Text{c.decimal});
        EXPECT_EQ(r.blockHeight, Text{c.height});
    }
}

TEST(SinePlateCalculate, AHeightBeyondTheRangeWritesNothing) {
    const SinePlateSetting r = sinePlateCalculate("30", "0", "0", "1e999");
    EXPECT_EQ(r.messages, Messages{kTooLarge});
    EXPECT_FALSE(r.decimalDegrees);
    EXPECT_FALSE(r.blockHeight);
}

// --------------------------------------------------------------------- taper

struct TaperCase {
    const char* large;
    const char* small;
    const char* length;
    const char* perFoot;
    const char* angle;
    const char* included;  // nullptr: not checked
    const char* sine;      // nullptr: not checked
    const char* smallEnd;
};

// The degrees, minutes and seconds of both angles, as a press of CALCULATE
// leaves them.
std::array<const Text*, 6> angleSplit(const TaperCalculation& r) {
    return {&r.centrelineDegrees, &r.centrelineMinutes, &r.centrelineSeconds,
            &r.includedDegrees,   &r.includedMinutes,   &r.includedSeconds};
}

TEST(TaperCalculate, AngleFoundByStepsOfAThousandth) {
    const TaperCase cases[] = {
        {"1", "0.5", "6", "1", "2.38599999999985", "4.7719999999997", "0.0416305447121813", nullptr},
        {"1.25", "1", "3", "1", "2.38599999999985", "4.7719999999997", "0.0416305447121813", nullptr},
        {"2", "1", "12", "1", "2.38599999999985", "4.7719999999997", "0.0416305447121813", nullptr},
        {"0.7", "0.6", "2", "0.6", "1.43299999999995", nullptr, nullptr, nullptr},
        // A pointed small end is worked as 1E-13, which also goes into its field.
        {"1", "0", "12", "0.9999999999999", "2.38599999999985", "4.7719999999997", "0.0416305447121772", "1E-13"},
        // Just under 2 degrees, which the split carries to 2 0 0.
        {"1.838", "1", "12", "0.838", "1.99999999999989", "3.99999999999978", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const TaperCalculation r = taperCalculate(c.large, c.small, c.length);
        SCOPED_TRACE(std::string(c.large) + " / " + c.small + " / " + c.length);
        EXPECT_EQ(r.messages, Messages{});
        EXPECT_EQ(r.taperPerFoot, Text{c.perFoot});
        EXPECT_EQ(r.centrelineAngle, Text{c.angle});
        if (c.included) {
            EXPECT_EQ(r.includedAngle, Text{c.included});
        }
        if (c.sine) {
            EXPECT_EQ(r.centrelineSine, Text{c.sine});
        }
        EXPECT_EQ(r.smallEnd, c.smallEnd ? Text{c.smallEnd} : Text{});
        // The degrees, minutes and seconds shown belong to the previous taper.
        for (const Text* split : angleSplit(r)) {
            EXPECT_EQ(*split, Text{""});
        }
    }
}

TEST(TaperCalculate, EveryFailingCheckAddsItsMessage) {
    struct Case {
        const char* large;
        const char* small;
        const char* length;
        Messages messages;
        bool pointed;
    };
    const Case cases[] = {
        {"", "", "", {kEachField, kEndsEqual}, true},
        {"1", "1", "6", {kEndsEqual}, false},
        {"0.5", "1", "6", {kLargeEnd}, false},
        {"1", "0.5", "0", {kLengthNotZero}, false},
        {"1", "0", "0", {kLengthNotZero}, true},
        {"", "0.5", "6", {kEachField, kLargeEnd}, false},
        {"1", "", "0", {kEachField, kLengthNotZero}, true},
        // Left open by the checks: no length to divide by, ends equal in value only.
        {"1", "0.5", "0.0", {kLengthNotZero}, false},
        {"1", "0.5", "abc", {kLengthNotZero}, false},
        {"1", "1.0", "6", {kEndsEqual}, false},
        {"0", "0.0", "6", {kEndsEqual}, true},
    };
    for (const auto& c : cases) {
        const TaperCalculation r = taperCalculate(c.large, c.small, c.length);
        SCOPED_TRACE(std::string(c.large) + " / " + c.small + " / " + c.length);
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_EQ(r.smallEnd, c.pointed ? Text{"1E-13"} : Text{});
        EXPECT_FALSE(r.taperPerFoot);
        EXPECT_FALSE(r.centrelineAngle);
        EXPECT_FALSE(r.includedAngle);
        EXPECT_FALSE(r.centrelineSine);
        for (const Text* split : angleSplit(r)) {
            EXPECT_FALSE(*split);
        }
    }
}

TEST(TaperToDegrees, WholeSecondsCarried) {
    struct Case {
        const char* centreline;
        const char* included;
        const char* dms[6];
    };
    const Case cases[] = {
        {"2.38599999999985", "4.7719999999997", {"2", "23", "10", "4", "46", "19"}},
        {"1.43299999999995", "2.8659999999999", {"1", "25", "59", "2", "51", "58"}},
        // Just under a whole degree: the rounded seconds carry into the
        // minutes and the degrees (the lower minute and 0 seconds read as a
        // minute short).
        {"2.99999", "0", {"3", "0", "0", "0", "0", "0"}},
        {"1.99999999999989", "3.99999999999978", {"2", "0", "0", "4", "0", "0"}},
        // 112.5 and 562.5 seconds are exact halves and go to the even second.
        {"0.03125", "0.15625", {"0", "1", "52", "0", "9", "22"}},
    };
    for (const auto& c : cases) {
        const TaperAngles r = taperToDegrees(c.centreline, c.included);
        SCOPED_TRACE(std::string(c.centreline) + " / " + c.included);
        EXPECT_EQ(r.messages, Messages{});
        EXPECT_EQ(r.centrelineDegrees, Text{c.dms[0]});
        EXPECT_EQ(r.centrelineMinutes, Text{c.dms[1]});
        EXPECT_EQ(r.centrelineSeconds, Text{c.dms[2]});
        EXPECT_EQ(r.includedDegrees, Text{c.dms[3]});
        EXPECT_EQ(r.includedMinutes, Text{c.dms[4]});
        EXPECT_EQ(r.includedSeconds, Text{c.dms[5]});
    }
}

TEST(TaperToDegrees, NeedsACalculatedTaper) {
    const TaperAngles r = taperToDegrees("", "4.7719999999997");
    EXPECT_EQ(r.messages, Messages{kCalculateFirst});
    EXPECT_FALSE(r.centrelineDegrees);
    EXPECT_FALSE(r.includedDegrees);
}

// ------------------------------------------------------------------ triangle

struct TriangleCase {
    const char* fields[5];  // C, B, A, A1, A2 as typed
    Text legC, legB, hypotenuse, angleA1, angleA2;
};

TEST(TriangleCalculate, TheFirstRuleWithTwoKnownValuesRuns) {
    const TriangleCase cases[] = {
        // Rule 1 takes the fine search of rules 4 and 5, so 3-4-5 has the same
        // angles whichever two sides are typed (its coarse search, a step past
        // the first hundredth, gave 36.88, and 45.02 for a 1:1 triangle).
        {{"3", "4", "", "", ""}, {}, {}, "5", "53.1299999999952", "36.8700000000048"},
        {{"1", "1", "", "", ""}, {}, {}, "1.4142135623731", "44.9990000000142", "45.0009999999858"},
        // Rules 4 and 5.
        {{"3", "", "5", "", ""}, {}, "4", {}, "53.1299999999952", "36.8700000000048"},
        {{"", "4", "5", "", ""}, "3", {}, {}, "53.1299999999952", "36.8700000000048"},
        // Rules 2 and 3 reach B by different routes and differ in the last digits.
        {{"3", "", "", "", "30"}, {}, "5.19615772989028", "6.00000459615645", "60", {}},
        {{"3", "", "", "60", ""}, {}, "5.19615374950102", "6.00000459615645", {}, "30"},
        // Rules 6 and 7 mirror rule 2 across the triangle.
        {{"", "3", "", "", "60"}, "5.19615772989028", {}, "6.00000459615645", "30", {}},
        {{"", "3", "", "30", ""}, "5.19615772989028", {}, "6.00000459615645", {}, "60"},
        // Rules 8 and 9.
        {{"", "", "10", "30", ""}, "8.66025624916837", "4.99999616987256", {}, {}, "60"},
        {{"", "", "10", "", "60"}, "8.66025624916837", "4.99999616987256", {}, "30", {}},
        // All five filled: rule 1 recomputes the hypotenuse and both angles.
        {{"3", "4", "5", "53.12", "36.88"}, {}, {}, "5", "53.1299999999952", "36.8700000000048"},
        // Rule 2 comes before rule 3, rule 3 before rule 4 (the typed 5 is replaced).
        {{"3", "", "", "60", "30"}, {}, "5.19615772989028", "6.00000459615645", "60", {}},
        {{"3", "", "5", "60", ""}, {}, "5.19615374950102", "6.00000459615645", {}, "30"},
        // A hypotenuse equal to the leg: the search stops at 90.
        {{"3", "", "3", "", ""}, {}, "0", {}, "0", "90"},
        // C / A = 1 - 2^-33 lies above the sine of 89.999; the next step
        // reaches 90 (with a residue of 6.6E-11), and there the search stops
        // and gives 90 (it used to give 90.0000000000657 and an A1 below 0).
        // A^2 - C^2 is 256 in doubles, so B is 16.
        {{"1048575.9998779296875", "", "1048576", "", ""}, {}, "16", {}, "0", "90"},
        // A hypotenuse of 0 is no hypotenuse, so it is not too short.
        {{"3", "4", "0", "", ""}, {}, {}, "5", "53.1299999999952", "36.8700000000048"},
    };
    for (const auto& c : cases) {
        const TriangleSolution r = triangleCalculate(c.fields[0], c.fields[1], c.fields[2], c.fields[3], c.fields[4]);
        SCOPED_TRACE(std::string("C=") + c.fields[0] + " B=" + c.fields[1] + " A=" + c.fields[2] +
                     " A1=" + c.fields[3] + " A2=" + c.fields[4]);
        EXPECT_EQ(r.messages, Messages{});
        EXPECT_EQ(r.legC, c.legC);
        EXPECT_EQ(r.legB, c.legB);
        EXPECT_EQ(r.hypotenuse, c.hypotenuse);
        EXPECT_EQ(r.angleA1, c.angleA1);
        EXPECT_EQ(r.angleA2, c.angleA2);
    }
}

TEST(TriangleCalculate, MessagesAndCasesThatWriteNothing) {
    struct Case {
        const char* fields[5];
        Messages messages;
    };
    const Case cases[] = {
        {{"", "4", "3", "", ""}, {kHypotenuseShort}},
        {{"4", "3", "2", "", ""}, {kHypotenuseShort, kHypotenuseShort}},
        // A negative hypotenuse is shorter than an empty leg too.
        {{"", "4", "-1", "", ""}, {kHypotenuseShort, kHypotenuseShort}},
        // Negative, empty and unreadable values count as not given.
        {{"3", "-4", "", "", ""}, {}},
        {{"3", "x", "", "", ""}, {}},
        {{"", "", "", "", "30"}, {}},
        // A known angle of 90 or more in the rule that runs.
        {{"3", "", "", "", "90"}, {kAngleTooLarge}},
        {{"3", "", "", "90", ""}, {kAngleTooLarge}},
        {{"", "", "10", "95", ""}, {kAngleTooLarge}},
        {{"", "4", "", "", "120"}, {kAngleTooLarge}},
    };
    for (const auto& c : cases) {
        const TriangleSolution r = triangleCalculate(c.fields[0], c.fields[1], c.fields[2], c.fields[3], c.fields[4]);
        SCOPED_TRACE(std::string("C=") + c.fields[0] + " B=" + c.fields[1] + " A=" + c.fields[2] +
                     " A1=" + c.fields[3] + " A2=" + c.fields[4]);
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_FALSE(r.legC);
        EXPECT_FALSE(r.legB);
        EXPECT_FALSE(r.hypotenuse);
        EXPECT_FALSE(r.angleA1);
        EXPECT_FALSE(r.angleA2);
    }
}

TEST(TriangleCalculate, TwoAnglesAndNoSideAskForASide) {
    for (const auto& angles : {std::pair{"30", "60"}, std::pair{"95", "30"}}) {
        const TriangleSolution r = triangleCalculate("", "", "", angles.first, angles.second);
        EXPECT_EQ(r.messages, Messages{});
        EXPECT_EQ(r.legC, Text{kNeedOneSide});
        EXPECT_EQ(r.legB, Text{kNeedOneSide});
        EXPECT_EQ(r.hypotenuse, Text{kNeedOneSide});
        EXPECT_FALSE(r.angleA1);
        EXPECT_FALSE(r.angleA2);
    }
}

// ---------------------------------------------------------------------- gear

struct GearCase {
    const char* pitch;
    const char* teeth;
    const char* outside;
    Text computedPitch, computedTeeth, computedOutside;
    const char* results[8];  // circular pitch, pitch diameter, tooth thickness,
                             // addendum, dedendum, working depth, whole depth, clearance
};

TEST(GearCalculate, AnyTwoOfPitchTeethAndDiameter) {
    const GearCase cases[] = {
        {"10", "20", "", {}, {}, "2.2", {"0.3142", "2", "0.1571", "0.1", "0.1157", "0.2", "0.2157", "0.0157"}},
        {"10", "", "2.2", {}, "20", {}, {"0.3142", "2", "0.1571", "0.1", "0.1157", "0.2", "0.2157", "0.0157"}},
        {"", "24", "2.6", "10", {}, {}, {"0.3142", "2.4", "0.1571", "0.1", "0.1157", "0.2", "0.2157", "0.0157"}},
        // All three given: rule 1 replaces the typed diameter.
        {"10", "20", "9", {}, {}, "2.2", {"0.3142", "2", "0.1571", "0.1", "0.1157", "0.2", "0.2157", "0.0157"}},
        // 1 / 32 = 0.03125 is an exact half and goes to the even digit.
        {"32",
         "20",
         "",
         {},
         {},
         "0.6875",
         {"0.0982", "0.625", "0.0491", "0.0312", "0.0362", "0.0625", "0.0674", "0.0049"}},
        // P x D = 2.50075 is stored as 2.5008 before 2 comes off.
        {"2.5",
         "",
         "1.0003",
         {},
         "0.5008",
         {},
         {"1.2566", "0.2003", "0.6283", "0.4", "0.4628", "0.8", "0.8628", "0.0628"}},
        // The typed pitch is used as stored: 12.3457, not 12.34567.
        {"12.34567",
         "1000",
         "",
         {},
         {},
         "81.1619",
         {"0.2545", "80.9999", "0.1272", "0.081", "0.0937", "0.162", "0.1747", "0.0127"}},
    };
    for (const auto& c : cases) {
        const GearProportions r = gearCalculate(c.pitch, c.teeth, c.outside);
        SCOPED_TRACE(std::string(c.pitch) + " / " + c.teeth + " / " + c.outside);
        EXPECT_EQ(r.messages, Messages{});
        EXPECT_EQ(r.diametralPitch, c.computedPitch);
        EXPECT_EQ(r.teeth, c.computedTeeth);
        EXPECT_EQ(r.outsideDiameter, c.computedOutside);
        EXPECT_EQ(r.circularPitch, Text{c.results[0]});
        EXPECT_EQ(r.pitchDiameter, Text{c.results[1]});
        EXPECT_EQ(r.toothThickness, Text{c.results[2]});
        EXPECT_EQ(r.addendum, Text{c.results[3]});
        EXPECT_EQ(r.dedendum, Text{c.results[4]});
        EXPECT_EQ(r.workingDepth, Text{c.results[5]});
        EXPECT_EQ(r.wholeDepth, Text{c.results[6]});
        EXPECT_EQ(r.clearance, Text{c.results[7]});
    }
}

TEST(GearCalculate, NoRuleOrAFailedStepWritesNothing) {
    struct Case {
        const char* pitch;
        const char* teeth;
        const char* outside;
        Messages messages;
    };
    // With no rule to run the press says so, as for three empty fields: the
    // results on the screen belong to other values (P 10, N 20, then P 12
    // alone used to leave the addendum of P 10 standing as if for 12).
    const Case cases[] = {
        {"", "", "", {kAnyTwo}},
        {"10", "", "", {kAnyTwo}},
        {"12", "", "", {kAnyTwo}},
        {" ", " ", " ", {kAnyTwo}},
        {"10", "-20", "", {kAnyTwo}},
        // Rounds to 0 when stored, so it is not known.
        {"0.00004", "20", "", {kAnyTwo}},
        {"1e300", "20", "", {kTooLarge}},
        // A diameter so large that the pitch stores as 0 and every result divides by it.
        {"", "1", "100000", {kTooLarge}},
    };
    for (const auto& c : cases) {
        const GearProportions r = gearCalculate(c.pitch, c.teeth, c.outside);
        SCOPED_TRACE(std::string(c.pitch) + " / " + c.teeth + " / " + c.outside);
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_FALSE(r.diametralPitch);
        EXPECT_FALSE(r.teeth);
        EXPECT_FALSE(r.outsideDiameter);
        EXPECT_FALSE(r.circularPitch);
        EXPECT_FALSE(r.pitchDiameter);
        EXPECT_FALSE(r.clearance);
    }
}

}  // namespace
}  // namespace kobrix
