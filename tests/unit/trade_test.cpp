#include "calc/trade.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobrix {
namespace {

// An expected text as the results hold it, so that a failure prints both as text.
using Text = std::optional<std::string>;

using Messages = std::vector<std::string_view>;

// nullptr: the result is not written.
std::optional<std::string> written(const char* text) {
    return text == nullptr ? std::nullopt : std::optional<std::string>(text);
}

// ---- Electric power ----

struct PowerCase {
    const char* v;
    const char* i;
    const char* r;
    const char* p;
    bool milliamps;
    const char* outV;
    const char* outI;
    const char* outR;
    const char* outP;
};

TEST(PowerSolve, AnyTwoKnownValuesGiveTheOtherTwo) {
    const PowerCase cases[] = {
        // V and I
        {"12", "2", "", "", false, nullptr, nullptr, "6", "24"},
        {"12", "2000", "", "", true, nullptr, nullptr, "6", "24"},
        {"3", "7", "", "", false, nullptr, nullptr, "0.428571428571429", "21"},
        // V and R
        {"12", "", "6", "", false, nullptr, "2", nullptr, "24"},
        {"12", "", "6", "", true, nullptr, "2000", nullptr, "24"},
        {"1", "", "3", "", true, nullptr, "333.333333333333", nullptr, "0.333333333333333"},
        // I and R
        {"", "250", "8", "", true, "2", nullptr, nullptr, "0.5"},
        // V and P
        {"10", "", "", "5", false, nullptr, "0.5", "20", nullptr},
        {"10", "", "", "5", true, nullptr, "500", "20", nullptr},
        // I and P
        {"", "4", "", "100", false, "25", nullptr, "6.25", nullptr},
        {"", "500", "", "10", true, "20", nullptr, "40", nullptr},
        // P and R: the current is the square root of P / R
        {"", "", "4", "100", false, "20", "5", nullptr, nullptr},
        {"", "", "4", "100", true, "20", "5000", nullptr, nullptr},
        {"", "", "1", "2", false, "1.4142135623731", "1.4142135623731", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const auto out = electricPower(c.v, c.i, c.r, c.p, c.milliamps);
        SCOPED_TRACE(testing::Message() << c.v << " | " << c.i << " | " << c.r << " | " << c.p << " mA "
                                        << c.milliamps);
        EXPECT_TRUE(out.messages.empty());
        EXPECT_EQ(out.voltage, written(c.outV));
        EXPECT_EQ(out.current, written(c.outI));
        EXPECT_EQ(out.resistance, written(c.outR));
        EXPECT_EQ(out.power, written(c.outP));
    }
}

TEST(PowerSolve, FirstMatchingPairDecidesAndOnlyPositiveValuesCount) {
    const PowerCase cases[] = {
        // All four given: V and I win, R and P are overwritten.
        {"12", "2", "100", "1", false, nullptr, nullptr, "6", "24"},
        {"12", "2000", "100", "1", true, nullptr, nullptr, "6", "24"},
        // V and R come before V and P.
        {"12", "", "6", "1", false, nullptr, "2", nullptr, "24"},
        // I and R come before I and P.
        {"", "2", "6", "1", false, "12", nullptr, nullptr, "24"},
        // A negative voltage is not known, so I and R decide.
        {"-12", "2", "6", "", false, "12", nullptr, nullptr, "24"},
        // Unreadable text reads as its leading number.
        {"12V", "2 amps", "", "", false, nullptr, nullptr, "6", "24"},
    };
    for (const auto& c : cases) {
        const auto out = electricPower(c.v, c.i, c.r, c.p, c.milliamps);
        SCOPED_TRACE(testing::Message() << c.v << " | " << c.i << " | " << c.r << " | " << c.p);
        EXPECT_EQ(out.voltage, written(c.outV));
        EXPECT_EQ(out.current, written(c.outI));
        EXPECT_EQ(out.resistance, written(c.outR));
        EXPECT_EQ(out.power, written(c.outP));
    }
}

TEST(PowerSolve, FewerThanTwoKnownValuesChangeNothingSilently) {
    struct Case {
        const char* v;
        const char* i;
        const char* r;
        const char* p;
        bool milliamps;
    };
    const Case cases[] = {
        {"", "", "", "", false},     {"12", "", "", "", false},  {"-12", "2", "", "", false},
        {"0", "2", "", "", false},   {"abc", "", "6", "", true}, {"", "-5", "", "-100", false},
        {" ", "0.0", "", "", false},
    };
    for (const auto& c : cases) {
        const auto out = electricPower(c.v, c.i, c.r, c.p, c.milliamps);
        SCOPED_TRACE(testing::Message() << c.v << " | " << c.i << " | " << c.r << " | " << c.p);
        EXPECT_TRUE(out.messages.empty());
        EXPECT_FALSE(out.voltage || out.current || out.resistance || out.power);
    }
}

TEST(PowerSolve, ResultsBeyondTheDoubleRangeWriteNothing) {
    struct Case {
        const char* v;
        const char* i;
        const char* r;
        const char* p;
        std::string_view message;
    };
    const Case cases[] = {
        {"1e300", "1e-300", "", "", kTooLarge},   // R overflows
        {"1e999", "2", "", "", kTooLarge},        // an infinite voltage reads as known
        {"", "1e200", "1e200", "", kTooLarge},    // V overflows before P is worked out
        {"1e999", "1e999", "", "", kNotANumber},  // infinity over infinity
    };
    for (const auto& c : cases) {
        const auto out = electricPower(c.v, c.i, c.r, c.p, false);
        SCOPED_TRACE(testing::Message() << c.v << " | " << c.i << " | " << c.r << " | " << c.p);
        EXPECT_EQ(out.messages, Messages{c.message});
        EXPECT_FALSE(out.voltage || out.current || out.resistance || out.power);
    }
}

// ---- Resistor colour code ----

struct ResistorCase {
    const char* band1;
    const char* band2;
    const char* band3;
    const char* band4;
    const char* ohms;
    const char* kilo;
    const char* mega;
    const char* tolerance;
};

// Every case reads without a message and writes exactly its texts.
template <std::size_t N>
void expectValues(const ResistorCase (&cases)[N]) {
    for (const auto& c : cases) {
        const auto out = resistorValue(c.band1, c.band2, c.band3, c.band4);
        SCOPED_TRACE(testing::Message() << c.band1 << ' ' << c.band2 << ' ' << c.band3 << ' ' << c.band4);
        EXPECT_TRUE(out.messages.empty());
        EXPECT_EQ(out.ohms, written(c.ohms));
        EXPECT_EQ(out.kiloOhms, written(c.kilo));
        EXPECT_EQ(out.megaOhms, written(c.mega));
        EXPECT_EQ(out.tolerance, written(c.tolerance));
    }
}

TEST(ResistorValue, BandsGiveOhmsKiloOhmsMegaOhmsAndTolerance) {
    const ResistorCase cases[] = {
        {"yellow", "violet", "red", "gold", "4700", "4.7", "0.0047", "+ OR - 5%"},
        {"brown", "black", "green", "silver", "1000000", "1000", "1", "+ OR - 10%"},
        {"red", "red", "gold", "nocolor", "2.2", "0.0022", "2.2E-06", "+ OR - 20%"},
        // A leading black leaves a one-digit value.
        {"black", "brown", "brown", "gold", "10", "0.01", "1E-05", "+ OR - 5%"},
        {"white", "white", "white", "gold", "99000000000", "99000000", "99000", "+ OR - 5%"},
        {"red", "violet", "silver", "gold", "0.27", "0.00027", "2.7E-07", "+ OR - 5%"},
        {"black", "black", "black", "gold", "0", "0", "0", "+ OR - 5%"},
        {"orange", "orange", "orange", "silver", "33000", "33", "0.033", "+ OR - 10%"},
        // The tolerance band is optional: its label keeps what it showed.
        {"green", "blue", "yellow", "choose color", "560000", "560", "0.56", nullptr},
        {"gray", "red", "black", "Gold", "82", "0.082", "8.2E-05", nullptr},
    };
    expectValues(cases);
}

// A typed name that matches none of its band's names counts as a band not
// chosen ("Yellow", violet, red used to give 700 ohms without a word).
TEST(ResistorValue, UnchosenOrUnmatchedBandShowsTheMessageButStillSetsTheTolerance) {
    const ResistorCase cases[] = {
        {"red", "choose color", "red", "silver", nullptr, nullptr, nullptr, "+ OR - 10%"},
        {"choose color", "red", "red", "nocolor", nullptr, nullptr, nullptr, "+ OR - 20%"},
        {"red", "red", "choose color", "choose color", nullptr, nullptr, nullptr, nullptr},
        {"choose color", "choose color", "choose color", "gold", nullptr, nullptr, nullptr, "+ OR - 5%"},
        {"Yellow", "violet", "red", "gold", nullptr, nullptr, nullptr, "+ OR - 5%"},
        {"yellow", "Violet", "red", "gold", nullptr, nullptr, nullptr, "+ OR - 5%"},
        {"red", "red", "pink", "silver", nullptr, nullptr, nullptr, "+ OR - 10%"},
        {"x", "", "red", "gold", nullptr, nullptr, nullptr, "+ OR - 5%"},
        // Names of another band's list: gold is no digit, nocolor no multiplier.
        {"gold", "red", "black", "gold", nullptr, nullptr, nullptr, "+ OR - 5%"},
        {"red", "red", "nocolor", "choose color", nullptr, nullptr, nullptr, nullptr},
        {" red", "red", "red", "gold", nullptr, nullptr, nullptr, "+ OR - 5%"},
    };
    for (const auto& c : cases) {
        const auto out = resistorValue(c.band1, c.band2, c.band3, c.band4);
        SCOPED_TRACE(testing::Message() << c.band1 << ' ' << c.band2 << ' ' << c.band3 << ' ' << c.band4);
        EXPECT_EQ(out.messages, Messages{"YOU MUST CHOOSE A COLOR FOR EACH BAND"});
        EXPECT_FALSE(out.ohms || out.kiloOhms || out.megaOhms);
        EXPECT_EQ(out.tolerance, written(c.tolerance));
    }
}

TEST(ResistorBands, ChoosingANamePaintsItsBand) {
    using C = BandPaint::Change;
    struct Case {
        int band;
        const char* text;
        BandPaint paint;
    };
    const Case cases[] = {
        {1, "black", {C::Show, {0, 0, 0}}},
        {1, "brown", {C::Show, {128, 0, 0}}},
        {2, "orange", {C::Show, {192, 64, 0}}},
        {2, "blue", {C::Show, {0, 0, 192}}},
        {1, "violet", {C::Show, {255, 0, 255}}},
        {2, "white", {C::Show, {255, 255, 255}}},
        {3, "green", {C::Show, {0, 128, 0}}},
        {3, "gold", {C::Show, {192, 192, 0}}},
        {3, "silver", {C::Show, {192, 192, 192}}},
        {4, "gold", {C::Show, {192, 192, 0}}},
        {4, "silver", {C::Show, {192, 192, 192}}},
        {4, "nocolor", {C::Hide, {}}},
        // Names that are not in the band's own list change nothing.
        {1, "gold", {}},
        {2, "nocolor", {}},
        {3, "nocolor", {}},
        {4, "red", {}},
        {1, "choose color", {}},
        {3, "Red", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resistorBandChosen(c.band, c.text), c.paint) << c.band << ' ' << c.text;
    }
}

TEST(ResistorBands, ListsHoldTheColoursInCodeOrder) {
    const std::vector<std::string_view> digits{"black", "brown", "red",    "orange", "yellow",
                                               "green", "blue",  "violet", "gray",   "white"};
    std::vector<std::string_view> multipliers = digits;
    multipliers.push_back("gold");
    multipliers.push_back("silver");
    const auto list = [](int band) {
        const auto names = resistorColourList(band);
        return std::vector<std::string_view>(names.begin(), names.end());
    };
    EXPECT_EQ(list(1), digits);
    EXPECT_EQ(list(2), digits);
    EXPECT_EQ(list(3), multipliers);
    EXPECT_EQ(list(4), (std::vector<std::string_view>{"gold", "silver", "nocolor"}));
}

// ---- Pay cheque ----

struct PayCase {
    const char* straight;
    const char* timeAndAHalf;
    const char* doubleTime;
    const char* premium;
    const char* rate;
    const char* allowance;
    const char* straightMoney;
    const char* timeAndAHalfMoney;
    const char* doubleTimeMoney;
    const char* premiumMoney;
    const char* total;
};

TEST(PayCheque, MoneyInEachCategoryAndTheTotal) {
    const PayCase cases[] = {
        {"40", "8", "4", "5", "20", "0.35", "814", "244.2", "162.8", "61.05", "1282.05"},
        {"37.5", "", "", "", "18.73", "", "702.375", "0", "0", "0", "702.375"},
        {"", "", "", "", "", "", "0", "0", "0", "0", "0"},
        // The rate is stored to four decimals before it is used.
        {"100", "", "", "", "12.34567", "", "1234.57", "0", "0", "0", "1234.57"},
        // Rate and allowance are each stored before they are added: 0 + 0,
        // not 0.00008 stored as 0.0001.
        {"10000", "", "", "", "0.00004", "0.00004", "0", "0", "0", "0", "0"},
        // Overtime hours are weighted before they are stored:
        // 0.00007 x 1.5 = 0.000105 -> 0.0001 and 0.00003 x 2 = 0.00006 -> 0.0001.
        {"", "0.00007", "0.00003", "", "10000", "", "0", "1", "1", "0", "2"},
        // The premium fraction is stored: 0.004 % is 0.00004, stored as 0.
        {"10000", "", "", "0.004", "1", "", "10000", "0", "0", "0", "10000"},
        // The premium share of the hours is rounded before the rate applies:
        // 0.0125 x 0.3 = 0.00375 -> 0.0038 (half to even), x 100 = 0.38.
        {"0.3", "", "", "1.25", "100", "", "30", "0", "0", "0.38", "30.38"},
        // The total is a sum of doubles read from the boxes: fifteen digits.
        {"1", "", "", "", "123456789012.3456", "", "123456789012.3456", "0", "0", "0", "123456789012.346"},
        {"40", "", "", "", "-20", "", "-800", "0", "0", "0", "-800"},
    };
    for (const auto& c : cases) {
        const auto out = payCheque(c.straight, c.timeAndAHalf, c.doubleTime, c.premium, c.rate, c.allowance);
        SCOPED_TRACE(testing::Message() << c.straight << " | " << c.timeAndAHalf << " | " << c.doubleTime << " | "
                                        << c.premium << " | " << c.rate << " | " << c.allowance);
        EXPECT_TRUE(out.messages.empty());
        EXPECT_EQ(out.straightTimeMoney, Text{c.straightMoney});
        EXPECT_EQ(out.timeAndAHalfMoney, Text{c.timeAndAHalfMoney});
        EXPECT_EQ(out.doubleTimeMoney, Text{c.doubleTimeMoney});
        EXPECT_EQ(out.shiftPremiumMoney, Text{c.premiumMoney});
        EXPECT_EQ(out.totalGrossIncome, Text{c.total});
    }
}

TEST(PayCheque, AmountsBeyondTheFixedRangeWriteNothing) {
    struct Case {
        const char* straight;
        const char* timeAndAHalf;
        const char* doubleTime;
        const char* premium;
        const char* rate;
        const char* allowance;
    };
    const Case cases[] = {
        {"40", "", "", "", "1e15", ""},      // the rate itself
        {"1e6", "", "", "", "1e10", ""},     // its product with the hours
        {"40", "", "", "", "9e14", "9e14"},  // rate plus allowance
        {"40", "", "", "1e999", "20", ""},   // an infinite premium
    };
    for (const auto& c : cases) {
        const auto out = payCheque(c.straight, c.timeAndAHalf, c.doubleTime, c.premium, c.rate, c.allowance);
        SCOPED_TRACE(testing::Message() << c.straight << " | " << c.premium << " | " << c.rate << " | " << c.allowance);
        EXPECT_EQ(out.messages, Messages{kTooLarge});
        for (const auto* text : {&out.straightTimeMoney, &out.timeAndAHalfMoney, &out.doubleTimeMoney,
                                 &out.shiftPremiumMoney, &out.totalGrossIncome}) {
            EXPECT_EQ(*text, std::nullopt);
        }
    }
}

// ---- Concrete pad ----

struct CementCase {
    const char* length;
    const char* width;
    const char* thickness;
    const char* price;
    const char* yards;
    const char* cost;
};

TEST(CementPad, CubicYardsAndCost) {
    const CementCase cases[] = {
        {"10", "10", "4", "75", "1.2346", "92.595"},
        // The cost is worked from the stored 4.4444, not from 4.4444...
        {"20", "12", "6", "80.5", "4.4444", "357.7742"},
        {"12abc", "10", "4", "75", "1.4815", "111.1125"},
        // The price is not required.
        {"10", "10", "4", "", "1.2346", "0"},
        {"10", "10", "4", "abc", "1.2346", "0"},
        {"-10", "10", "4", "75", "-1.2346", "-92.595"},
        {"27", "12", "12", "100", "12", "1200"},
    };
    for (const auto& c : cases) {
        const auto out = concretePad(c.length, c.width, c.thickness, c.price);
        SCOPED_TRACE(testing::Message() << c.length << " | " << c.width << " | " << c.thickness << " | " << c.price);
        EXPECT_TRUE(out.messages.empty());
        EXPECT_EQ(out.cubicYards, Text{c.yards});
        EXPECT_EQ(out.cost, Text{c.cost});
    }
}

TEST(CementPad, MissingSizeOrUnusableResultWritesNothing) {
    struct Case {
        const char* length;
        const char* width;
        const char* thickness;
        const char* price;
        std::string_view message;
    };
    const Case cases[] = {
        {"10", "10", "", "75", "YOU MUST ENTER A VALUE IN THE BOX'S"},
        {"0", "10", "4", "75", "YOU MUST ENTER A VALUE IN THE BOX'S"},
        {"10", "abc", "4", "75", "YOU MUST ENTER A VALUE IN THE BOX'S"},
        {"10", " ", "4", "75", "YOU MUST ENTER A VALUE IN THE BOX'S"},
        {"10", "10", "0.0", "75", "YOU MUST ENTER A VALUE IN THE BOX'S"},
        {"", "", "", "", "YOU MUST ENTER A VALUE IN THE BOX'S"},  // one message for all three
        {"1e9", "1e9", "12", "1", kTooLarge},                     // the yards
        {"1000", "1000", "12", "1e12", kTooLarge},                // the cost
        {"10", "10", "4", "1e999", kTooLarge},
        {"0.001", "0.001", "0.001", "1e999", kNotANumber},  // no yards at an infinite price
    };
    for (const auto& c : cases) {
        const auto out = concretePad(c.length, c.width, c.thickness, c.price);
        SCOPED_TRACE(testing::Message() << c.length << " | " << c.width << " | " << c.thickness << " | " << c.price);
        EXPECT_EQ(out.messages, Messages{c.message});
        EXPECT_EQ(out.cubicYards, std::nullopt);
        EXPECT_EQ(out.cost, std::nullopt);
    }
}

}  // namespace
}  // namespace kobrix
