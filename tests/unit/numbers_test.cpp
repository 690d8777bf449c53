#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kobrix {
namespace {

struct ReadCase {
    const char* text;
    double value;
};

TEST(ReadNumber, TakesTheLeadingNumberAndNeverFails) {
    const ReadCase cases[] = {
        {"  7.5", 7.5}, {".5", 0.5},   {"-3", -3},     {"1e2", 100},       {"", 0},           {"x", 0},
        {"abc", 0},     {"12abc", 12}, {"1/2", 1},     {"1,5", 1},         {"98.6abc", 98.6}, {"1E3", 1000},
        {"2e", 2},      {"2e+", 2},    {"2e-1", 0.2},  {"1 2", 1},         {"+.25", 0.25},    {"5.", 5},
        {".", 0},       {"-", 0},      {"1.2.3", 1.2}, {"0x10", 0},        {"&H10", 0},       {"1d3", 1},
        {" ", 0},       {"\t4", 4},    {"3,5", 3},     {"00012.50", 12.5}, {"1e-400", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadNumber, OverflowReadsAsInfinity) {
    EXPECT_EQ(readNumber("1e999"), HUGE_VAL);
    EXPECT_EQ(readNumber("-1e999"), -HUGE_VAL);
    EXPECT_TRUE(std::signbit(readNumber("-0")));
}

TEST(StrictNumber, WholeTextMustBeANumber) {
    EXPECT_EQ(*strictNumber(" 2.5 "), 2.5);
    EXPECT_EQ(*strictNumber("-1E3"), -1000);
    for (const char* bad : {"", " ", "abc", "12abc", "1/2", "1,5", ".", "-", "2e", "1 2"}) {
        EXPECT_EQ(strictNumber(bad).failure().message, kNotANumber) << '"' << bad << '"';
    }
    EXPECT_EQ(strictNumber("1e999").failure().message, kTooLarge);
}

struct FixedCase {
    const char* text;
    std::int64_t units;
};

TEST(StrictFixed, RoundsTheDecimalDigitsHalfEven) {
    const FixedCase cases[] = {
        {"0.00015", 2},
        {"0.00005", 0},
        {"0.00025", 2},
        {"0.000250001", 3},
        {"0.00006", 1},
        {"-0.00015", -2},
        {"0.07", 700},
        {"1.5e-4", 2},
        {"12", 120000},
        {"0.0000001", 0},
        {"922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& c : cases) EXPECT_EQ(strictFixed(c.text)->units(), c.units) << c.text;
    EXPECT_EQ(strictFixed("922337203685477.5808").failure().message, kTooLarge);
    EXPECT_EQ(strictFixed("1e30").failure().message, kTooLarge);
    EXPECT_EQ(strictFixed("0.07x").failure().message, kNotANumber);
}

TEST(FixedFromDouble, RoundsTheExactBinaryValue) {
    struct Case {
        double value;
        std::int64_t units;
    };
    const Case cases[] = {
        {100.0 / 3, 333333},
        {0.00005, 1},    // the double lies just above the half
        {0.00015, 1},    // and this one just below it
        {0.03125, 312},  // exact half: to even
        {0.09375, 938},  // exact half: to even, upward
        {-0.03125, -312},
        {-0.00005, -1},
        {0.1667 / 2 + 0.01, 933},  // 0.09335 in decimal, but the double lies just below
        {(100.0 - 32) * (5.0 / 9), 377778},
        {-0.0, 0},
        {1e-300, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Fixed::fromDouble(c.value)->units(), c.units) << c.value;
}

TEST(FixedFromDouble, RangeAndNonFiniteAreFailures) {
    EXPECT_EQ(Fixed::fromDouble(922337203685477.0)->units(), 9223372036854770000);
    EXPECT_EQ(Fixed::fromDouble(922337203685478.0).failure().message, kTooLarge);
    EXPECT_EQ(Fixed::fromDouble(-922337203685477.5)->units(), -9223372036854775000);
    EXPECT_EQ(Fixed::fromDouble(-922337203685477.625).failure().message, kTooLarge);
    EXPECT_EQ(Fixed::fromDouble(1e300).failure().message, kTooLarge);
    EXPECT_EQ(Fixed::fromDouble(HUGE_VAL).failure().message, kTooLarge);
    EXPECT_EQ(Fixed::fromDouble(std::nan("")).failure().message, kNotANumber);
}

TEST(FixedArithmetic, ExactSumsAndHalfEvenProducts) {
    const Fixed half = Fixed::fromUnits(5000);
    const Fixed tiny = Fixed::fromUnits(1);
    EXPECT_EQ((tiny * half)->units(), 0);                 // 0.00005 -> 0
    EXPECT_EQ((Fixed::fromUnits(3) * half)->units(), 2);  // 0.00015 -> 0.0002
    EXPECT_EQ((Fixed::fromUnits(-3) * half)->units(), -2);
    EXPECT_EQ((Fixed::fromUnits(722) * 3)->units(), 2166);
    EXPECT_EQ((Fixed::fromUnits(1) + Fixed::fromUnits(2))->units(), 3);
    const Fixed top = Fixed::fromUnits(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ((top + tiny).failure().message, kTooLarge);
    EXPECT_EQ((Fixed::fromUnits(std::numeric_limits<std::int64_t>::min()) - tiny).failure().message, kTooLarge);
    EXPECT_EQ((top * 2).failure().message, kTooLarge);
    EXPECT_EQ((top * top).failure().message, kTooLarge);
}

TEST(FixedText, FourDecimalsAtMost) {
    const FixedCase cases[] = {
        {"0", 0},
        {"212", 2120000},
        {"37.7778", 377778},
        {"0.5", 5000},
        {"-0.0005", -5},
        {"-40", -400000},
        {"0.07", 700},
        {"-922337203685477.5808", std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(Fixed::fromUnits(c.units).text(), c.text);
}

TEST(ShowNumber, FifteenSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {100.0 / 3, "33.3333333333333"},
        {1e-13, "1E-13"},
        {0.00001, "1E-05"},
        {1e15, "1E+15"},
        {0.1 + 0.2, "0.3"},
        {-0.0, "0"},
        {212, "212"},
        {-2.5, "-2.5"},
        {123456789012345.0, "123456789012345"},
        {0.0001, "0.0001"},
        {37.77777777777778, "37.7777777777778"},
    };
    for (const auto& c : cases) EXPECT_EQ(showNumber(c.value), c.text) << c.value;
}

TEST(IntegerDivision, OperandsRoundHalfEvenFirst) {
    struct Case {
        double a, b;
        int quotient, remainder;
    };
    const Case cases[] = {
        {2.5, 1, 2, 0}, {3.5, 1, 4, 0},   {7, 2, 3, 1},     {-7, 2, -3, -1},
        {7, -2, -3, 1}, {40, 2.5, 20, 0}, {40, 3.5, 10, 0}, {13.5, 4, 3, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(*intDivide(c.a, c.b), c.quotient) << c.a << " \\ " << c.b;
        EXPECT_EQ(*intRemainder(c.a, c.b), c.remainder) << c.a << " Mod " << c.b;
    }
    EXPECT_EQ(intDivide(1, 0.4).failure().message, kTooLarge);  // 0.4 rounds to 0
    EXPECT_EQ(intDivide(2147483648.0, 1).failure().message, kTooLarge);
    EXPECT_EQ(*intDivide(2147483647.0, 1), 2147483647);
    EXPECT_EQ(intRemainder(std::nan(""), 1).failure().message, kNotANumber);
}

}  // namespace
}  // namespace kobrix
