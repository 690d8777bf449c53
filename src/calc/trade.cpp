#include "calc/trade.h"

#include <array>
#include <cmath>
#include <utility>

namespace kobrix {

// ---- Electric power ----

PowerResult electricPower(std::string_view voltage, std::string_view current, std::string_view resistance,
                          std::string_view power, bool milliamps) {
    const double v = readNumber(voltage);
    const double typedCurrent = readNumber(current);
    const double i = milliamps ? typedCurrent / 1000 : typedCurrent;
    const double r = readNumber(resistance);
    const double p = readNumber(power);

    // Only a value above zero counts as given; empty and unreadable fields
    // read 0 and so never select a case.
    const bool haveV = v > 0, haveI = i > 0, haveR = r > 0, haveP = p > 0;

    PowerResult out;
    // The two values of the case that ran, in the order it computes them;
    // both must be finite before either is written.
    auto write = [&out](std::optional<std::string>& first, double a, std::optional<std::string>& second, double b) {
        auto firstText = shown(a);
        if (!firstText) {
            out.messages.push_back(firstText.failure().message);
            return;
        }
        auto secondText = shown(b);
        if (!secondText) {
            out.messages.push_back(secondText.failure().message);
            return;
        }
        first = std::move(firstText).value();
        second = std::move(secondText).value();
    };
    const auto shownCurrent = [milliamps](double amps) { return milliamps ? amps * 1000 : amps; };

    if (haveV && haveI) {
        const double rr = v / i;
        const double pp = i * v;
        write(out.resistance, rr, out.power, pp);
    } else if (haveV && haveR) {
        const double ii = v / r;
        const double pp = v * ii;
        write(out.current, shownCurrent(ii), out.power, pp);
    } else if (haveI && haveR) {
        const double vv = i * r;
        const double pp = i * vv;
        write(out.voltage, vv, out.power, pp);
    } else if (haveV && haveP) {
        const double ii = p / v;
        const double rr = v / ii;
        write(out.current, shownCurrent(ii), out.resistance, rr);
    } else if (haveI && haveP) {
        const double vv = p / i;
        const double rr = vv / i;
        write(out.voltage, vv, out.resistance, rr);
    } else if (haveP && haveR) {
        const double ii = std::pow(p / r, 0.5);
        const double vv = ii * r;
        write(out.current, shownCurrent(ii), out.voltage, vv);
    }
    return out;
}

// ---- Resistor colour code ----

namespace {

struct Colour {
    std::string_view name;
    BandColour band;
    int digit;          // -1: not a digit colour
    double multiplier;  // the third band's factor
};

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

constexpr std::array<std::string_view, 10> kDigitNames{"black", "brown", "red",    "orange", "yellow",
                                                       "green", "blue",  "violet", "gray",   "white"};
constexpr std::array<std::string_view, 12> kMultiplierNames{"black", "brown",  "red",  "orange", "yellow", "green",
                                                            "blue",  "violet", "gray", "white",  "gold",   "silver"};
constexpr std::array<std::string_view, 3> kToleranceNames{"gold", "silver", "nocolor"};

struct Tolerance {
    std::string_view name;
    std::string_view text;
};
constexpr std::array<Tolerance, 3> kTolerances{{
    {"gold", "+ OR - 5%"},
    {"silver", "+ OR - 10%"},
    {"nocolor", "+ OR - 20%"},
}};

// The colour of a name in the given band's list, or none when the box's text
// is not one of that band's names.
const Colour* bandColour(int band, std::string_view text) {
    for (const std::string_view name : resistorColourList(band)) {
        if (name != text) continue;
        for (const Colour& c : kColours) {
            if (c.name == name) return &c;
        }
    }
    return nullptr;
}

}  // namespace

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
    if (c == nullptr) return {};
    return {BandPaint::Change::Show, c->band};
}

ResistorResult resistorValue(std::string_view band1, std::string_view band2, std::string_view band3,
                             std::string_view band4) {
    ResistorResult out;
    // A typed name that is none of the band's colours counts as no choice:
    // a value worked without that band would look like a true reading.
    const Colour* first = bandColour(1, band1);
    const Colour* second = bandColour(2, band2);
    const Colour* third = bandColour(3, band3);
    const bool unchosen = first == nullptr || second == nullptr || third == nullptr;
    if (unchosen) out.messages.push_back(kChooseColorMessage);

    // The tolerance band is optional and does not wait for the value bands.
    for (const Tolerance& t : kTolerances) {
        if (band4 == t.name) out.tolerance = std::string(t.text);
    }
    if (unchosen) return out;

    // The two digits are written side by side, as a colour code is read.
    const std::string digits{static_cast<char>('0' + first->digit), static_cast<char>('0' + second->digit)};
    const double multiplier = third->multiplier;
    const double value = readNumber(digits) * multiplier;

    auto ohmsText = shown(value);
    if (!ohmsText) {
        out.messages.push_back(ohmsText.failure().message);
        return out;
    }
    // Kilo- and mega-ohms are worked from the ohms as shown, not from the
    // unrounded product.
    const auto shownOhms = strictNumber(*ohmsText);
    if (!shownOhms) {
        out.messages.push_back(shownOhms.failure().message);
        return out;
    }
    auto kiloText = shown(*shownOhms / 1000);
    auto megaText = shown(*shownOhms / 1000000);
    if (!kiloText || !megaText) {
        out.messages.push_back(!kiloText ? kiloText.failure().message : megaText.failure().message);
        return out;
    }
    out.ohms = std::move(ohmsText).value();
    out.kiloOhms = std::move(kiloText).value();
    out.megaOhms = std::move(megaText).value();
    return out;
}

