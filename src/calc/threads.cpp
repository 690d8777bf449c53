/*
 * Works out screw thread dimensions from the texts typed on the thread screens and writes the
 * steps into a Working that goes out with the result. A press function makes whatever checks its
 * screen has on the raw texts, then calls a helper that reads, rounds and computes and stops at
 * its first failure; pressOf turns either outcome into the press's result. The pipe and metric
 * presses do their work without such a helper. The Formula constants serve both the presses and
 * the functions that describe a screen, but they are only text: the C++ expression does the
 * arithmetic, so the two must be changed together.
 */
#include "calc/threads.h"

#include <utility>

#include "calc/formulas.h"
#include "common/numbers.h"
#include "common/result.h"

namespace kobrix {
namespace {

// The screens' checks look at the text itself: only "" is empty and only the
// single character "0" is zero; "0.0", " 0" or "00" pass and are caught later.
bool isZeroText(std::string_view text) { return text == "0"; }

// Four-decimal constants of the exact steps.
constexpr Fixed kOneHundredth = Fixed::fromUnits(100);
// Units are ten-thousandths, so 200 of them make 0.0200 and the 100 above makes 0.0100.
constexpr Fixed kTwoHundredths = Fixed::fromUnits(200);

constexpr std::string_view kTpiField = "THREADS PER INCH";
constexpr std::string_view kOdField = "OUTSIDE DIAMETER";

// A strictly read entry: text that is no number is reported with the field's
// own message; a number beyond the double range stays "too large".
Result<double> strictEntry(std::string_view text, std::string_view message) {
    // The message of a Failure ends up in the press's messages, which are string_view, so a text
    // passed in here has to outlive the press's result. A message built in a local string would
    // dangle.
    const Result<double> value = strictNumber(text);
    if (!value.ok()) return Failure{value.failure().message == kTooLarge ? kTooLarge : message};
    return *value;
}

// The same, told in the working when it reads.
Result<double> strictRead(Working& w, std::string_view symbol, std::string_view field, std::string_view text,
                          std::string_view message) {
    // A text that does not read returns at this line, so the working gets its read entry only when
    // there is a value to put in it.
    KOBRIX_TRY(const double value, strictEntry(text, message));
    w.read(symbol, field, text, value);
    return value;
}

// Threads per inch as a divisor: a zero typed in another form ("0.0", "00")
// gets the same message as an unreadable entry.
Result<double> strictThreadsPerInch(Working& w, std::string_view text, std::string_view message) {
    KOBRIX_TRY(const double tpi, strictRead(w, "TPI", kTpiField, text, message));
    // The comparison is on the number and not on the text, so a negative zero counts too. It has
    // to come before the first 1 / TPI, which would be infinite here.
    if (tpi == 0) {
        w.note("TPI is 0, and a pitch cannot be worked from it");
        return Failure{message};
    }
    return tpi;
}

// The first checks of the thread forms, on the texts as typed: each failing
// one shows its message.
template <class Press>
bool threadEntriesGiven(Press& checked, Working& w, std::string_view threadsPerInch, std::string_view outsideDiameter) {
    // Both fields are looked at before returning, so two bad entries give two messages, threads
    // per inch first. The callers return their checked press when the answer is false: it carries
    // messages but no texts, and so the controls keep what they showed.
    if (isEmpty(threadsPerInch) || isZeroText(threadsPerInch)) {
        checked.messages.push_back(kThreadsPerInchMessage);
        w.failed("THREADS PER INCH is empty or \"0\"", kThreadsPerInchMessage);
    }
    if (isEmpty(outsideDiameter) || isZeroText(outsideDiameter)) {
        checked.messages.push_back(kOutsideDiameterMessage);
        w.failed("OUTSIDE DIAMETER is empty or \"0\"", kOutsideDiameterMessage);
    }
    // This relies on the caller passing a freshly made press; one that already held a message
    // would be refused even with good entries.
    return checked.messages.empty();
}

// The pitch is stored as four decimals before any other dimension is taken
// from it, so every later dimension inherits its rounding.
constexpr Formula kPitch{"P", "1 / TPI"};
// The caller must have turned a zero count away already. The rounding does reach later figures: 7
// threads per inch are kept as 0.1429, and the sharp V depth from that is 0.1238, where the
// unrounded pitch would give 0.1237.
Result<Fixed> storedPitch(Working& w, double tpi) { return w.applyKept(kPitch, {{"TPI", tpi}}, 1 / tpi); }

// The hole of the 60-degree forms: the minor diameter is the major diameter
// less three quarters of the double depth; D x 2 is exact, the rest is one
// double expression rounded once.
constexpr Formula kSixtyDegreeHole{"HOLE", "OD - 0.75 x (D x 2)"};
// The diameter comes in as typed, not rounded, and the depth as already kept. With OD 0.75 and D
// 0.0650 the double depth is 0.1300, three quarters of it 0.0975, and the hole 0.6525.
Result<Fixed> sixtyDegreeHole(Working& w, double outsideDiameter, Fixed depth) {
    KOBRIX_TRY(const Fixed doubleDepth, depth * 2);
    return w.applyKept(kSixtyDegreeHole, {{"OD", outsideDiameter}, {"D", depth}},
                       outsideDiameter - 0.75 * doubleDepth.toDouble());
}
constexpr std::string_view kSixtyDegreeHoleSource =
    "the hole takes three quarters of the double depth off OD: this program's own rule";

// ---- Acme: the 29-degree form ----
constexpr Formula kAcmeDepth{"D", "P / 2 + 0.01"};
// At 8 threads per inch P is 0.1250, so W is 0.0463375 - 0.0052, kept as 0.0411, while the crest
// flat below keeps 0.0463.
constexpr Formula kAcmeRoot{"W", "0.3707 x P - 0.0052"};
constexpr Formula kAcmeCrest{"F", "0.3707 x P"};
// D already contains 0.01 of clearance, and the rule takes it off again on both sides. What
// remains is twice P / 2, so the hole comes to OD - P apart from the rounding of D.
constexpr Formula kAcmeHole{"HOLE", "OD - (D - 0.01) x 2"};

// Pitch, depth and both flats are worked before the diameter is looked at, so an unusable diameter
// leaves those steps in the working although none of them is shown. For 8 threads per inch and OD
// 1, D is 0.0725 and the hole is 1 - 2 x 0.0625 = 0.8750.
Result<AcmeThread> acmeValues(Working& w, std::string_view threadsPerInch, std::string_view outsideDiameter) {
    KOBRIX_TRY(const double tpi, strictThreadsPerInch(w, threadsPerInch, kThreadsPerInchMessage));
    KOBRIX_TRY(const Fixed p, storedPitch(w, tpi));
    KOBRIX_TRY(const Fixed d, w.applyKept(kAcmeDepth, {{"P", p}}, p.toDouble() / 2 + 0.01));
    // The 29-degree flank: root flat 0.3707 P less the clearance, crest flat 0.3707 P.
    KOBRIX_TRY(const Fixed rootFlat, w.applyKept(kAcmeRoot, {{"P", p}}, 0.3707 * p.toDouble() - 0.0052));
    KOBRIX_TRY(const Fixed f, w.applyKept(kAcmeCrest, {{"P", p}}, 0.3707 * p.toDouble()));
    // The diameter alone is read leniently; text that is no number reads 0,
    // and a hole worked from it would be nothing a drill can make.
    const double typedDiameter = readNumber(outsideDiameter);
    w.read("OD", kOdField, outsideDiameter, typedDiameter);
    // The test is a negated "greater than" so that a NaN, for which that comparison is false, is
    // refused together with zero and negative values. Written as "at most 0" it would let a NaN
    // through.
    if (!(typedDiameter > 0)) {
        w.note("OD is not above 0, and no hole can be worked from it");
        return Failure{kOutsideDiameterMessage};
    }
    KOBRIX_TRY(const Fixed od, toFixed(typedDiameter));
    // The hole is the screw's root diameter, OD - 2 D, opened by 0.02 of
    // clearance, as on the buttress and square screens.
    KOBRIX_TRY(const Fixed lessClearance, d - kOneHundredth);
    // The hole is worked in Fixed from the diameter on, so no binary fraction error enters these
    // steps. Each of them can still fail and hands its failure on.
    KOBRIX_TRY(const Fixed bothSides, lessClearance * 2);
    KOBRIX_TRY(const Fixed hole, od - bothSides);
    // The other results get their working from applyKept, which takes a double. This one is
    // already in four decimals, so the rule, the rule with its numbers and the result are written
    // by hand, in that order.
    w.rule(kAcmeHole);
    w.equals(putInto(kAcmeHole.rule, {{"OD", od}, {"D", d}}));
    w.equals(hole.text() + ", worked in four decimals throughout");
    w.note("the hole is the root diameter opened by 0.02: this program's own rule");
    // The press is filled only after the last step that can fail, so a screen cannot end up with
    // some dimensions of the new thread beside others of the old one. The other forms keep the
    // same order.
    AcmeThread out;
    out.pitch = w.shows("P", p.text());
    out.depth = w.shows("D", d.text());
    out.rootFlat = w.shows("W", rootFlat.text());
    out.crestFlat = w.shows("F", f.text());
    out.holeSize = w.shows("HOLE SIZE FOR INTERNAL THREAD", hole.text());
    return out;
}

// ---- Buttress ----
constexpr Formula kButtressDepth{"D", "0.75 x P"};
constexpr Formula kButtressFlat{"F", "P / 8"};
constexpr Formula kButtressHole{"HOLE", "OD - (1.5 x P - 0.02)"};

// Depth and flat depend on the pitch alone and are worked before the diameter is read, so a
// diameter that does not read is reported after them. For 10 threads per inch P is 0.1000, D
// 0.0750 and F 0.0125.
Result<ButtressThread> buttressValues(Working& w, std::string_view threadsPerInch, std::string_view outsideDiameter) {
    KOBRIX_TRY(const double tpi, strictThreadsPerInch(w, threadsPerInch, kThreadsPerInchMessage));
    KOBRIX_TRY(const Fixed p, storedPitch(w, tpi));
    KOBRIX_TRY(const Fixed d, w.applyKept(kButtressDepth, {{"P", p}}, 0.75 * p.toDouble()));
    KOBRIX_TRY(const Fixed f, w.applyKept(kButtressFlat, {{"P", p}}, p.toDouble() / 8));
    KOBRIX_TRY(const double od, strictRead(w, "OD", kOdField, outsideDiameter, kOutsideDiameterMessage));
    // The bracket starts from 1.5 x P and not from twice the kept D, so the rounding of D does not
    // enter the hole. With OD 1 and P 0.1000 it is 0.15 - 0.02 = 0.13, which gives 0.8700.
    KOBRIX_TRY(const Fixed hole, w.applyKept(kButtressHole, {{"OD", od}, {"P", p}}, od - (1.5 * p.toDouble() - 0.02)));
    ButtressThread out;
    out.pitch = w.shows("P", p.text());
    out.depth = w.shows("D", d.text());
    out.flat = w.shows("F", f.text());
    out.holeSize = w.shows("HOLE SIZE FOR INTERNAL THREAD", hole.text());
    return out;
}

// ---- Square ----
constexpr Formula kSquareGroove{"W", "P / 2"};
constexpr Formula kSquareHeight{"H", "P / 2"};
constexpr Formula kSquareHole{"HOLE", "OD - (H x 2 - 0.02)"};

// Groove and height are the same half pitch, worked and shown as two figures under their own
// letters. For 4 threads per inch P is 0.2500 and both are 0.1250; with OD 1 the hole is 1 -
// (0.2500 - 0.0200) = 0.7700.
Result<SquareThread> squareValues(Working& w, std::string_view threadsPerInch, std::string_view outsideDiameter) {
    KOBRIX_TRY(const double tpi, strictThreadsPerInch(w, threadsPerInch, kThreadsPerInchMessage));
    KOBRIX_TRY(const Fixed p, storedPitch(w, tpi));
    KOBRIX_TRY(const Fixed groove, w.applyKept(kSquareGroove, {{"P", p}}, p.toDouble() / 2));
    KOBRIX_TRY(const Fixed h, w.applyKept(kSquareHeight, {{"P", p}}, p.toDouble() / 2));
    // The diameter goes straight from its digits to four decimals.
    const Result<Fixed> od = strictFixed(outsideDiameter);
    // This is the choice strictEntry makes, repeated because that function returns a double and a
    // Fixed is wanted here. It has to stand before the first use of *od, which holds a value only
    // when the reading succeeded.
    if (!od.ok()) return Failure{od.failure().message == kTooLarge ? kTooLarge : kOutsideDiameterMessage};
    w.read("OD", kOdField, outsideDiameter, od->toDouble());
    KOBRIX_TRY(const Fixed bothSides, h * 2);
    KOBRIX_TRY(const Fixed lessClearance, bothSides - kTwoHundredths);
    KOBRIX_TRY(const Fixed hole, *od - lessClearance);
    // As on the Acme form, the hole was not worked by applyKept, so its steps are written out
    // here.
    w.rule(kSquareHole);
    w.equals(putInto(kSquareHole.rule, {{"OD", *od}, {"H", h}}));
    w.equals(hole.text() + ", worked in four decimals throughout");
    SquareThread out;
    out.pitch = w.shows("P", p.text());
    out.grooveWidth = w.shows("W", groove.text());
    out.height = w.shows("H", h.text());
    out.holeSize = w.shows("HOLE SIZE FOR INTERNAL THREAD", hole.text());
    return out;
}

// ---- Standard: the 60-degree American National (Unified) form ----
constexpr Formula kStandardDepth{"D", "0.64952 x P"};
constexpr Formula kStandardFlat{"F", "P / 8"};

// For 10 threads per inch and OD 0.75, P is 0.1000, D is 0.064952 kept as 0.0650, F is 0.0125 and
// the hole 0.6525. The hole takes the kept D, so it agrees with the depth on the screen.
Result<StandardThread> standardValues(Working& w, std::string_view threadsPerInch, std::string_view outsideDiameter) {
    KOBRIX_TRY(const double tpi, strictThreadsPerInch(w, threadsPerInch, kThreadsPerInchMessage));
    KOBRIX_TRY(const Fixed p, storedPitch(w, tpi));
    // Depth of the American National form: 0.64952 P; flats P / 8.
    KOBRIX_TRY(const Fixed d, w.applyKept(kStandardDepth, {{"P", p}}, 0.64952 * p.toDouble()));
    KOBRIX_TRY(const Fixed f, w.applyKept(kStandardFlat, {{"P", p}}, p.toDouble() / 8));
    KOBRIX_TRY(const double od, strictRead(w, "OD", kOdField, outsideDiameter, kOutsideDiameterMessage));
    KOBRIX_TRY(const Fixed hole, sixtyDegreeHole(w, od, d));
    w.note(kSixtyDegreeHoleSource);
    StandardThread out;
    out.pitch = w.shows("P", p.text());
    out.depth = w.shows("D", d.text());
    out.flat = w.shows("F", f.text());
    out.holeSize = w.shows("HOLE SIZE FOR INTERNAL THREAD", hole.text());
    return out;
}

// ---- Sharp V ----
constexpr Formula kSharpVDepth{"D", "0.86603 x P"};

// The steps are those of the 60-degree form above without a flat, since a sharp vee has none. For
// 10 threads per inch and OD 0.75, D is 0.0866, twice that 0.1732, and the hole 0.75 - 0.1299 =
// 0.6201.
Result<SharpVThread> sharpVValues(Working& w, std::string_view threadsPerInch, std::string_view outsideDiameter) {
    KOBRIX_TRY(const double tpi, strictThreadsPerInch(w, threadsPerInch, kThreadsPerInchMessage));
    KOBRIX_TRY(const Fixed p, storedPitch(w, tpi));
    // Full height of a sharp 60-degree vee: P x cos 30.
    KOBRIX_TRY(const Fixed d, w.applyKept(kSharpVDepth, {{"P", p}}, 0.86603 * p.toDouble()));
    KOBRIX_TRY(const double od, strictRead(w, "OD", kOdField, outsideDiameter, kOutsideDiameterMessage));
    KOBRIX_TRY(const Fixed hole, sixtyDegreeHole(w, od, d));
    w.note(kSixtyDegreeHoleSource);
    SharpVThread out;
    out.pitch = w.shows("P", p.text());
    out.depth = w.shows("D", d.text());
    out.holeSize = w.shows("HOLE SIZE FOR INTERNAL THREAD", hole.text());
    return out;
}

// ---- Metric ----
constexpr Formula kMetricDrill{"DRILL", "D - P"};
// S counts hundredths of a millimetre, so 635 stands for 6.35 mm.
constexpr Formula kMillimetres{"MM", "S / 100"};
constexpr Formula kInches{"IN", "MM / 25.4"};

// ---- Worm ----
constexpr Formula kWormPitch{"P", "1 / TPI"};
constexpr Formula kWormDepth{"D", "0.6866 x P"};
constexpr Formula kWormGroove{"W", "P / 2"};
constexpr Formula kWormAddendum{"A", "0.318 x P"};
constexpr Formula kWormRoot{"B", "0.31 x P"};

Result<WormThread> wormValues(Working& w, std::string_view threadsPerInch, std::string_view outsideDiameter) {
    // Both entries are held as four decimals, the diameter only because the
    // screen stores it; the results are doubles and are not rounded.
    const double typedTpi = readNumber(threadsPerInch);
    w.read("TPI", kTpiField, threadsPerInch, typedTpi);
    // Here only the count is rounded: 4.00004 becomes 4.0000. The zero test and the division both
    // use this kept value.
    KOBRIX_TRY(const Fixed tpi, w.kept(typedTpi));
    KOBRIX_TRY(const Fixed od, toFixed(readNumber(outsideDiameter)));
    // No worm dimension depends on the diameter, but its conversion above can still stop the press
    // when toFixed refuses the number. The cast only marks the value as deliberately unused.
    static_cast<void>(od);
    // "4abc" reads 4, but "0.0", "abc" or 0.00004 end up as a zero count.
    if (tpi.units() == 0) {
        w.note("TPI kept to four decimals is 0, and a pitch cannot be worked from it");
        return Failure{kWormZeroMessage};
    }
    // The smallest count left after the zero test is 0.0001 in size, so the pitch cannot exceed
    // 10000 and the results below stay finite. That is why apply is used without a check. At 4
    // threads per inch P is 0.25, D 0.17165, W 0.125, A 0.0795 and B 0.0775.
    const double p = w.apply(kWormPitch, {{"TPI", tpi}}, 1 / tpi.toDouble());
    const double d = w.apply(kWormDepth, {{"P", p}}, 0.6866 * p);
    const double groove = w.apply(kWormGroove, {{"P", p}}, p / 2);
    const double a = w.apply(kWormAddendum, {{"P", p}}, 0.318 * p);
    const double b = w.apply(kWormRoot, {{"P", p}}, 0.31 * p);
    w.note("the results are not rounded: each shows up to 15 significant digits");
    WormThread out;
    out.pitch = w.shows("P", showNumber(p));
    out.wholeDepth = w.shows("D", showNumber(d));
    out.pitchLineGroove = w.shows("W", showNumber(groove));
    out.addendum = w.shows("A", showNumber(a));
    out.rootGroove = w.shows("B", showNumber(b));
    return out;
}

// The three-wire screen reads every entry strictly; an empty text can only
// reach the reader through the second button, which checks nothing.
Result<double> threeWireEntry(Working& w, std::string_view symbol, std::string_view field, std::string_view text) {
    // The empty test comes first so that an empty field gets its own message. For other texts the
    // message of strictNumber is handed on as it is; strictEntry would replace it by one belonging
    // to the field.
    if (isEmpty(text)) {
        w.note(std::string(field) + " is empty");
        return Failure{kThreadEmptyFieldMessage};
    }
    KOBRIX_TRY(const double value, strictNumber(text));
    w.read(symbol, field, text, value);
    return value;
}

// This catches "0.0" or "00" on both buttons, and also the plain "0" on the second one, where no
// earlier check looks for it.
Result<double> threeWireThreadsPerInch(Working& w, std::string_view text) {
    KOBRIX_TRY(const double tpi, threeWireEntry(w, "TPI", kTpiField, text));
    if (tpi == 0) {
        w.note("TPI is 0, and a pitch cannot be worked from it");
        return Failure{kThreeWireZeroMessage};
    }
    return tpi;
}

// Best wire: touches the flanks at the pitch line, P / (2 cos 30).
constexpr double kBestWire = 0.57735;
// M over best wires is PD + 3 W - 1.5155 P; PD itself is D - 0.86603 P.
constexpr double kOverWiresPitch = 1.5155;
constexpr double kPitchDiameterPitch = 0.86603;
// The factors stand a second time as digits inside these texts, so changing kBestWire or its
// neighbours does not change what the working prints.
constexpr Formula kBestWireRule{"W", "0.57735 x P"};
constexpr Formula kOverWires{"M", "OD - 1.5155 x P + 3 x W"};
// Taking the three wires off M and adding 0.86603 P back leaves about OD - 0.6495 P, whatever the
// wire. For OD 0.25 and P 0.05 that is 0.2175.
constexpr Formula kPitchDiameter{"PD", "M + 0.86603 / TPI - 3 x W"};
constexpr Formula kSmallestWire{"MIN_W", "0.56 x P"};
constexpr Formula kLargestWire{"MAX_W", "0.9 x P"};

// Usable wire range for a 60-degree thread: 0.56 P to 0.9 P, from the
// stored pitch.
struct WireRange {
    Fixed smallest;
    Fixed largest;
};

// Both limits come from the pitch alone, so they are the same for the best wire and for an own
// wire. With P 0.0500 they are 0.0280 and 0.0450. Nothing here compares a wire with them.
Result<WireRange> wireRange(Working& w, Fixed pitch) {
    KOBRIX_TRY(const Fixed smallest, w.applyKept(kSmallestWire, {{"P", pitch}}, 0.56 * pitch.toDouble()));
    KOBRIX_TRY(const Fixed largest, w.applyKept(kLargestWire, {{"P", pitch}}, 0.9 * pitch.toDouble()));
    w.note("the wire range 0.56 P to 0.9 P is this program's own");
    return WireRange{smallest, largest};
}

// Four neighbouring parameters are all Fixed, so two swapped arguments would compile and put a
// figure under the wrong label; the order is pitch, M, pitch diameter, wire. The "BEST W" control
// also receives the user's own wire, as kept to four decimals, after the second button.
ThreeWireMeasurement threeWireShown(Working& w, Fixed p, Fixed m, Fixed pd, Fixed wire, const WireRange& range) {
    ThreeWireMeasurement out;
    out.overWires = w.shows("M", m.text());
    out.pitchDiameter = w.shows("PD", pd.text());
    out.wire = w.shows("BEST W", wire.text());
    out.smallestWire = w.shows("MIN. W", range.smallest.text());
    out.largestWire = w.shows("MAX. W", range.largest.text());
    out.pitch = w.shows("PITCH", p.text());
    return out;
}

// For 20 threads per inch and OD 0.25: P is 0.0500, the wire 0.0289, M is 0.25 - 0.075775 +
// 0.0867, kept as 0.2609, and PD is 0.2609 + 0.0433015 - 0.0867, kept as 0.2175.
Result<ThreeWireMeasurement> threeWireValues(Working& w, std::string_view threadsPerInch,
                                             std::string_view outsideDiameter) {
    w.title("THREE-WIRE MEASUREMENT WITH THE BEST WIRE");
    KOBRIX_TRY(const double tpi, threeWireThreadsPerInch(w, threadsPerInch));
    KOBRIX_TRY(const Fixed p, storedPitch(w, tpi));
    KOBRIX_TRY(const Fixed best, w.applyKept(kBestWireRule, {{"P", p}}, kBestWire * p.toDouble()));
    // The kept wire is tripled, not the product behind it, so M matches the wire size that is
    // shown. The same sum is added for M and taken off again for PD.
    KOBRIX_TRY(const Fixed threeWires, best * 3);
    KOBRIX_TRY(const double od, threeWireEntry(w, "OD", kOdField, outsideDiameter));
    KOBRIX_TRY(const Fixed m, w.applyKept(kOverWires, {{"OD", od}, {"P", p}, {"W", best}},
                                          od - kOverWiresPitch * p.toDouble() + threeWires.toDouble()));
    // The pitch diameter takes its pitch term from the entered threads per
    // inch, not from the rounded P.
    KOBRIX_TRY(const Fixed pd, w.applyKept(kPitchDiameter, {{"M", m}, {"TPI", tpi}, {"W", best}},
                                           m.toDouble() + kPitchDiameterPitch / tpi - threeWires.toDouble()));
    KOBRIX_TRY(const WireRange range, wireRange(w, p));
    return threeWireShown(w, p, m, pd, best, range);
}

// The order of reading is wire, diameter, threads per inch, and the first one that fails gives the
// only message. With all three fields empty the working therefore names the wire.
Result<ThreeWireMeasurement> threeWireOwnValues(Working& w, std::string_view threadsPerInch,
                                                std::string_view outsideDiameter, std::string_view ownWire) {
    w.title("THREE-WIRE MEASUREMENT WITH YOUR OWN WIRE");
    if (isEmpty(ownWire)) {
        w.note("the wire size is empty");
        return Failure{kThreadEmptyFieldMessage};
    }
    // The wire goes from its digits straight to four decimals, and a failure keeps the reader's
    // own message. Its triple is then exact in Fixed.
    KOBRIX_TRY(const Fixed wire, strictFixed(ownWire));
    w.read("W", "YOUR WIRE", ownWire, wire.toDouble());
    KOBRIX_TRY(const Fixed threeWires, wire * 3);
    KOBRIX_TRY(const double od, threeWireEntry(w, "OD", kOdField, outsideDiameter));
    KOBRIX_TRY(const double tpi, threeWireThreadsPerInch(w, threadsPerInch));
    // Here the pitch is the unrounded 1 / TPI, so M can differ from CALCULATE's.
    KOBRIX_TRY(const Fixed m,
               w.applyKept(kOverWires, {{"OD", od}, {"P", "(1 / " + Working::number(tpi) + ")"}, {"W", wire}},
                           od - kOverWiresPitch * (1 / tpi) + threeWires.toDouble()));
    // For 13 threads per inch, OD 0.5 and a wire of 0.0444, CALCULATE uses P 0.0769 and gets M
    // 0.5167; here 1 / 13 is used as it is and M comes to 0.5166.
    w.note("P here is 1 / TPI unrounded, so M can differ in its last digit from CALCULATE's");
    KOBRIX_TRY(const Fixed pd, w.applyKept(kPitchDiameter, {{"M", m}, {"TPI", tpi}, {"W", wire}},
                                           m.toDouble() + kPitchDiameterPitch / tpi - threeWires.toDouble()));
    // The stored pitch is needed only now, for the wire range and the PITCH control. M and PD
    // above do not use it.
    KOBRIX_TRY(const Fixed p, storedPitch(w, tpi));
    KOBRIX_TRY(const WireRange range, wireRange(w, p));
    return threeWireShown(w, p, m, pd, wire, range);
}

}  // namespace

// The raw texts are checked first so that both fields can be reported at once; acmeValues would
// stop at the first. It still has to make its own tests, because "0.0" passes this check.
AcmeThread acmeThread(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    Working w;
    w.title("ACME THREAD");
    AcmeThread checked;
    if (!threadEntriesGiven(checked, w, threadsPerInch, outsideDiameter)) return finished(checked, std::move(w));
    return pressOf(acmeValues(w, threadsPerInch, outsideDiameter), std::move(w));
}

ButtressThread buttressThread(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    Working w;
    w.title("BUTTRESS THREAD");
    ButtressThread checked;
    if (!threadEntriesGiven(checked, w, threadsPerInch, outsideDiameter)) return finished(checked, std::move(w));
    return pressOf(buttressValues(w, threadsPerInch, outsideDiameter), std::move(w));
}

// There is no check on the raw texts here, so at most one message comes out, that of the first
// step to fail. Threads per inch is read before the diameter.
SquareThread squareThread(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    Working w;
    w.title("SQUARE THREAD");
    return pressOf(squareValues(w, threadsPerInch, outsideDiameter), std::move(w));
}

StandardThread standardThread(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    Working w;
    w.title("60-DEGREE UNIFIED THREAD");
    StandardThread checked;
    if (!threadEntriesGiven(checked, w, threadsPerInch, outsideDiameter)) return finished(checked, std::move(w));
    return pressOf(standardValues(w, threadsPerInch, outsideDiameter), std::move(w));
}

// As on the square form, the helper's own reading is the only check and a press gives one message
// at most.
SharpVThread sharpVThread(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    Working w;
    w.title("SHARP V THREAD");
    return pressOf(sharpVValues(w, threadsPerInch, outsideDiameter), std::move(w));
}

// Each message stands for either field, so two empty fields give it once, while one empty field
// and one "0" give both messages, the empty one first.
WormThread wormThread(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    Working w;
    w.title("WORM THREAD");
    WormThread checked;
    if (isEmpty(threadsPerInch) || isEmpty(outsideDiameter)) {
        checked.messages.push_back(kThreadEmptyFieldMessage);
        w.failed("THREADS PER INCH or OUTSIDE DIAMETER is empty", kThreadEmptyFieldMessage);
    }
    if (isZeroText(threadsPerInch) || isZeroText(outsideDiameter)) {
        checked.messages.push_back(kWormZeroMessage);
        w.failed("THREADS PER INCH or OUTSIDE DIAMETER is \"0\"", kWormZeroMessage);
    }
    // Both checks have run by now; wormValues is entered only with texts that are neither empty
    // nor exactly "0".
    if (!checked.messages.empty()) return finished(checked, std::move(w));
    return pressOf(wormValues(w, threadsPerInch, outsideDiameter), std::move(w));
}

// There is no entry to read and no step that can fail, so the press is built directly and needs no
// pressOf. The row is only read, and each text is its figure passed through showNumber.
PipeThreadShown pipeThreadSize(const PipeThreadRow& row) {
    Working w;
    w.title(std::string(row.size) + " INCH PIPE THREAD");
    w.note("the row of " + std::string(row.size) +
           " inch in the pipe thread table (American standard taper pipe "
           "thread, NPT), as it is shown:");
    PipeThreadShown out;
    out.pitchDiameterAtPipeEnd =
        w.shows("A, PITCH DIA. OF THREAD AT END OF PIPE,", showNumber(row.pitchDiameterAtPipeEnd));
    out.pitchDiameterAtGauge =
        w.shows("B, PITCH DIA. OF THREAD AT END OF GAUGE,", showNumber(row.pitchDiameterAtGauge));
    out.outsideDiameter = w.shows("D, OUTSIDE DIA. OF PIPE,", showNumber(row.outsideDiameter));
    out.handTightEngagement = w.shows("L1, NORMAL ENGAGEMENT BY HAND,", showNumber(row.handTightEngagement));
    out.effectiveThread = w.shows("L2, LENGTH OF EFFECTIVE THREAD,", showNumber(row.effectiveThread));
    out.threadsPerInch = w.shows("THREADS PER INCH", showNumber(row.threadsPerInch));
    out.tapDrill = w.shows("TAP DRILL SIZE", showNumber(row.tapDrill));
    // The sum is worked for this note alone: the B on the screen comes from the table. An L1 of
    // 0.32 would add 0.02 to A.
    w.note("B is A plus the NPT taper of 1 in 16 on the diameter over L1: " +
           Working::number(row.pitchDiameterAtPipeEnd) + " + " + Working::number(row.handTightEngagement) +
           " / 16 = " + Working::number(row.pitchDiameterAtPipeEnd + row.handTightEngagement / 16));
    w.note("the tap drills are this table's own choice for each size");
    return finished(std::move(out), std::move(w));
}

// Both texts are read leniently, so text that is no number counts as 0 and does not stop the
// press. A thread of 6 mm with a pitch of 1 mm gives a drill of 5.
MetricTapDrill metricTapDrill(std::string_view diameter, std::string_view pitch) {
    Working w;
    w.title("METRIC TAP DRILL");
    const double d = readNumber(diameter);
    const double p = readNumber(pitch);
    w.read("D", "THREAD DIAMETER IN MILLIMETERS", diameter, d);
    w.read("P", "THREAD PITCH IN MILLIMETERS", pitch, p);
    // A metric tap drill is the major diameter less one pitch.
    const Result<double> drill = finite(w.apply(kMetricDrill, {{"D", d}, {"P", p}}, d - p));
    // The one failure possible here is a difference that is not finite. The type is named because
    // a bare Failure does not tell the compiler which press to build.
    if (!drill.ok()) return pressOf<MetricTapDrill>(drill.failure(), std::move(w));
    w.note("the major diameter less one pitch: this program's own rule, not rounded");
    MetricTapDrill out;
    out.tapDrill = w.shows("TAP DRILL SIZE IN MILLIMETERS", showNumber(*drill));
    return finished(std::move(out), std::move(w));
}

// The setting is divided by 100.0 and not by 100, since whole-number division would drop the
// hundredths. 635 gives the text 6.35, and 6.35 / 25.4 gives 0.25 inch.
MillimetreConversion millimetreConverter(int scrollValue) {
    Working w;
    w.title("MILLIMETRES TO INCHES");
    w.note("the scroll bar stands at " + std::to_string(scrollValue) + " hundredths of a millimetre");
    const std::string millimetres =
        showNumber(w.apply(kMillimetres, {{"S", double(scrollValue)}}, scrollValue / 100.0));
    // The inch value is taken from the millimetre text as shown, not from
    // the quotient behind it.
    const Result<double> shown = strictNumber(millimetres);
    if (!shown.ok()) return pressOf<MillimetreConversion>(shown.failure(), std::move(w));
    // An inch is 25.4 mm exactly; 0.03937 showed 0.2499995 for a quarter inch.
    constexpr double kMillimetresPerInch = 25.4;
    // The number read back from the text is the one divided, so anyone repeating the sum from the
    // millimetres on the screen starts from the same value.
    const double inches = w.apply(kInches, {{"MM", *shown}}, *shown / kMillimetresPerInch);
    w.note("an inch is 25.4 mm exactly; neither value is rounded");
    MillimetreConversion out;
    out.millimetres = w.shows("MILLIMETERS", millimetres);
    out.inches = w.shows("INCHES", showNumber(inches));
    return finished(std::move(out), std::move(w));
}

// The two checks are separate, so an empty field and a "0" are both reported. The title is written
// by threeWireValues, so a press stopped here has a working without one.
ThreeWireMeasurement threeWireCheck(std::string_view threadsPerInch, std::string_view outsideDiameter) {
    Working w;
    ThreeWireMeasurement checked;
    if (isEmpty(threadsPerInch) || isEmpty(outsideDiameter)) {
        checked.messages.push_back(kThreadEmptyFieldMessage);
        w.failed("THREADS PER INCH or OUTSIDE DIAMETER is empty", kThreadEmptyFieldMessage);
    }
    if (isZeroText(threadsPerInch) || isZeroText(outsideDiameter)) {
        checked.messages.push_back(kThreeWireZeroMessage);
        w.failed("THREADS PER INCH or OUTSIDE DIAMETER is \"0\"", kThreeWireZeroMessage);
    }
    if (!checked.messages.empty()) return finished(checked, std::move(w));
    return pressOf(threeWireValues(w, threadsPerInch, outsideDiameter), std::move(w));
}

// No checks are made before the helper, so empty or zero entries are met during the reading, one
// message at a time.
ThreeWireMeasurement threeWireWithOwnWire(std::string_view threadsPerInch, std::string_view outsideDiameter,
                                          std::string_view ownWire) {
    Working w;
    return pressOf(threeWireOwnValues(w, threadsPerInch, outsideDiameter, ownWire), std::move(w));
}

// ---- What each screen computes, before any press ----

namespace {

void threadFormIntro(Working& w, std::string_view title) {
    w.title(title);
    w.note("Type the threads per inch and the outside diameter and press CALCULATE.");
}

// Only the letters with one meaning on all the forms that call this belong here. The others change
// from screen to screen: W is the root flat on the Acme form but the groove on the square one, so
// each screen adds its own list.
void threadFormSymbols(Working& w) {
    w.symbols({{"TPI", "threads per inch"}, {"OD", "outside diameter, inches"}, {"P", "pitch"}});
}

// The flag has to match how the form's helper reads the diameter: true for acmeValues, which uses
// readNumber, false for the forms that read it strictly. The last note holds only for forms that
// start from storedPitch.
void threadFormReading(Working& w, bool outsideDiameterLenient) {
    w.note("THREADS PER INCH " + std::string(kStrictReading));
    w.note(outsideDiameterLenient
               ? "OUTSIDE DIAMETER is read leniently (\"4abc\" reads 4) and must come to more than 0."
               : "OUTSIDE DIAMETER " + std::string(kStrictReading));
    w.note("P is kept to four decimals first, and every dimension is worked from that P and kept to four decimals.");
}

}  // namespace

// The rules are listed from the constants acmeValues passes to its working, so the screen shows
// the same wording before and after a press. The order is that of the calculation, each rule after
// the ones it depends on.
Working acmeFormulas() {
    Working w;
    threadFormIntro(w, "ACME THREADS");
    threadFormSymbols(w);
    w.symbols({{"D", "depth of thread"}, {"W", "flat at the root"}, {"F", "flat at the crest"}});
    for (const Formula& f : {kPitch, kAcmeDepth, kAcmeRoot, kAcmeCrest, kAcmeHole}) w.rule(f);
    w.note(
        "the depth and the flats are those of the 29-degree Acme form; the hole, the root diameter opened by 0.02, "
        "is this program's own rule");
    w.note("an empty THREADS PER INCH or OUTSIDE DIAMETER, or one that is \"0\", is not given");
    threadFormReading(w, true);
    return w;
}

Working buttressFormulas() {
    Working w;
    threadFormIntro(w, "BUTTRESS THREADS");
    threadFormSymbols(w);
    w.symbols({{"D", "depth of thread"}, {"F", "flat at the crest and the root"}});
    for (const Formula& f : {kPitch, kButtressDepth, kButtressFlat, kButtressHole}) w.rule(f);
    w.note("these buttress proportions and the hole's clearance of 0.02 are this program's own");
    // This note belongs to the forms whose press calls threadEntriesGiven. The square and sharp V
    // screens leave it out because their presses have no such check.
    w.note("an empty THREADS PER INCH or OUTSIDE DIAMETER, or one that is \"0\", is not given");
    threadFormReading(w, false);
    return w;
}

Working squareFormulas() {
    Working w;
    threadFormIntro(w, "SQUARE THREADS");
    threadFormSymbols(w);
    w.symbols({{"W", "width of the groove"}, {"H", "height of thread"}});
    for (const Formula& f : {kPitch, kSquareGroove, kSquareHeight, kSquareHole}) w.rule(f);
    w.note("groove and tooth each half the pitch; the hole's clearance of 0.02 is this program's own");
    threadFormReading(w, false);
    // This is said for the square form alone: the other strict forms read the diameter as a double
    // and round only the finished hole.
    w.note("OUTSIDE DIAMETER is taken to four decimals straight from its digits");
    return w;
}

Working standardFormulas() {
    Working w;
    threadFormIntro(w, "STANDARD THREADS");
    threadFormSymbols(w);
    w.symbols({{"D", "depth of thread"}, {"F", "flat at the crest and the root"}});
    // The hole rule is the one shared with the sharp V form, so an edit to its text shows on both
    // screens.
    for (const Formula& f : {kPitch, kStandardDepth, kStandardFlat, kSixtyDegreeHole}) w.rule(f);
    w.note("the depth 0.64952 P and the flats P / 8 are those of the 60-degree Unified form; " +
           std::string(kSixtyDegreeHoleSource));
    w.note("an empty THREADS PER INCH or OUTSIDE DIAMETER, or one that is \"0\", is not given");
    threadFormReading(w, false);
    return w;
}

// The symbol list has no flat, and the rules go from the depth straight to the hole, as in
// sharpVValues.
Working sharpVFormulas() {
    Working w;
    threadFormIntro(w, "SHARP V THREADS");
    threadFormSymbols(w);
    w.symbols({{"D", "depth of thread"}});
    for (const Formula& f : {kPitch, kSharpVDepth, kSixtyDegreeHole}) w.rule(f);
    w.note("D is the height of a sharp 60-degree vee, P x cos 30; " + std::string(kSixtyDegreeHoleSource));
    threadFormReading(w, false);
    return w;
}

// threadFormReading is not used, because its statement that P is kept to four decimals would be
// untrue here: wormValues rounds the count and leaves the pitch alone.
Working wormFormulas() {
    Working w;
    threadFormIntro(w, "WORM THREADS");
    threadFormSymbols(w);
    w.symbols({{"D", "whole depth"},
               {"W", "width of the groove at the pitch line"},
               {"A", "addendum"},
               {"B", "width of the groove at the root"}});
    for (const Formula& f : {kWormPitch, kWormDepth, kWormGroove, kWormAddendum, kWormRoot}) w.rule(f);
    w.note("these worm proportions are this program's own");
    w.note(
        "both fields must be given and neither may be \"0\"; TPI is read leniently and kept to four decimals, "
        "and the results are not rounded");
    w.note(kLenientReading);
    return w;
}

// No rule is listed, since a pipe press only shows table figures. The relation between A, B and L1
// is given as a note for the reader.
Working pipeFormulas() {
    Working w;
    w.title("PIPE THREADS");
    w.note("Press a nominal size; the screen shows that size's row of the pipe thread table.");
    w.symbols({{"A", "pitch diameter at the end of the pipe"},
               {"B", "pitch diameter at the gauge point"},
               {"D", "outside diameter of the pipe"},
               {"L1", "engagement by hand"},
               {"L2", "length of effective thread"}});
    w.note(
        "the table is that of the American standard taper pipe thread (NPT), whose taper is 1 in 16 on the "
        "diameter: B = A + L1 / 16; the tap drills are this table's own choice");
    w.note("nothing is computed or typed: the figures are shown as the table holds them");
    return w;
}

// One text covers two controls that do not depend on each other: the drill rule belongs to the
// button, the MM and IN rules to the scroll bar.
Working metricThreadFormulas() {
    Working w;
    w.title("METRIC THREADS");
    w.note(
        "Type the thread diameter and pitch in millimetres and press CALCULATE; move the scroll bar to turn "
        "millimetres into inches.");
    w.symbols({{"D", "thread diameter, mm"},
               {"P", "thread pitch, mm"},
               {"S", "the scroll bar's setting"},
               {"MM", "millimetres"},
               {"IN", "inches"}});
    for (const Formula& f : {kMetricDrill, kMillimetres, kInches}) w.rule(f);
    w.note(
        "the tap drill as the major diameter less one pitch is this program's own rule; an inch is 25.4 mm "
        "exactly; no value is rounded");
    w.note(kLenientReading);
    return w;
}

Working threeWireFormulas() {
    Working w;
    w.title("THREE-WIRE THREAD MEASUREMENT");
    w.note(
        "Type the threads per inch and the outside diameter and press CALCULATE, or type your own wire size as "
        "well and press CALCULATE WITH YOUR W VALUE.");
    w.symbols({{"TPI", "threads per inch"},
               {"OD", "outside diameter"},
               {"P", "pitch"},
               {"W", "wire size"},
               {"M", "measurement over the wires"},
               {"PD", "pitch diameter"}});
    // The list follows the order of CALCULATE: M needs the wire, and PD needs M. P stands first
    // because the wire and its range are taken from it.
    for (const Formula& f : {kPitch, kBestWireRule, kOverWires, kPitchDiameter, kSmallestWire, kLargestWire}) {
        w.rule(f);
    }
    w.note(
        "M and PD follow the three-wire measurement formula for a 60-degree thread; the best wire touches the "
        "flanks at the pitch line, P / (2 cos 30); the wire range is this program's own");
    w.note("with your own wire, M is worked from the unrounded 1 / TPI");
    w.note("every field " + std::string(kStrictReading) + " An empty field or one that is \"0\" is not given.");
    return w;
}

// This screen has no press function here, so its text is all there is to build. The size rule
// gives 0.060 + 0.065 = 0.125 for size 5.
Working smallThreadsFormulas() {
    Working w;
    w.title("SMALL THREADS");
    w.note("Nothing is computed here: the table is to be read off.");
    w.note(
        "the outside diameters of the numbered sizes follow the Unified rule 0.060 + 0.013 x SIZE inches: size 0 "
        "is 0.060, size 10 is 0.060 + 0.130 = 0.190, size 12 is 0.216");
    w.note("the threads per inch are those of the Unified fine (UNF) and coarse (UNC) series");
    w.note("the tap drills are this table's own choice for each size and series");
    return w;
}

}  // namespace kobrix
