/*
 * Works out the presses of four trade calculators: the two unknown values of Ohm's law, a
 * resistor's value from its colour names, a pay cheque, and the volume and cost of a concrete pad.
 * Each press reads the typed text, does its arithmetic in plain C++ and tells every step to a
 * Working, which goes back together with the result texts. The Formula constants feed both that
 * working and the formula sheets at the end, but they are text beside the arithmetic, so a changed
 * rule must be changed in both places. Results are stored only once the texts they depend on have
 * been made, so a failed value leaves no half-filled answer.
 */
#include "calc/trade.h"

#include <array>
#include <cmath>
#include <utility>

#include "calc/formulas.h"

namespace kobrix {

// ---- Electric power ----

namespace {

// The rows go in pairs, one pair for each case of electricPower, in the order the case works them;
// the second rule may use the result of the first. The cases name their rows by fixed index and
// write() takes the first row of the pair, so moving a row means changing those indices too.
constexpr Formula kOhmsLaw[] = {
    {"R", "V / I"},         {"P", "I x V"},  // V and I known
    {"I", "V / R"},         {"P", "V x I"},  // V and R
    {"V", "I x R"},         {"P", "I x V"},  // I and R
    {"I", "P / V"},         {"R", "V / I"},  // V and P
    {"V", "P / I"},         {"R", "V / I"},  // I and P
    {"I", "(P / R) ^ 0.5"}, {"V", "I x R"},  // P and R
};

// P falls to the default, so a new symbol in kOhmsLaw would be captioned as power until it gets a
// case of its own.
std::string_view captionOf(char symbol) {
    switch (symbol) {
        case 'V':
            return "VOLTAGE";
        case 'I':
            return "CURRENT";
        case 'R':
            return "RESISTANCE IN OHMS";
        default:
            return "POWER IN WATTS";
    }
}

}  // namespace

PowerResult electricPower(std::string_view voltage, std::string_view current, std::string_view resistance,
                          std::string_view power, bool milliamps) {
    Working w;
    w.title("OHM'S LAW");
    const double v = readNumber(voltage);
    const double typedCurrent = readNumber(current);
    // All the rules work in amps, so 500 typed as milliamps becomes 0.5 here. The typed figure is
    // kept apart so that the working can show it as it was entered.
    const double i = milliamps ? typedCurrent / 1000 : typedCurrent;
    const double r = readNumber(resistance);
    const double p = readNumber(power);
    w.read("V", "VOLTAGE", voltage, v);
    w.read(milliamps ? "mA" : "I", "CURRENT", current, typedCurrent);
    if (milliamps) w.note("MILLIAMPS is chosen: I = mA / 1000 = " + Working::number(i) + " amps");
    w.read("R", "RESISTANCE IN OHMS", resistance, r);
    w.read("P", "POWER IN WATTS", power, p);

    // Only a value above zero counts as given; empty and unreadable fields
    // read 0 and so never select a case.
    const bool haveV = v > 0, haveI = i > 0, haveR = r > 0, haveP = p > 0;

    PowerResult out;
    // The two values of the case that ran, in the order it computes them;
    // both must be finite before either is written.
    const auto shownCurrent = [milliamps](double amps) { return milliamps ? amps * 1000 : amps; };
    auto write = [&](int rules, std::optional<std::string>& first, double a, std::optional<std::string>& second,
                     double b) {
        const Formula& firstRule = kOhmsLaw[rules];
        const Formula& secondRule = kOhmsLaw[rules + 1];
        // The current is shown in milliamps when they are chosen.
        const bool firstIsCurrent = firstRule.symbol == "I";
        // Testing the first rule is enough, because in each pair that works out a current (rows 2,
        // 6 and 10) the current comes first. The value has already been multiplied by 1000 by the
        // caller.
        if (firstIsCurrent && milliamps) w.note("the current is shown in milliamps: I x 1000 = " + Working::number(a));
        auto firstText = shown(a);
        if (!firstText) {
            out.messages.push_back(firstText.failure().message);
            w.stopped(firstText.failure().message);
            return;
        }
        auto secondText = shown(b);
        if (!secondText) {
            out.messages.push_back(secondText.failure().message);
            w.stopped(secondText.failure().message);
            return;
        }
        w.note("no value is rounded");
        // The caption is chosen by the first character alone, which suffices while the symbols in
        // kOhmsLaw are single letters.
        first = w.shows(captionOf(firstRule.symbol[0]), std::move(firstText).value());
        second = w.shows(captionOf(secondRule.symbol[0]), std::move(secondText).value());
    };
    const auto step = [&w](int rule, std::initializer_list<Put> values, double held) {
        return w.apply(kOhmsLaw[rule], values, held);
    };

    // The order of these branches decides which pair wins when more than two values are given; the
    // table rows and the text in powerFormulas follow the same order. The typed divisors are above
    // 0 in every branch, while a divisor worked out in the first step can still underflow to 0.
    if (haveV && haveI) {
        w.note("V and I are known");
        const double rr = step(0, {{"V", v}, {"I", i}}, v / i);
        const double pp = step(1, {{"I", i}, {"V", v}}, i * v);
        write(0, out.resistance, rr, out.power, pp);
    } else if (haveV && haveR) {
        w.note("V and R are known");
        const double ii = step(2, {{"V", v}, {"R", r}}, v / r);
        const double pp = step(3, {{"V", v}, {"I", ii}}, v * ii);
        // Only the value handed over for display is scaled; the power has been worked from amps.
        // With V = 12 and R = 240 the current is 0.05 amps, the power 0.6 watts, and the current
        // reads 50 when milliamps are chosen.
        write(2, out.current, shownCurrent(ii), out.power, pp);
    } else if (haveI && haveR) {
        w.note("I and R are known");
        const double vv = step(4, {{"I", i}, {"R", r}}, i * r);
        const double pp = step(5, {{"I", i}, {"V", vv}}, i * vv);
        write(4, out.voltage, vv, out.power, pp);
    } else if (haveV && haveP) {
        w.note("V and P are known");
        const double ii = step(6, {{"P", p}, {"V", v}}, p / v);
        const double rr = step(7, {{"V", v}, {"I", ii}}, v / ii);
        write(6, out.current, shownCurrent(ii), out.resistance, rr);
    } else if (haveI && haveP) {
        w.note("I and P are known");
        const double vv = step(8, {{"P", p}, {"I", i}}, p / i);
        const double rr = step(9, {{"V", vv}, {"I", i}}, vv / i);
        write(8, out.voltage, vv, out.resistance, rr);
    } else if (haveP && haveR) {
        w.note("P and R are known");
        const double ii = step(10, {{"P", p}, {"R", r}}, std::pow(p / r, 0.5));
        const double vv = step(11, {{"I", ii}, {"R", r}}, ii * r);
        write(10, out.current, shownCurrent(ii), out.voltage, vv);
    } else {
        // No message is pushed here, so this is not reported as an error; the result fields simply
        // stay empty.
        w.note("fewer than two values are above 0, so nothing is worked out and nothing changes");
    }
    return finished(std::move(out), std::move(w));
}

// ---- Resistor colour code ----

namespace {

// One entry serves every band a colour can appear on. Which bands accept it is decided by the name
// lists below, not by this type.
struct Colour {
    std::string_view name;
    BandColour band;
    int digit;          // -1: not a digit colour
    double multiplier;  // the third band's factor
};

// For the ten digit colours the multiplier is 10 to the power of the digit. Gold and silver have
// no digit, but they need an entry for their multipliers and for the stripe colour of the
// tolerance band.
constexpr std::array<Colour, 12> kColours{{
    {"black", {0, 0, 0}, 0, 1},
    {"brown", {128, 0, 0}, 1, 10},
    {"red", {255, 0, 0}, 2, 100},
    {"orange", {192, 64, 0}, 3, 1000},
    {"yellow", {255, 255, 0}, 4, 10000},
    {"green", {0, 128, 0}, 5, 100000},
    {"blue", {0, 0, 192}, 6, 1000000},
    {"violet", {255, 0, 255}, 7, 10000000},
    {"gray", {128, 128, 128}, 8, 100000000},
    {"white", {255, 255, 255}, 9, 1000000000},
    {"gold", {192, 192, 0}, -1, 0.1},
    {"silver", {192, 192, 192}, -1, 0.01},
}};

// Leaving out gold and silver is what keeps the digit -1 from reaching resistorValue. Each name in
// this list and the next must be spelled as in kColours, or bandColour finds nothing for it.
constexpr std::array<std::string_view, 10> kDigitNames{"black", "brown", "red",    "orange", "yellow",
                                                       "green", "blue",  "violet", "gray",   "white"};
constexpr std::array<std::string_view, 12> kMultiplierNames{"black", "brown",  "red",  "orange", "yellow", "green",
                                                            "blue",  "violet", "gray", "white",  "gold",   "silver"};
// The name "nocolor" has no entry in kColours, so bandColour returns null for it and
// resistorBandChosen has to deal with it before looking it up.
constexpr std::array<std::string_view, 3> kToleranceNames{"gold", "silver", "nocolor"};

struct Tolerance {
    std::string_view name;
    std::string_view text;
};
// The names repeat kToleranceNames; a name added there also needs a row here, or choosing it gives
// no tolerance text.
constexpr std::array<Tolerance, 3> kTolerances{{
    {"gold", "+ OR - 5%"},
    {"silver", "+ OR - 10%"},
    {"nocolor", "+ OR - 20%"},
}};

// The colour of a name in the given band's list, or none when the box's text
// is not one of that band's names.
const Colour* bandColour(int band, std::string_view text) {
    // The name must first be on the band's own list and is then looked up among all colours, so
    // "gold" is refused for band 1 but accepted for band 3. The comparison is exact, including
    // upper and lower case. The pointer returned refers to the static table, so callers may keep
    // it and must not free it.
    for (const std::string_view name : resistorColourList(band)) {
        if (name != text) continue;
        for (const Colour& c : kColours) {
            if (c.name == name) return &c;
        }
    }
    return nullptr;
}

}  // namespace

// The spans view static arrays and stay valid for the whole run. A band number outside 1 to 4 gets
// an empty list, which makes bandColour return null for it.
std::span<const std::string_view> resistorColourList(int band) {
    switch (band) {
        case 1:
        case 2:
            return kDigitNames;
        case 3:
            return kMultiplierNames;
        case 4:
            return kToleranceNames;
        default:
            return {};
    }
}

BandPaint resistorBandChosen(int band, std::string_view text) {
    // A band without colour carries no stripe on the body at all.
    if (band == 4 && text == "nocolor") return {BandPaint::Change::Hide, {}};
    const Colour* c = bandColour(band, text);
    // Text that is not on the band's list, such as a half-typed name, gives a default BandPaint
    // rather than a colour.
    if (c == nullptr) return {};
    return {BandPaint::Change::Show, c->band};
}

namespace {
constexpr Formula kResistance{"OHMS", "DIGITS x MULTIPLIER"};
constexpr Formula kKiloOhms{"KILO", "OHMS / 1000"};
constexpr Formula kMegaOhms{"MEGA", "OHMS / 1000000"};
}  // namespace

// Yellow, violet, red gives the digits "47" and the factor 100, hence 4700 ohms, 4.7 kilo-ohms and
// 0.0047 mega-ohms. Brown, black, gold gives "10" times 0.1, which is 1 ohm.
ResistorResult resistorValue(std::string_view band1, std::string_view band2, std::string_view band3,
                             std::string_view band4) {
    ResistorResult out;
    Working w;
    w.title("RESISTOR COLOUR CODE");
    // A typed name that is none of the band's colours counts as no choice:
    // a value worked without that band would look like a true reading.
    const Colour* first = bandColour(1, band1);
    const Colour* second = bandColour(2, band2);
    const Colour* third = bandColour(3, band3);
    const bool unchosen = first == nullptr || second == nullptr || third == nullptr;
    if (unchosen) {
        // The message is pushed once however many bands are wrong; the working names them. With
        // bands 1 and 3 unchosen the text built below is "band 1 and 3".
        out.messages.push_back(kChooseColorMessage);
        std::string which;
        const std::pair<const Colour*, std::string_view> bands[] = {{first, "1"}, {second, "2"}, {third, "3"}};
        for (const auto& [colour, band] : bands) {
            if (colour == nullptr) which += std::string(which.empty() ? "band " : " and ") + std::string(band);
        }
        w.failed(which + " holds no colour of its list", kChooseColorMessage);
    }

    // The tolerance band is optional and does not wait for the value bands.
    for (const Tolerance& t : kTolerances) {
        // A text that matches no row leaves the tolerance empty and raises no message.
        if (band4 == t.name) {
            w.note("band 4, " + std::string(t.name) + ", is the tolerance, from the colour code's row for it");
            out.tolerance = w.shows("TOLERANCE", std::string(t.text));
        }
    }
    // The return waits until after the tolerance, so a press can carry both the message about the
    // colours and a tolerance text.
    if (unchosen) return finished(std::move(out), std::move(w));

    // The two digits are written side by side, as a colour code is read.
    const std::string digits{static_cast<char>('0' + first->digit), static_cast<char>('0' + second->digit)};
    const double multiplier = third->multiplier;
    w.note("the IEC 60062 colour code: band 1 " + std::string(first->name) + " is the digit " +
           std::to_string(first->digit) + ", band 2 " + std::string(second->name) + " the digit " +
           std::to_string(second->digit) + ", band 3 " + std::string(third->name) + " multiplies by " +
           Working::number(multiplier));
    w.note("the two digits side by side: DIGITS = " + digits);
    const double value =
        w.apply(kResistance, {{"DIGITS", digits}, {"MULTIPLIER", multiplier}}, readNumber(digits) * multiplier);

    auto ohmsText = shown(value);
    if (!ohmsText) {
        out.messages.push_back(ohmsText.failure().message);
        w.stopped(ohmsText.failure().message);
        return finished(std::move(out), std::move(w));
    }
    // Kilo- and mega-ohms are worked from the ohms as shown, not from the
    // unrounded product.
    const auto shownOhms = strictNumber(*ohmsText);
    if (!shownOhms) {
        out.messages.push_back(shownOhms.failure().message);
        w.stopped(shownOhms.failure().message);
        return finished(std::move(out), std::move(w));
    }
    w.note("kilo- and mega-ohms are worked from the ohms as shown");
    auto kiloText = shown(w.apply(kKiloOhms, {{"OHMS", *shownOhms}}, *shownOhms / 1000));
    auto megaText = shown(w.apply(kMegaOhms, {{"OHMS", *shownOhms}}, *shownOhms / 1000000));
    // None of the three value fields is set before all three texts exist. If both conversions
    // fail, the message of the kilo-ohms is the one reported.
    if (!kiloText || !megaText) {
        out.messages.push_back(!kiloText ? kiloText.failure().message : megaText.failure().message);
        w.stopped(out.messages.back());
        return finished(std::move(out), std::move(w));
    }
    out.ohms = w.shows("VALUE OF RESISTOR IN OHMS", std::move(ohmsText).value());
    out.kiloOhms = w.shows("VALUE IN KILO OHMS", std::move(kiloText).value());
    out.megaOhms = w.shows("VALUE IN MEGA OHMS", std::move(megaText).value());
    return finished(std::move(out), std::move(w));
}

// ---- Pay cheque ----

namespace {

// Four amounts of money, already rounded to four decimals; the total is left out because payCheque
// forms it from their texts.
struct PayAmounts {
    Fixed straight, timeAndAHalf, doubleTime, premium;
};

// H and D are hours already multiplied by 1.5 and 2, so the money rules below multiply them by the
// plain rate R and must not weight them again.
constexpr Formula kWeightedHalf{"H", "HALF x 1.5"};
constexpr Formula kWeightedDouble{"D", "DOUBLE x 2"};
constexpr Formula kPremiumShare{"PCT", "0.01 x PREMIUM"};
constexpr Formula kRate{"R", "RATE + COLA"};
constexpr Formula kStraightMoney{"STRAIGHT", "R x S"};
constexpr Formula kHalfMoney{"TIME_AND_A_HALF", "R x H"};
constexpr Formula kDoubleMoney{"DOUBLE_TIME", "R x D"};
constexpr Formula kPremiumMoney{"SHIFT_PREMIUM", "(PCT x (S + H + D)) x R"};
constexpr Formula kTotal{"TOTAL", "STRAIGHT + TIME_AND_A_HALF + DOUBLE_TIME + SHIFT_PREMIUM"};

// A four-decimal product and what it gives, as the working tells it.
Result<Fixed> keptProduct(Working& w, const Formula& formula, std::initializer_list<Put> values,
                          Result<Fixed> product) {
    // The product was worked out by the caller and is returned unchanged. The rule and the values
    // put into it are written down even when the product failed, so the working shows where the
    // press stopped. It serves the sum of rate and allowance as well.
    w.rule(formula);
    w.equals(putInto(formula.rule, values));
    if (product) w.equals(product->text() + ", worked in four decimals");
    return product;
}

// Stops at the first value that cannot be kept. As an example, 40 straight hours, 4 at time and a
// half, 2 at double time, a premium of 10, a rate of 20 and an allowance of 1 give H = 6, D = 4,
// PCT = 0.1 and R = 21. The money is then 840, 126 and 84, and the premium is 0.1 x 50 x 21 = 105.
Result<PayAmounts> payAmounts(Working& w, std::string_view straightHours, std::string_view timeAndAHalfHours,
                              std::string_view doubleTimeHours, std::string_view premiumPercent,
                              std::string_view hourlyRate, std::string_view allowance) {
    w.read("COLA", "COST OFLIVING ALLOWANCE", allowance, readNumber(allowance));
    KOBRIX_TRY(const Fixed a, w.kept(readNumber(allowance)));
    w.read("S", "HOURS WORKED AT STRAIGHT TIME", straightHours, readNumber(straightHours));
    KOBRIX_TRY(const Fixed s, w.kept(readNumber(straightHours)));
    // Overtime hours are weighted in double arithmetic and only then stored,
    // so they are rounded once, after the weighting.
    const double half = readNumber(timeAndAHalfHours);
    const double twice = readNumber(doubleTimeHours);
    w.read("HALF", "HOURS WORKED AT TIME AND A HALF", timeAndAHalfHours, half);
    // For 2.00004 hours the weighted 3.00006 is kept as 3.0001; rounding the hours first would
    // have given 3.0000.
    KOBRIX_TRY(const Fixed h, w.applyKept(kWeightedHalf, {{"HALF", half}}, half * 1.5));
    w.read("DOUBLE", "HOURS WORKED AT DOUBLE TIME", doubleTimeHours, twice);
    KOBRIX_TRY(const Fixed d, w.applyKept(kWeightedDouble, {{"DOUBLE", twice}}, twice * 2));
    const double percent = readNumber(premiumPercent);
    w.read("PREMIUM", "SHIFT PREMIUM IN PERCENT", premiumPercent, percent);
    // Four decimals of the share are two decimals of the percentage, so a premium of 7.123 percent
    // counts as 0.0712.
    KOBRIX_TRY(const Fixed p, w.applyKept(kPremiumShare, {{"PREMIUM", percent}}, 0.01 * percent));
    // The allowance raises every hour's rate, overtime and premium included;
    // the rate is stored to four decimals before it is added.
    w.read("RATE", "HOURLY RATE OF PAY", hourlyRate, readNumber(hourlyRate));
    KOBRIX_TRY(const Fixed rate, w.kept(readNumber(hourlyRate)));
    KOBRIX_TRY(const Fixed r, keptProduct(w, kRate, {{"RATE", rate}, {"COLA", a}}, rate + a));
    w.note("the allowance is added to the rate of every hour, overtime and premium included");

    KOBRIX_TRY(const Fixed straight, keptProduct(w, kStraightMoney, {{"R", r}, {"S", s}}, r * s));
    KOBRIX_TRY(const Fixed timeAndAHalf, keptProduct(w, kHalfMoney, {{"R", r}, {"H", h}}, r * h));
    KOBRIX_TRY(const Fixed doubleTime, keptProduct(w, kDoubleMoney, {{"R", r}, {"D", d}}, r * d));
    // The premium is a share of all weighted hours, rounded to four decimals
    // before the rate multiplies it.
    KOBRIX_TRY(const Fixed sh, s + h);
    // Each sum of Fixed values can fail and has to be unwrapped by itself, which is why the three
    // hour figures are not added in one expression.
    KOBRIX_TRY(const Fixed hours, sh + d);
    // The early rounding can show in the money: 0.0712 x 12.3456 is kept as 0.8790, and at a rate
    // of 20 that gives 17.5800, where the unrounded share would give 17.5801.
    KOBRIX_TRY(const Fixed share, p* hours);
    KOBRIX_TRY(const Fixed premium,
               keptProduct(w, kPremiumMoney, {{"PCT", p}, {"S", s}, {"H", h}, {"D", d}, {"R", r}}, share * r));
    w.note("the share PCT x (S + H + D) is kept to four decimals, " + share.text() + ", before R multiplies it");
    return PayAmounts{straight, timeAndAHalf, doubleTime, premium};
}

}  // namespace

PayResult payCheque(std::string_view straightHours, std::string_view timeAndAHalfHours,
                    std::string_view doubleTimeHours, std::string_view premiumPercent, std::string_view hourlyRate,
                    std::string_view allowance) {
    Working w;
    w.title("PAY CHEQUE");
    // The work runs in a lambda so that a failure can leave it early while w stays in scope
    // outside, and pressOf still receives the steps told up to that point.
    Result<PayResult> pay = [&]() -> Result<PayResult> {
        KOBRIX_TRY(const PayAmounts amounts, payAmounts(w, straightHours, timeAndAHalfHours, doubleTimeHours,
                                                        premiumPercent, hourlyRate, allowance));
        const std::string straight = amounts.straight.text();
        const std::string timeAndAHalf = amounts.timeAndAHalf.text();
        const std::string doubleTime = amounts.doubleTime.text();
        const std::string premium = amounts.premium.text();
        // The total is added up from the four boxes as they read, in double
        // arithmetic, so it can differ from the exact sum in its last digits.
        double total = readNumber(straight) + readNumber(timeAndAHalf);
        total = total + readNumber(doubleTime);
        total = total + readNumber(premium);
        w.apply(kTotal,
                {{"STRAIGHT", straight},
                 {"TIME_AND_A_HALF", timeAndAHalf},
                 {"DOUBLE_TIME", doubleTime},
                 {"SHIFT_PREMIUM", premium}},
                total);
        w.note("the total adds the four amounts as shown, not rounded");
        // The total is turned into text before any field is filled, so if it fails the four
        // amounts are not shown either.
        KOBRIX_TRY(std::string totalText, shown(total));
        PayResult out;
        out.straightTimeMoney = w.shows("MONEY EARNED at straight time", straight);
        out.timeAndAHalfMoney = w.shows("MONEY EARNED at time and a half", timeAndAHalf);
        out.doubleTimeMoney = w.shows("MONEY EARNED at double time", doubleTime);
        out.shiftPremiumMoney = w.shows("MONEY EARNED by the shift premium", premium);
        out.totalGrossIncome = w.shows("TOTAL GROSS INCOME", std::move(totalText));
        return out;
    }();
    return pressOf(std::move(pay), std::move(w));
}

// ---- Concrete pad ----

namespace {

// The yards are stored to four decimals, and the cost has been worked from that stored figure.
struct PadAmounts {
    Fixed cubicYards, cost;
};

// T is typed in inches while L and W are in feet, hence the division by 12 inside this rule.
constexpr Formula kCubicFeet{"FT3", "(L x W) x (T / 12)"};
constexpr Formula kCubicYards{"YD3", "FT3 / 27"};
constexpr Formula kPadCost{"COST", "PRICE x YD3"};

Result<PadAmounts> padAmounts(Working& w, double length, double width, double thickness, double price) {
    // Square feet times feet of thickness gives cubic feet; 27 of them make
    // a cubic yard.
    const double cubicFeet =
        w.apply(kCubicFeet, {{"L", length}, {"W", width}, {"T", thickness}}, (length * width) * (thickness / 12));
    // A pad of 10 by 20 feet, 6 inches thick, is 200 x 0.5 = 100 cubic feet, kept as 3.7037 yards.
    // At a price of 100 the cost is 370.3700, where the unrounded volume would give 370.3704.
    KOBRIX_TRY(const Fixed yards, w.applyKept(kCubicYards, {{"FT3", cubicFeet}}, cubicFeet / 27));
    // Concrete is priced on the yards as stored, not on the unrounded volume.
    KOBRIX_TRY(const Fixed cost, w.applyKept(kPadCost, {{"PRICE", price}, {"YD3", yards}}, price * yards.toDouble()));
    return PadAmounts{yards, cost};
}

}  // namespace

ConcreteResult concretePad(std::string_view lengthFeet, std::string_view widthFeet, std::string_view thicknessInches,
                           std::string_view pricePerYard) {
    Working w;
    w.title("CONCRETE PAD");
    Result<ConcreteResult> pad = [&]() -> Result<ConcreteResult> {
        w.read("L", "LENGTH OF PAD IN FEET", lengthFeet, readNumber(lengthFeet));
        w.read("W", "WIDTH OF PAD IN FEET", widthFeet, readNumber(widthFeet));
        w.read("T", "THICKNESS IN INCHES", thicknessInches, readNumber(thicknessInches));
        // An empty price reads 0 and passes the test below, so the yards are still shown, with a
        // cost of zero.
        w.read("PRICE", "PRICE PER YARD", pricePerYard, readNumber(pricePerYard));
        // The price may be left out; only the pad's three sizes are required.
        if (readNumber(lengthFeet) == 0 || readNumber(widthFeet) == 0 || readNumber(thicknessInches) == 0) {
            // Empty and unreadable sizes read 0 too, so this one test covers them along with a
            // typed 0. The working gets the reason and the Failure carries the message to the
            // press.
            w.failed("L, W or T reads 0", kPadMessage);
            return Failure{kPadMessage};
        }
        KOBRIX_TRY(const PadAmounts amounts, padAmounts(w, readNumber(lengthFeet), readNumber(widthFeet),
                                                        readNumber(thicknessInches), readNumber(pricePerYard)));
        ConcreteResult out;
        out.cubicYards = w.shows("CUBIC YARDS REQUIRED", amounts.cubicYards.text());
        out.cost = w.shows("COST OF CEMENT", amounts.cost.text());
        return out;
    }();
    return pressOf(std::move(pad), std::move(w));
}

// ---- What each screen computes, before any press ----

Working powerFormulas() {
    Working w;
    w.title("OHM'S LAW");
    w.note("Type any two known values and press CALCULATE; the other two are filled in.");
    w.symbols({{"V", "voltage, volts"}, {"I", "current, amps"}, {"R", "resistance, ohms"}, {"P", "power, watts"}});
    // Printing the whole table lists the rules in the order of the cases, so the pairs named in
    // the note below line up with the pairs of rules.
    for (const Formula& f : kOhmsLaw) w.rule(f);
    w.note(
        "the first pair known, in the order V and I, V and R, I and R, V and P, I and P, P and R, gives the other "
        "two; a value above 0 counts as known; with MILLIAMPS the current is read and shown in milliamps");
    w.note("no value is rounded");
    w.note(kLenientReading);
    return w;
}

Working resistorFormulas() {
    Working w;
    w.title("RESISTOR COLOUR CODE");
    w.note("Choose the colour of each band and press CALCULATE.");
    // The digits, factors and tolerances are written out by hand here, so a change to kColours or
    // kTolerances has to be repeated in this text.
    w.note(
        "the IEC 60062 colour code: bands 1 and 2 are digits (black 0, brown 1, red 2, orange 3, yellow 4, green 5, "
        "blue 6, violet 7, gray 8, white 9), band 3 multiplies by 10 to the power of its digit (gold 0.1, silver "
        "0.01), band 4 is the tolerance (gold 5%, silver 10%, none 20%)");
    for (const Formula& f : {kResistance, kKiloOhms, kMegaOhms}) w.rule(f);
    w.note("a band's text must be one of its list's colours; the tolerance is shown whatever the other bands hold");
    return w;
}

Working payFormulas() {
    Working w;
    w.title("PAY CHEQUE");
    w.note("Type the hours, the shift premium, the hourly rate and the allowance and press CALCULATE.");
    w.symbols({{"S", "hours at straight time"},
               {"H", "hours at time and a half, weighted"},
               {"D", "hours at double time, weighted"},
               {"PCT", "the shift premium as a share"},
               {"R", "the hourly rate with the allowance"}});
    // The order is that of payAmounts, with the total last: each rule uses only typed values and
    // symbols that an earlier rule has produced.
    for (const Formula& f : {kWeightedHalf, kWeightedDouble, kPremiumShare, kRate, kStraightMoney, kHalfMoney,
                             kDoubleMoney, kPremiumMoney, kTotal}) {
        w.rule(f);
    }
    w.note("every value is kept to four decimals as it is worked out; the total adds the four amounts as shown");
    w.note(kLenientReading);
    return w;
}

Working concreteFormulas() {
    Working w;
    w.title("CONCRETE PAD");
    w.note("Type the pad's length, width and thickness (and the price per yard) and press CALCULATE.");
    w.symbols(
        {{"L", "length, feet"}, {"W", "width, feet"}, {"T", "thickness, inches"}, {"PRICE", "price per cubic yard"}});
    // Each rule feeds the next: the cubic feet give the yards, and the yards give the cost.
    for (const Formula& f : {kCubicFeet, kCubicYards, kPadCost}) w.rule(f);
    w.note("27 cubic feet make a cubic yard; the yards are kept to four decimals and priced as kept");
    // This states the test made in concretePad and has to change together with it.
    w.note("L, W and T must not read 0; the price may be left empty");
    w.note(kLenientReading);
    return w;
}

Working otherFactsFormulas() {
    Working w;
    w.title("OTHER USEFUL FACTS");
    w.note("Nothing is computed here: the facts are to be read off.");
    // The facts are fixed text, with no Formula behind them to keep them in step. They can be
    // checked against each other: 4840 square yards x 9 gives the 43560 square feet.
    w.note(
        "1 ACRE = 43560 SQUARE FEET = 4840 SQUARE YARDS, 1 SQUARE MILE = 640 ACRES, 1 ROD = 5.5 YARDS, 1 FATHOM "
        "= 6 FEET, 1 QUADRANT = 90 DEGREES and 1 SHORT TON = 2000 POUNDS are exact, by the units' definitions");
    w.note(
        "the others are rounded to three or four figures, as this screen gives them: 1 pound is 453.59237 grams "
        "exactly, 1 US gallon 3.785411784 liters, 1 radian 180 / pi degrees and 1 quadrant pi / 2 radians");
    w.note(
        "1 HORSEPOWER = 33000 FT.-LBS. PER MIN. is the mechanical horsepower's definition; its watts and the "
        "BTU's figures are rounded");
    return w;
}

}  // namespace kobrix