// ---- Pay cheque ----

namespace {

struct PayAmounts {
    Fixed straight, timeAndAHalf, doubleTime, premium;
};

Result<PayAmounts> payAmounts(std::string_view straightHours, std::string_view timeAndAHalfHours,
                              std::string_view doubleTimeHours, std::string_view premiumPercent,
                              std::string_view hourlyRate, std::string_view allowance) {
    KOBRIX_TRY(const Fixed a, toFixed(readNumber(allowance)));
    KOBRIX_TRY(const Fixed s, toFixed(readNumber(straightHours)));
    // Overtime hours are weighted in double arithmetic and only then stored,
    // so they are rounded once, after the weighting.
    KOBRIX_TRY(const Fixed h, toFixed(readNumber(timeAndAHalfHours) * 1.5));
    KOBRIX_TRY(const Fixed d, toFixed(readNumber(doubleTimeHours) * 2));
    KOBRIX_TRY(const Fixed p, toFixed(0.01 * readNumber(premiumPercent)));
    // The allowance raises every hour's rate, overtime and premium included;
    // the rate is stored to four decimals before it is added.
    KOBRIX_TRY(const Fixed rate, toFixed(readNumber(hourlyRate)));
    KOBRIX_TRY(const Fixed r, rate + a);

    KOBRIX_TRY(const Fixed straight, r* s);
    KOBRIX_TRY(const Fixed timeAndAHalf, r* h);
    KOBRIX_TRY(const Fixed doubleTime, r* d);
    // The premium is a share of all weighted hours, rounded to four decimals
    // before the rate multiplies it.
    KOBRIX_TRY(const Fixed sh, s + h);
    KOBRIX_TRY(const Fixed hours, sh + d);
    KOBRIX_TRY(const Fixed share, p* hours);
    KOBRIX_TRY(const Fixed premium, share* r);
    return PayAmounts{straight, timeAndAHalf, doubleTime, premium};
}

}  // namespace

PayResult payCheque(std::string_view straightHours, std::string_view timeAndAHalfHours,
                    std::string_view doubleTimeHours, std::string_view premiumPercent, std::string_view hourlyRate,
                    std::string_view allowance) {
    return pressOf([&]() -> Result<PayResult> {
        KOBRIX_TRY(const PayAmounts amounts, payAmounts(straightHours, timeAndAHalfHours, doubleTimeHours,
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
        KOBRIX_TRY(std::string totalText, shown(total));
        return PayResult{{}, straight, timeAndAHalf, doubleTime, premium, std::move(totalText)};
    }());
}

// ---- Concrete pad ----

namespace {

struct PadAmounts {
    Fixed cubicYards, cost;
};

Result<PadAmounts> padAmounts(double length, double width, double thickness, double price) {
    // Square feet times feet of thickness gives cubic feet; 27 of them make
    // a cubic yard.
    const double cubicFeet = (length * width) * (thickness / 12);
    KOBRIX_TRY(const Fixed yards, toFixed(cubicFeet / 27));
    // Concrete is priced on the yards as stored, not on the unrounded volume.
    KOBRIX_TRY(const Fixed cost, toFixed(price * yards.toDouble()));
    return PadAmounts{yards, cost};
}

}  // namespace

ConcreteResult concretePad(std::string_view lengthFeet, std::string_view widthFeet, std::string_view thicknessInches,
                           std::string_view pricePerYard) {
    return pressOf([&]() -> Result<ConcreteResult> {
        // The price may be left out; only the pad's three sizes are required.
        if (readNumber(lengthFeet) == 0 || readNumber(widthFeet) == 0 || readNumber(thicknessInches) == 0) {
            return Failure{kPadMessage};
        }
        KOBRIX_TRY(const PadAmounts amounts, padAmounts(readNumber(lengthFeet), readNumber(widthFeet),
                                                        readNumber(thicknessInches), readNumber(pricePerYard)));
        return ConcreteResult{{}, amounts.cubicYards.text(), amounts.cost.text()};
    }());
}

}  // namespace kobrix
