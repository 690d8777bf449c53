/*
 * Pins the number rules in table form: how text becomes a double or a Fixed, how Fixed rounds and
 * computes, and how values turn back into text. readNumber takes what it can from the front of a
 * text and falls back to 0, while strictNumber and strictFixed want the whole text and otherwise
 * yield a failure with a message. A Fixed is a 64-bit count of ten-thousandths, so 0.07 is 700
 * units and half a unit is 0.00005. The tests share no state and can run in any order.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kobrix {
namespace {

// Values are compared with EXPECT_EQ, with no tolerance, so a reader must produce the very double
// that the literal here denotes.
struct ReadCase {
    const char* text;
    double value;
};

// Reading stops at the first character that cannot continue the number. "2e+" gives 2 because an
// exponent without digits is left unread, "0x10" gives 0 because only its leading zero counts, and
// a comma is no decimal point. "1e-400" is too small for a double and becomes 0.
TEST(ReadNumber, TakesTheLeadingNumberAndNeverFails) {
    // "1/2" read 1 while the leading number stopped at the "/": a half-inch
    // hole was worked out as a one-inch hole. It is a half now, as written.
    const ReadCase cases[] = {
        {"  7.5", 7.5}, {".5", 0.5},   {"-3", -3},     {"1e2", 100},       {"", 0},           {"x", 0},
        {"abc", 0},     {"12abc", 12}, {"1/2", 0.5},   {"1,5", 1},         {"98.6abc", 98.6}, {"1E3", 1000},
        {"2e", 2},      {"2e+", 2},    {"2e-1", 0.2},  {"1 2", 1},         {"+.25", 0.25},    {"5.", 5},
        {".", 0},       {"-", 0},      {"1.2.3", 1.2}, {"0x10", 0},        {"&H10", 0},       {"1d3", 1},
        {" ", 0},       {"\t4", 4},    {"3,5", 3},     {"00012.50", 12.5}, {"1e-400", 0},
    };
    // The quotes make empty and blank texts visible in a failure message.
    for (const auto& c : cases) EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadNumber, OverflowReadsAsInfinity) {
    EXPECT_EQ(readNumber("1e999"), HUGE_VAL);
    EXPECT_EQ(readNumber("-1e999"), -HUGE_VAL);
    // -0.0 compares equal to 0.0, so only signbit can show that the sign survived.
    EXPECT_TRUE(std::signbit(readNumber("-0")));
}

// Blanks around the number are allowed, but nothing else may be left over.
TEST(StrictNumber, WholeTextMustBeANumber) {
    EXPECT_EQ(*strictNumber(" 2.5 "), 2.5);
    EXPECT_EQ(*strictNumber("-1E3"), -1000);
    // Several of these still have a lenient value: readNumber takes "12abc" as 12 and "2e" as 2.
    for (const char* bad : {"", " ", "abc", "12abc", "1,5", ".", "-", "2e", "1 2"}) {
        EXPECT_EQ(strictNumber(bad).failure().message, kNotANumber) << '"' << bad << '"';
    }
    // Where readNumber gives infinity, the strict reader fails, and with a different message than
    // for text that is no number.
    EXPECT_EQ(strictNumber("1e999").failure().message, kTooLarge);
}

// The largest double has 309 digits before the point, so 400 nines read as a double overflow to
// infinity.
std::string nines(std::size_t count) { return std::string(count, '9'); }

TEST(ReadNumber, FractionsAndMixedNumbersAsTheyAreWritten) {
    const ReadCase cases[] = {
        {"3/8", 0.375},
        {"3/8\"", 0.375},
        {"7/16-14", 0.4375},  // a 7/16-14 bolt: the fraction, then what follows
        {"1 1/2", 1.5},
        {"1-1/2", 1.5},
        {"1\t1/2", 1.5},
        {"  -1 1/2", -1.5},  // the sign belongs to the whole of it
        {"-1-1/2", -1.5},
        {"+3/4", 0.75},
        {"-3/8", -0.375},
        {"11/8", 1.375},
        {"1 3 / 8", 1.375},
        {"1 3/2", 2.5},
        {"3 /8", 0.375},
        {"007/016", 0.4375},
        {"2 1/2 PIPE", 2.5},
        {"1 1/2/3", 1.5},
        {"3/8.5", 0.375},  // the parts are whole numbers: reading stops after the 8
        {"1/2e3", 0.5},
        // No fraction: the leading number, as before.
        {"1 2", 1},
        {"1/0", 1},
        {"1/00", 1},
        {"1 1/0", 1},
        {"1.5/2", 1.5},
        {"1e3/2", 1000},
        {"1/", 1},
        {"1/ x", 1},
        {"1--1/2", 1},
        {"1 - 1/2", 1},
        {"1,1/2", 1},
        {"- 1/2", 0},
        {"/2", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
    // whole + numerator / denominator, each a double.
    EXPECT_EQ(readNumber("2 1/3"), 2 + 1.0 / 3);
    // The sign is applied after the parts are added. Negating only the whole part would give -2 +
    // 1/3, about -1.67, instead of about -2.33.
    EXPECT_EQ(readNumber("-2 1/3"), -(2 + 1.0 / 3));
    EXPECT_TRUE(std::signbit(readNumber("-0/5")));
    // The denominator overflows to infinity, and 1 divided by infinity is 0.
    EXPECT_EQ(readNumber("1/" + nines(400)), 0);
    EXPECT_EQ(readNumber(nines(400) + "/3"), HUGE_VAL);
    EXPECT_EQ(readNumber(std::string("-").append(nines(400)) + "/" + nines(400)),
              -HUGE_VAL);  // no NaN out of two infinities
}

// Inch sizes as they come pasted from a drawing or a web page.
TEST(ReadNumber, PastedFractionsReadAsTheyLook) {
    const struct {
        const char* text;
        double value;
        std::int64_t units;  // strictly, in ten-thousandths
    } cases[] = {
        {"4\u00BD", 4.5, 45000},            // 4½
        {"\u00BD", 0.5, 5000},              // ½
        {"-4\u00BD", -4.5, -45000},         // -4½
        {"4 \u00BD", 4.5, 45000},           // 4 ½
        {"4-\u00BE", 4.75, 47500},          // 4-¾
        {"1\u215C", 1.375, 13750},          // 1⅜
        {"\u2153", 1.0 / 3, 3333},          // ⅓
        {"2\u2154", 2 + 2.0 / 3, 26667},    // 2⅔
        {"\u215E", 0.875, 8750},            // ⅞
        {"4\u00A01/2", 4.5, 45000},         // a no-break space
        {"1\u20442", 0.5, 5000},            // the fraction slash: 1⁄2
        {"3\u00A07\u20448", 3.875, 38750},  // 3 7⁄8 with both
        {" \u00BC ", 0.25, 2500},
    };
    // All three readers must accept the same pasted forms. For the third sign, the double readers
    // keep 1.0 / 3 while the Fixed reader rounds to 3333 units.
    for (const auto& c : cases) {
        EXPECT_EQ(readNumber(c.text), c.value) << c.text;
        EXPECT_EQ(*strictNumber(c.text), c.value) << c.text;
        EXPECT_EQ(strictFixed(c.text)->units(), c.units) << c.text;
    }
    // What follows the fraction is read on as after a typed one: "½3" is a half, not 1/23.
    const ReadCase lenient[] = {
        {"\u00BD3", 0.5}, {"4\u00BD\"", 4.5}, {"\u00BD.5", 0.5}, {"4.5\u00BD", 4.5},
        {"x\u00BD", 0},   {"1\u00A02", 1},    {"\u00E94", 0},    {"1\u2044", 1},
    };
    for (const auto& c : lenient) EXPECT_EQ(readNumber(c.text), c.value) << c.text;
    // Some of these have a lenient value, such as 0.5 for a half sign followed by 3, but the
    // leftover character makes both strict readers refuse them.
    for (const char* bad : {"\u00BD3", "4\u00BD\u00BD", "\u00BD/2", "1\u00A02", "\u00E9"}) {
        EXPECT_EQ(strictNumber(bad).failure().message, kNotANumber) << bad;
        EXPECT_EQ(strictFixed(bad).failure().message, kNotANumber) << bad;
    }
}

TEST(StrictNumber, AWholeFractionOrMixedNumber) {
    const ReadCase cases[] = {
        {" 3/8 ", 0.375}, {"1 1/2", 1.5}, {"1-1/4", 1.25}, {"-1 1/2", -1.5}, {"11/8", 1.375}, {"1 3 / 8", 1.375},
    };
    for (const auto& c : cases) EXPECT_EQ(*strictNumber(c.text), c.value) << '"' << c.text << '"';
    // Here a zero denominator or trailing text is a failure. readNumber instead falls back to the
    // leading number for "1/0" and ignores the tail of "7/16-14".
    for (const char* bad :
         {"1/2/3", "1/0", "3/8\"", "7/16-14", "1.5/2", "1/", "1 1/2x", "1/2e3", "- 1/2", "1--1/2", "1 1/0", "/2"}) {
        EXPECT_EQ(strictNumber(bad).failure().message, kNotANumber) << '"' << bad << '"';
    }
    EXPECT_EQ(*strictNumber("1/" + nines(400)), 0);
    EXPECT_EQ(strictNumber(nines(400) + "/1").failure().message, kTooLarge);
    // Infinity over infinity would be NaN. The overflow is reported as too large, not as text that
    // is no number.
    EXPECT_EQ(strictNumber(nines(400) + "/" + nines(400)).failure().message, kTooLarge);
}

// Used in both directions: as input text with its expected units, and in FixedText as units with
// their expected text.
struct FixedCase {
    const char* text;
    std::int64_t units;
};

TEST(StrictFixed, RoundsTheDecimalDigitsHalfEven) {
    // 0.00015 is 1.5 units and goes to 2, and 0.00025 is 2.5 units and also goes to 2. The
    // trailing 1 in 0.000250001 puts it past the half, so it goes to 3.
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
    // One unit above the largest 64-bit count, which the last row of the table still accepts.
    EXPECT_EQ(strictFixed("922337203685477.5808").failure().message, kTooLarge);
    EXPECT_EQ(strictFixed("1e30").failure().message, kTooLarge);
    EXPECT_EQ(strictFixed("0.07x").failure().message, kNotANumber);
}

TEST(StrictFixed, AFractionIsItsExactQuotientRoundedHalfEven) {
    // Forty zeros make parts of 41 digits or more, too long for any built-in integer type of 64
    // bits.
    const std::string zeros40(40, '0');
    const struct {
        std::string text;
        std::int64_t units;
    } cases[] = {
        {"1/32", 312},  // 0.03125: the half goes to the even digit
        {"7/32", 2188},
        {"3/64", 469},  // 0.046875
        {"-3/64", -469},
        {"1 1/16", 10625},
        {"1-1/16", 10625},
        {"1/3", 3333},
        {"-2 2/3", -26667},
        {"11/8", 13750},
        {"1/20000", 0},  // 0.00005
        {"3/20000", 2},  // 0.00015
        {"10001/20000", 5000},
        {"-0/5", 0},
        {"922337203685477 5807/10000", std::numeric_limits<std::int64_t>::max()},
        {"-922337203685477 5808/10000", std::numeric_limits<std::int64_t>::min()},
        // Thirty digits a part are worked exactly: a double would lose the last 1.
        {"312500000000000000000000001/10000000000000000000000000000", 313},
        {"123456789012345678901234567890/123456789012345678901234567890", 10000},
        {"999999999999999999999999999999/100000000000000000000000000000", 100000},
        {"00000000000000000000000000000000001/2", 5000},
        // A denominator six digits longer leaves less than 0.00001.
        {"2 1/1" + zeros40, 20000},
        // Longer parts are worked exactly too.
        {"1000000000000000000000000000000/1000000000000000000000000000000", 10000},
        {"1" + zeros40 + "/3" + zeros40, 3333},
        {"10000000000000000000000000/1000000000000000000000000000000", 0},  // 0.00001: half of a unit, to even
        {"50000000000000000000000001/1000000000000000000000000000000", 1},  // just above half a unit
        {"5" + zeros40 + "/4" + zeros40, 12500},
        {std::string(2000, '7') + "/" + std::string(2000, '7'), 10000},
    };
    for (const auto& c : cases) EXPECT_EQ(strictFixed(c.text)->units(), c.units) << c.text;
    // The first of these fits only when negative, since the 64-bit minimum lies one unit further
    // from zero than the maximum. The last one is 922337203685478, less than one whole above the
    // limit, so the range check has to look at the quotient and not at the length of the parts.
    for (const std::string& tooLarge :
         {std::string("922337203685477 5808/10000"), std::string("100000000000000000000 1/2"), "1" + zeros40 + "/1",
          "922337203685478" + zeros40 + "/1" + zeros40}) {
        EXPECT_EQ(strictFixed(tooLarge).failure().message, kTooLarge) << tooLarge;
    }
    for (const char* bad : {"1/2/3", "1/0", "1 1/2x", "1.5/2"}) {
        EXPECT_EQ(strictFixed(bad).failure().message, kNotANumber) << bad;
    }
}

// The double's own value is rounded, not the decimal it was written as. Thus 0.00015 gives 1 unit
// here, while strictFixed gives 2 for the text "0.00015".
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
    // Doubles of this size are 0.125 apart. This one is the last inside the lower limit of
    // -922337203685477.5808, and the next one down, ending in .625, is already outside.
    EXPECT_EQ(Fixed::fromDouble(-922337203685477.5)->units(), -9223372036854775000);
    EXPECT_EQ(Fixed::fromDouble(-922337203685477.625).failure().message, kTooLarge);
    EXPECT_EQ(Fixed::fromDouble(1e300).failure().message, kTooLarge);
    EXPECT_EQ(Fixed::fromDouble(HUGE_VAL).failure().message, kTooLarge);
    EXPECT_EQ(Fixed::fromDouble(std::nan("")).failure().message, kNotANumber);
}

TEST(FixedArithmetic, ExactSumsAndHalfEvenProducts) {
    const Fixed half = Fixed::fromUnits(5000);
    const Fixed tiny = Fixed::fromUnits(1);
    // Multiplying two counts gives a product 10000 times too large, which has to be scaled back
    // with rounding: 1 x 5000 is half a unit and goes to 0, 3 x 5000 is one and a half and goes to
    // 2.
    EXPECT_EQ((tiny * half)->units(), 0);                 // 0.00005 -> 0
    EXPECT_EQ((Fixed::fromUnits(3) * half)->units(), 2);  // 0.00015 -> 0.0002
    EXPECT_EQ((Fixed::fromUnits(-3) * half)->units(), -2);
    EXPECT_EQ((Fixed::fromUnits(722) * 3)->units(), 2166);
    EXPECT_EQ((Fixed::fromUnits(1) + Fixed::fromUnits(2))->units(), 3);
    const Fixed top = Fixed::fromUnits(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ((top + tiny).failure().message, kTooLarge);
    EXPECT_EQ((Fixed::fromUnits(std::numeric_limits<std::int64_t>::min()) - tiny).failure().message, kTooLarge);
    EXPECT_EQ((top * 2).failure().message, kTooLarge);
    // The raw product of the counts is close to 2 to the power 126, so the overflow must be
    // noticed before the result is narrowed to 64 bits.
    EXPECT_EQ((top * top).failure().message, kTooLarge);
}

TEST(FixedText, FourDecimalsAtMost) {
    // Trailing zeros are dropped, and the point with them when no decimals remain. The last row is
    // the 64-bit minimum, which has no positive counterpart, so its text cannot come from simply
    // negating the count.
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
    // Fifteen digits hide binary noise: 0.1 + 0.2 shows as 0.3. Plain notation reaches down to
    // 0.0001 and up to fifteen whole digits; beyond that comes a capital E with a sign and at
    // least two exponent digits. Negative zero loses its sign.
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
    // 13.5 and 4 become 14 and 4, giving 3 remainder 2, and 40 by 3.5 becomes 40 by 4. Quotients
    // are cut toward zero and the remainder takes the sign of the first operand: -7 by 2 is -3
    // remainder -1, 7 by -2 is -3 remainder 1.
    const Case cases[] = {
        {2.5, 1, 2, 0}, {3.5, 1, 4, 0},   {7, 2, 3, 1},     {-7, 2, -3, -1},
        {7, -2, -3, 1}, {40, 2.5, 20, 0}, {40, 3.5, 10, 0}, {13.5, 4, 3, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(*intDivide(c.a, c.b), c.quotient) << c.a << " \\ " << c.b;
        EXPECT_EQ(*intRemainder(c.a, c.b), c.remainder) << c.a << " Mod " << c.b;
    }
    EXPECT_EQ(intDivide(1, 0.4).failure().message, kTooLarge);  // 0.4 rounds to 0
    // Operands are limited to the signed 32-bit range: 2147483648 is one too many, and 2147483647
    // still works.
    EXPECT_EQ(intDivide(2147483648.0, 1).failure().message, kTooLarge);
    EXPECT_EQ(*intDivide(2147483647.0, 1), 2147483647);
    EXPECT_EQ(intRemainder(std::nan(""), 1).failure().message, kNotANumber);
}

}  // namespace
}  // namespace kobrix
