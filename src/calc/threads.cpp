#include "calc/threads.h"

#include <utility>

#include "common/numbers.h"
#include "common/result.h"

namespace kobrix {
namespace {

// The screens' checks look at the text itself: only "" is empty and only the
// single character "0" is zero; "0.0", " 0" or "00" pass and are caught later.
bool isZeroText(std::string_view text) { return text == "0"; }

// Four-decimal constants of the exact steps.
constexpr Fixed kOneHundredth = Fixed::fromUnits(100);
constexpr Fixed kTwoHundredths = Fixed::fromUnits(200);

// A strictly read entry: text that is no number is reported with the field's
// own message; a number beyond the double range stays "too large".
Result<double> strictEntry(std::string_view text, std::string_view message) {
    const Result<double> value = strictNumber(text);
    if (!value.ok()) return Failure{value.failure().message == kTooLarge ? kTooLarge : message};
    return *value;
}

// Threads per inch as a divisor: a zero typed in another form ("0.0", "00")
// gets the same message as an unreadable entry.
Result<double> strictThreadsPerInch(std::string_view text, std::string_view message) {
    KOBRIX_TRY(const double tpi, strictEntry(text, message));
    if (tpi == 0) return Failure{message};
    return tpi;
}

// The pitch is stored as four decimals before any other dimension is taken
// from it, so every later dimension inherits its rounding.
Result<Fixed> storedPitch(double tpi) { return toFixed(1 / tpi); }

// The hole of the 60-degree forms: the minor diameter is the major diameter
// less three quarters of the double depth; D x 2 is exact, the rest is one
// double expression rounded once.
Result<Fixed> sixtyDegreeHole(double outsideDiameter, Fixed depth) {
    KOBRIX_TRY(const Fixed doubleDepth, depth * 2);
    return toFixed(outsideDiameter - 0.75 * doubleDepth.toDouble());
}

Result<AcmeThread> acmeValues(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    KOBRIX_TRY(const double tpi, strictThreadsPerInch(threadsPerInch, kThreadsPerInchMessage));
    KOBRIX_TRY(const Fixed p, storedPitch(tpi));
    KOBRIX_TRY(const Fixed d, toFixed(p.toDouble() / 2 + 0.01));
    // The 29-degree flank: root flat 0.3707 P less the clearance, crest flat 0.3707 P.
    KOBRIX_TRY(const Fixed w, toFixed(0.3707 * p.toDouble() - 0.0052));
    KOBRIX_TRY(const Fixed f, toFixed(0.3707 * p.toDouble()));
    // The diameter alone is read leniently; text that is no number reads 0,
    // and a hole worked from it would be nothing a drill can make.
    const double typedDiameter = readNumber(outsideDiameter);
    if (!(typedDiameter > 0)) return Failure{kOutsideDiameterMessage};
    KOBRIX_TRY(const Fixed od, toFixed(typedDiameter));
    // The hole is the screw's root diameter, OD - 2 D, opened by 0.02 of
    // clearance, as on the buttress and square screens.
    KOBRIX_TRY(const Fixed lessClearance, d - kOneHundredth);
    KOBRIX_TRY(const Fixed bothSides, lessClearance * 2);
    KOBRIX_TRY(const Fixed hole, od - bothSides);
    return AcmeThread{{}, p.text(), d.text(), w.text(), f.text(), hole.text()};
}

Result<ButtressThread> buttressValues(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    KOBRIX_TRY(const double tpi, strictThreadsPerInch(threadsPerInch, kThreadsPerInchMessage));
    KOBRIX_TRY(const Fixed p, storedPitch(tpi));
    KOBRIX_TRY(const Fixed d, toFixed(0.75 * p.toDouble()));
    KOBRIX_TRY(const Fixed f, toFixed(p.toDouble() / 8));
    KOBRIX_TRY(const double od, strictEntry(outsideDiameter, kOutsideDiameterMessage));
    KOBRIX_TRY(const Fixed hole, toFixed(od - (1.5 * p.toDouble() - 0.02)));
    return ButtressThread{{}, p.text(), d.text(), f.text(), hole.text()};
}

Result<SquareThread> squareValues(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    KOBRIX_TRY(const double tpi, strictThreadsPerInch(threadsPerInch, kThreadsPerInchMessage));
    KOBRIX_TRY(const Fixed p, storedPitch(tpi));
    KOBRIX_TRY(const Fixed w, toFixed(p.toDouble() / 2));
    KOBRIX_TRY(const Fixed h, toFixed(p.toDouble() / 2));
    // The diameter goes straight from its digits to four decimals.
    const Result<Fixed> od = strictFixed(outsideDiameter);
    if (!od.ok()) return Failure{od.failure().message == kTooLarge ? kTooLarge : kOutsideDiameterMessage};
    KOBRIX_TRY(const Fixed bothSides, h * 2);
    KOBRIX_TRY(const Fixed lessClearance, bothSides - kTwoHundredths);
    KOBRIX_TRY(const Fixed hole, *od - lessClearance);
    return SquareThread{{}, p.text(), w.text(), h.text(), hole.text()};
}

Result<StandardThread> standardValues(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    KOBRIX_TRY(const double tpi, strictThreadsPerInch(threadsPerInch, kThreadsPerInchMessage));
    KOBRIX_TRY(const Fixed p, storedPitch(tpi));
    // Depth of the American National form: 0.64952 P; flats P / 8.
    KOBRIX_TRY(const Fixed d, toFixed(0.64952 * p.toDouble()));
    KOBRIX_TRY(const Fixed f, toFixed(p.toDouble() / 8));
    KOBRIX_TRY(const double od, strictEntry(outsideDiameter, kOutsideDiameterMessage));
    KOBRIX_TRY(const Fixed hole, sixtyDegreeHole(od, d));
    return StandardThread{{}, p.text(), d.text(), f.text(), hole.text()};
}

Result<SharpVThread> sharpVValues(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    KOBRIX_TRY(const double tpi, strictThreadsPerInch(threadsPerInch, kThreadsPerInchMessage));
    KOBRIX_TRY(const Fixed p, storedPitch(tpi));
    // Full height of a sharp 60-degree vee: P x cos 30.
    KOBRIX_TRY(const Fixed d, toFixed(0.86603 * p.toDouble()));
    KOBRIX_TRY(const double od, strictEntry(outsideDiameter, kOutsideDiameterMessage));
    KOBRIX_TRY(const Fixed hole, sixtyDegreeHole(od, d));
    return SharpVThread{{}, p.text(), d.text(), hole.text()};
}

Result<WormThread> wormValues(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    // Both entries are held as four decimals, the diameter only because the
    // screen stores it; the results are doubles and are not rounded.
    KOBRIX_TRY(const Fixed tpi, toFixed(readNumber(threadsPerInch)));
    KOBRIX_TRY(const Fixed od, toFixed(readNumber(outsideDiameter)));
    static_cast<void>(od);
    // "4abc" reads 4, but "0.0", "abc" or 0.00004 end up as a zero count.
    if (tpi.units() == 0) return Failure{kWormZeroMessage};
    const double p = 1 / tpi.toDouble();
    return WormThread{
        {}, showNumber(p), showNumber(0.6866 * p), showNumber(p / 2), showNumber(0.318 * p), showNumber(0.31 * p)};
}

// The three-wire screen reads every entry strictly; an empty text can only
// reach the reader through the second button, which checks nothing.
Result<double> threeWireEntry(std::string_view text) {
    if (isEmpty(text)) return Failure{kThreadEmptyFieldMessage};
    return strictNumber(text);
}

Result<double> threeWireThreadsPerInch(std::string_view text) {
    KOBRIX_TRY(const double tpi, threeWireEntry(text));
    if (tpi == 0) return Failure{kThreeWireZeroMessage};
    return tpi;
}

// Best wire: touches the flanks at the pitch line, P / (2 cos 30).
constexpr double kBestWire = 0.57735;
// M over best wires is PD + 3 W - 1.5155 P; PD itself is D - 0.86603 P.
constexpr double kOverWiresPitch = 1.5155;
constexpr double kPitchDiameterPitch = 0.86603;

// Usable wire range for a 60-degree thread: 0.56 P to 0.9 P, from the
// stored pitch.
struct WireRange {
    Fixed smallest;
    Fixed largest;
};

Result<WireRange> wireRange(Fixed pitch) {
    KOBRIX_TRY(const Fixed smallest, toFixed(0.56 * pitch.toDouble()));
    KOBRIX_TRY(const Fixed largest, toFixed(0.9 * pitch.toDouble()));
    return WireRange{smallest, largest};
}

Result<ThreeWireMeasurement> threeWireValues(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    KOBRIX_TRY(const double tpi, threeWireThreadsPerInch(threadsPerInch));
    KOBRIX_TRY(const Fixed p, storedPitch(tpi));
    KOBRIX_TRY(const Fixed best, toFixed(kBestWire * p.toDouble()));
    KOBRIX_TRY(const Fixed threeWires, best * 3);
    KOBRIX_TRY(const double od, threeWireEntry(outsideDiameter));
    KOBRIX_TRY(const Fixed m, toFixed(od - kOverWiresPitch * p.toDouble() + threeWires.toDouble()));
    // The pitch diameter takes its pitch term from the entered threads per
    // inch, not from the rounded P.
    KOBRIX_TRY(const Fixed pd, toFixed(m.toDouble() + kPitchDiameterPitch / tpi - threeWires.toDouble()));
    KOBRIX_TRY(const WireRange range, wireRange(p));
    return ThreeWireMeasurement{
        {}, p.text(), m.text(), pd.text(), best.text(), range.smallest.text(), range.largest.text()};
}

Result<ThreeWireMeasurement> threeWireOwnValues(std::string_view threadsPerInch, std::string_view outsideDiameter,
                                                std::string_view ownWire) {
    if (isEmpty(ownWire)) return Failure{kThreadEmptyFieldMessage};
    KOBRIX_TRY(const Fixed w, strictFixed(ownWire));
    KOBRIX_TRY(const Fixed threeWires, w * 3);
    KOBRIX_TRY(const double od, threeWireEntry(outsideDiameter));
    KOBRIX_TRY(const double tpi, threeWireThreadsPerInch(threadsPerInch));
    // Here the pitch is the unrounded 1 / TPI, so M can differ from CALCULATE's.
    KOBRIX_TRY(const Fixed m, toFixed(od - kOverWiresPitch * (1 / tpi) + threeWires.toDouble()));
    KOBRIX_TRY(const Fixed pd, toFixed(m.toDouble() + kPitchDiameterPitch / tpi - threeWires.toDouble()));
    KOBRIX_TRY(const Fixed p, storedPitch(tpi));
    KOBRIX_TRY(const WireRange range, wireRange(p));
    return ThreeWireMeasurement{
        {}, p.text(), m.text(), pd.text(), w.text(), range.smallest.text(), range.largest.text()};
}

}  // namespace

AcmeThread acmeThread(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    AcmeThread checked;
    if (isEmpty(threadsPerInch) || isZeroText(threadsPerInch)) checked.messages.push_back(kThreadsPerInchMessage);
    if (isEmpty(outsideDiameter) || isZeroText(outsideDiameter)) checked.messages.push_back(kOutsideDiameterMessage);
    if (!checked.messages.empty()) return checked;
    return pressOf(acmeValues(threadsPerInch, outsideDiameter));
}

ButtressThread buttressThread(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    ButtressThread checked;
    if (isEmpty(threadsPerInch) || isZeroText(threadsPerInch)) checked.messages.push_back(kThreadsPerInchMessage);
    if (isEmpty(outsideDiameter) || isZeroText(outsideDiameter)) checked.messages.push_back(kOutsideDiameterMessage);
    if (!checked.messages.empty()) return checked;
    return pressOf(buttressValues(threadsPerInch, outsideDiameter));
}

SquareThread squareThread(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    return pressOf(squareValues(threadsPerInch, outsideDiameter));
}

StandardThread standardThread(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    StandardThread checked;
    if (isEmpty(threadsPerInch) || isZeroText(threadsPerInch)) checked.messages.push_back(kThreadsPerInchMessage);
    if (isEmpty(outsideDiameter) || isZeroText(outsideDiameter)) checked.messages.push_back(kOutsideDiameterMessage);
    if (!checked.messages.empty()) return checked;
    return pressOf(standardValues(threadsPerInch, outsideDiameter));
}

SharpVThread sharpVThread(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    return pressOf(sharpVValues(threadsPerInch, outsideDiameter));
}

WormThread wormThread(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    WormThread checked;
    if (isEmpty(threadsPerInch) || isEmpty(outsideDiameter)) checked.messages.push_back(kThreadEmptyFieldMessage);
    if (isZeroText(threadsPerInch) || isZeroText(outsideDiameter)) checked.messages.push_back(kWormZeroMessage);
    if (!checked.messages.empty()) return checked;
    return pressOf(wormValues(threadsPerInch, outsideDiameter));
}

PipeThreadShown pipeThreadSize(const PipeThreadRow& row) {
    return {{},
            showNumber(row.pitchDiameterAtPipeEnd),
            showNumber(row.pitchDiameterAtGauge),
            showNumber(row.outsideDiameter),
            showNumber(row.handTightEngagement),
            showNumber(row.effectiveThread),
            showNumber(row.threadsPerInch),
            showNumber(row.tapDrill)};
}

MetricTapDrill metricTapDrill(std::string_view diameter, std::string_view pitch) {
    // A metric tap drill is the major diameter less one pitch.
    const Result<double> drill = finite(readNumber(diameter) - readNumber(pitch));
    if (!drill.ok()) return pressOf<MetricTapDrill>(drill.failure());
    return {{}, showNumber(*drill)};
}

MillimetreConversion millimetreConverter(int scrollValue) {
    const std::string millimetres = showNumber(scrollValue / 100.0);
    // The inch value is taken from the millimetre text as shown, not from
    // the quotient behind it.
    const Result<double> shown = strictNumber(millimetres);
    if (!shown.ok()) return pressOf<MillimetreConversion>(shown.failure());
    // An inch is 25.4 mm exactly; 0.03937 showed 0.2499995 for a quarter inch.
    constexpr double kMillimetresPerInch = 25.4;
    return {{}, millimetres, showNumber(*shown / kMillimetresPerInch)};
}

ThreeWireMeasurement threeWireCheck(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    ThreeWireMeasurement checked;
    if (isEmpty(threadsPerInch) || isEmpty(outsideDiameter)) checked.messages.push_back(kThreadEmptyFieldMessage);
    if (isZeroText(threadsPerInch) || isZeroText(outsideDiameter)) checked.messages.push_back(kThreeWireZeroMessage);
    if (!checked.messages.empty()) return checked;
    return pressOf(threeWireValues(threadsPerInch, outsideDiameter));
}

ThreeWireMeasurement threeWireWithOwnWire(std::string_view threadsPerInch, std::string_view outsideDiameter,
                                          std::string_view ownWire) {
    return pressOf(threeWireOwnValues(threadsPerInch, outsideDiameter, ownWire));
}

}  // namespace kobrix
