#include "calc/geometry.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "calc/degrees.h"
#include "common/numbers.h"
#include "common/result.h"

namespace kobrix {

namespace {

// Left to right, (degrees x pi) / 180: the grouping changes the last bit.
double sineOfDegrees(double degrees) { return std::sin(degrees * kPi / 180); }

// Square roots are taken as powers of one half throughout.
double root(double value) { return std::pow(value, 0.5); }

// The angle searches stand in for an inverse sine: the angle grows from 0 by
// repeated addition of a thousandth, so the result keeps the residue of the
// additions, which the screens show. A search stops at a quarter turn and
// gives exactly 90, whatever the ratio: past 90 the sine falls again, and a
// ratio just below 1 may be exceeded by no step at all.
double searchAngle(double ratio, bool equalIsEnough) {
    if (!(ratio < 1)) return 90;
    double x = 0;
    while (true) {
        x = x + 0.001;
        if (x >= 90) return 90;
        const double s = sineOfDegrees(x);
        if (s > ratio || (equalIsEnough && s == ratio)) return x;
    }
}

// The first thousandth whose sine exceeds the ratio.
double fineAngle(double ratio) { return searchAngle(ratio, false); }

// As the fine search, but a sine equal to the ratio is enough.
double taperAngle(double ratio) { return searchAngle(ratio, true); }

// The other acute angle of a right triangle, in the order 180 - (90 + x):
// the shown residue depends on it.
double complement(double angle) { return 180 - (90 + angle); }

// ---------------------------------------------------------------- bolt circle

constexpr std::string_view kEachField = "YOU MUST ENTER A VALUE IN EACH FIELD";
constexpr std::string_view kValueNotZero = "VALUE CAN NOT BE 0";
constexpr std::string_view kHoleSize = "YOU MUST ENTER A HOLE SIZE TO CALCULATE THE WALL THICKNESS!";

// More holes than this would only repeat positions whose step rounds away,
// and listing them would take minutes.
constexpr double kMostHoles = 10000;

struct HolePosition {
    Fixed x;
    Fixed y;
};

Result<Fixed> stepBetweenHoles(double holes) { return toFixed(360 / holes); }

// The holes run from the first-hole angle, one rounded step apart, clockwise
// from +Y. The number of holes is the field's text taken whole, so 6.5 gives
// six holes; a text that is not wholly a number is treated as no value.
Result<std::vector<HolePosition>> holePositions(std::string_view holesText, Fixed step, double diameter,
                                                double firstAngle) {
    const Result<double> limit = strictNumber(holesText);
    if (!limit) return Failure{limit.failure() == Failure{kNotANumber} ? kEachField : limit.failure().message};
    if (*limit >= kMostHoles + 1) return Failure{kTooLarge};
    std::vector<HolePosition> holes;
    double angle = firstAngle;
    for (std::int64_t k = 1; static_cast<double>(k) <= *limit; ++k) {
        KOBRIX_TRY(const Fixed x, toFixed(std::sin(angle * kPi / 180) * (diameter / 2)));
        KOBRIX_TRY(const Fixed y, toFixed(std::cos(angle * kPi / 180) * (diameter / 2)));
        holes.push_back({x, y});
        angle = angle + step.toDouble();
    }
    return holes;
}

// The gap of material between neighbouring holes: the chord between their
// centres (from the arc height over half the rounded step) less one hole.
Result<Fixed> wallThickness(Fixed step, double diameter, double hole) {
    const double half = (step.toDouble() / 2) * kPi / 180;
    const double arcHeight = (diameter / 2) * (1 - std::cos(half));
    const double chord = 2 * root(arcHeight * (diameter - arcHeight));
    return toFixed(chord - hole);
}

// A field PRINT takes whole, with CALCULATE's messages for what it cannot use.
Result<double> printedValue(std::string_view text) {
    const Result<double> value = strictNumber(text);
    if (!value) return Failure{value.failure() == Failure{kNotANumber} ? kEachField : value.failure().message};
    if (*value == 0) return Failure{kValueNotZero};
    return *value;
}

// --------------------------------------------------------------- dividing head

constexpr std::string_view kDivisions = "YOU MUST ENTER A VALUE FOR THE NUMBER OF DIVISIONS TO BE CUT";

struct Indexing {
    std::int32_t turns;
    double holes;
};

Result<Indexing> indexHead(std::string_view turnsText, std::string_view divisionsText, std::string_view plateText) {
    KOBRIX_TRY(const double turnsValue, strictNumber(turnsText));
    const Result<double> divisions = strictNumber(divisionsText);
    if (!divisions) {
        return Failure{divisions.failure() == Failure{kNotANumber} ? kDivisions : divisions.failure().message};
    }
    KOBRIX_TRY(const double plate, strictNumber(plateText));
    KOBRIX_TRY(const std::int32_t turns, roundToInt32(turnsValue));
    KOBRIX_TRY(const std::int32_t wholeDivisions, roundToInt32(*divisions));
    // Divisions such as 0.4 pass the zero check but round to nothing to divide by.
    if (wholeDivisions == 0) return Failure{kDivisions};
    KOBRIX_TRY(const std::int32_t remainder, intRemainder(turns, wholeDivisions));
    KOBRIX_TRY(const std::int32_t wholeTurns, intDivide(turns, wholeDivisions));
    // The remainder is spread over the divisions as typed, not as rounded.
    KOBRIX_TRY(const double holes, finite(remainder / *divisions * plate));
    return Indexing{wholeTurns, holes};
}

// --------------------------------------------------------------------- taper

constexpr std::string_view kLengthNotZero = "LENGTH CAN NOT BE 0";
constexpr std::string_view kLargeEnd = "LARGE END MUST BE LARGER THAN SMALL END";
constexpr std::string_view kEndsEqual = "BOTH ENDS ARE EQUAL SO THERE IS NO TAPER";
constexpr std::string_view kCalculateFirst = "YOU MUST CALCULATE THE TAPER FIRST";

// Stands in for a small end of 0 so that the apex distance stays defined; the
// angles do not depend on the small end's size.
constexpr double kPointedEnd = 1E-13;

struct TaperResults {
    double taperPerFoot;
    double angle;
    double sine;
};

Result<TaperResults> taperFrom(double large, double small, double length) {
    KOBRIX_TRY(const double perFoot, finite((large - small) * (12 / length)));
    // Ends too close for a double to tell apart leave no taper either.
    if (perFoot == 0) return Failure{kEndsEqual};
    // The cone from the small end out to its apex: its half-angle has the
    // small-end radius over the slant length as its sine.
    const double radius = small / 2;
    const double toApex = (small / perFoot) * 12;
    const double slant = root(radius * radius + toApex * toApex);
    KOBRIX_TRY(const double sine, finite(radius / slant));
    return TaperResults{perFoot, taperAngle(sine), sine};
}

// ------------------------------------------------------------------ triangle

constexpr std::string_view kHypotenuseShort = "the hypotenus can not be shorter than either side";
constexpr std::string_view kNeedOneSide = "you must know the length of one side";

struct TriangleValues {
    std::optional<double> legC;
    std::optional<double> legB;
    std::optional<double> hypotenuse;
    std::optional<double> angleA1;
    std::optional<double> angleA2;
};

bool known(double value) { return value > 0; }

// An acute angle of a right triangle lies below 90; at 90 its complement is 0
// and the rules that divide by the complement's sine would divide by 0.
Result<double> acute(double angle) {
    if (angle >= 90) return Failure{kAngleTooLarge};
    return angle;
}

// The first rule whose two inputs are known, in this fixed order.
Result<TriangleValues> solve(double c, double b, double a, double a1, double a2) {
    TriangleValues v;
    if (known(c) && known(b)) {
        const double hyp = root(c * c + b * b);
        v.hypotenuse = hyp;
        v.angleA2 = fineAngle(c / hyp);
        v.angleA1 = complement(*v.angleA2);
    } else if (known(c) && known(a2)) {
        KOBRIX_TRY(const double angle, acute(a2));
        const double hyp = c / sineOfDegrees(angle);
        v.hypotenuse = hyp;
        v.legB = root(hyp * hyp - c * c);
        v.angleA1 = complement(angle);
    } else if (known(c) && known(a1)) {
        KOBRIX_TRY(const double angle, acute(a1));
        const double other = complement(angle);
        const double hyp = c / sineOfDegrees(other);
        v.angleA2 = other;
        v.hypotenuse = hyp;
        v.legB = hyp * sineOfDegrees(angle);
    } else if (known(c) && known(a)) {
        v.legB = root(a * a - c * c);
        v.angleA2 = fineAngle(c / a);
        v.angleA1 = complement(*v.angleA2);
    } else if (known(b) && known(a)) {
        const double leg = root(a * a - b * b);
        v.legC = leg;
        v.angleA2 = fineAngle(leg / a);
        v.angleA1 = complement(*v.angleA2);
    } else if (known(b) && known(a2)) {
        KOBRIX_TRY(const double angle, acute(a2));
        const double other = complement(angle);
        const double hyp = b / sineOfDegrees(other);
        v.angleA1 = other;
        v.hypotenuse = hyp;
        v.legC = root(hyp * hyp - b * b);
    } else if (known(b) && known(a1)) {
        KOBRIX_TRY(const double angle, acute(a1));
        const double hyp = b / sineOfDegrees(angle);
        v.angleA2 = complement(angle);
        v.hypotenuse = hyp;
        v.legC = root(hyp * hyp - b * b);
    } else if (known(a) && known(a1)) {
        KOBRIX_TRY(const double angle, acute(a1));
        const double leg = a * sineOfDegrees(angle);
        v.angleA2 = complement(angle);
        v.legB = leg;
        v.legC = root(a * a - leg * leg);
    } else if (known(a) && known(a2)) {
        KOBRIX_TRY(const double angle, acute(a2));
        const double other = complement(angle);
        const double leg = a * sineOfDegrees(other);
        v.angleA1 = other;
        v.legB = leg;
        v.legC = root(a * a - leg * leg);
    }
    return v;
}

Result<std::optional<std::string>> shownIfSet(const std::optional<double>& value) {
    if (!value) return std::optional<std::string>{};
    KOBRIX_TRY(std::string text, shown(*value));
    return std::optional<std::string>{std::move(text)};
}

// ---------------------------------------------------------------------- gear

constexpr std::string_view kAnyTwo = "YOU MUST ENTER A VALUE IN ANY TWO OF THE BOXES";

// Full-depth tooth proportions, each a constant over the diametral pitch.
constexpr double kCircularPitch = kPi;
constexpr double kToothThickness = 1.5708;  // pi / 2, as stored
constexpr double kAddendum = 1;
constexpr double kDedendum = 1.157;
constexpr double kWorkingDepth = 2;
constexpr double kWholeDepth = 2.157;
constexpr double kClearance = 0.157;

Result<Fixed> quotient(double dividend, Fixed divisor) { return toFixed(dividend / divisor.toDouble()); }

Result<GearProportions> gearFrom(Fixed pitch, Fixed teeth, Fixed outside) {
    GearProportions out;
    const Fixed zero;
    KOBRIX_TRY(const Fixed two, Fixed::fromInt(2));
    // The outside diameter is the pitch diameter plus two addenda: (N + 2) / P.
    if (pitch > zero && teeth > zero) {
        KOBRIX_TRY(const Fixed teethPlusTwo, teeth + two);
        KOBRIX_TRY(outside, quotient(teethPlusTwo.toDouble(), pitch));
        out.outsideDiameter = outside.text();
    } else if (pitch > zero && outside > zero) {
        // The product is stored (rounded) before the two addenda come off.
        KOBRIX_TRY(const Fixed product, pitch* outside);
        KOBRIX_TRY(teeth, product - two);
        out.teeth = teeth.text();
    } else if (teeth > zero && outside > zero) {
        KOBRIX_TRY(const Fixed teethPlusTwo, teeth + two);
        KOBRIX_TRY(pitch, quotient(teethPlusTwo.toDouble(), outside));
        out.diametralPitch = pitch.text();
    } else {
        // Fewer than two usable values: the results on the screen belong to
        // other values, so the press says so rather than leave them standing.
        return Failure{kAnyTwo};
    }
    KOBRIX_TRY(const Fixed circular, quotient(kCircularPitch, pitch));
    KOBRIX_TRY(const Fixed pitchDiameter, quotient(teeth.toDouble(), pitch));
    KOBRIX_TRY(const Fixed thickness, quotient(kToothThickness, pitch));
    KOBRIX_TRY(const Fixed addendum, quotient(kAddendum, pitch));
    KOBRIX_TRY(const Fixed dedendum, quotient(kDedendum, pitch));
    KOBRIX_TRY(const Fixed working, quotient(kWorkingDepth, pitch));
    KOBRIX_TRY(const Fixed whole, quotient(kWholeDepth, pitch));
    KOBRIX_TRY(const Fixed clearance, quotient(kClearance, pitch));
    out.circularPitch = circular.text();
    out.pitchDiameter = pitchDiameter.text();
    out.toothThickness = thickness.text();
    out.addendum = addendum.text();
    out.dedendum = dedendum.text();
    out.workingDepth = working.text();
    out.wholeDepth = whole.text();
    out.clearance = clearance.text();
    return out;
}

}  // namespace

// ---------------------------------------------------------------- bolt circle

BoltCircleCalculation boltCircleCalculate(std::string_view holes, std::string_view circle, std::string_view hole,
                                          std::string_view firstAngle) {
    BoltCircleCalculation out;
    bool stop = false;
    const double count = readNumber(holes);
    const double diameter = readNumber(circle);
    if (count == 0 || diameter == 0) {
        out.messages.push_back(kEachField);
        stop = true;
    }
    // Independent of the test above: a typed "0" draws both messages.
    if (holes == "0" || circle == "0") {
        out.messages.push_back(kValueNotZero);
        stop = true;
    }
    Fixed step;
    if (!stop) {
        const Result<Fixed> rounded = stepBetweenHoles(count);
        if (!rounded) return pressOf<BoltCircleCalculation>(rounded.failure());
        step = *rounded;
        const auto positions = holePositions(holes, step, diameter, readNumber(firstAngle));
        if (!positions) return pressOf<BoltCircleCalculation>(positions.failure());
        out.degreesBetweenHoles = step.text();
        std::int64_t k = 0;
        for (const HolePosition& p : *positions) {
            out.holeLines.push_back("HOLE #" + std::to_string(++k) + "   X =  " + p.x.text() +
                                    "   Y   =   " + p.y.text());
        }
    }
    // Runs whatever happened above; the list is filled by then.
    if (readNumber(hole) == 0) {
        out.messages.push_back(kHoleSize);
        if (out.degreesBetweenHoles) out.wallThickness = "";
        stop = true;
    }
    if (!stop) {
        const Result<Fixed> wall = wallThickness(step, diameter, readNumber(hole));
        if (!wall) return pressOf<BoltCircleCalculation>(wall.failure());
        out.wallThickness = wall->text();
    }
    return out;
}

BoltCirclePrintout boltCirclePrint(std::string_view holes, std::string_view circle, std::string_view firstAngle) {
    return pressOf([&]() -> Result<BoltCirclePrintout> {
        KOBRIX_TRY(const double count, printedValue(holes));
        KOBRIX_TRY(const double diameter, printedValue(circle));
        KOBRIX_TRY(const Fixed step, stepBetweenHoles(count));
        // The same holes as the list: from the first-hole angle, step by step.
        KOBRIX_TRY(const std::vector<HolePosition> positions,
                   holePositions(holes, step, diameter, readNumber(firstAngle)));
        BoltCirclePrintout out;
        out.degreesBetweenHoles = step.text();
        std::int64_t k = 0;
        for (const HolePosition& p : positions) {
            const std::string number = "HOLE #" + std::to_string(++k) + "=";
            out.lines.push_back(number + "X =" + p.x.text());
            out.lines.push_back(number + "Y = " + p.y.text());
        }
        out.lines.push_back("THESE ARE THE CO-ORDINATES FOR A  " + std::string(holes) +
                            " HOLE PATTERN WITH A DIAMETER OF  " + std::string(circle));
        return out;
    }());
}

// --------------------------------------------------------------- dividing head

DividingHeadIndexing dividingHeadIndex(std::string_view turns, std::string_view divisions, std::string_view plate) {
    return pressOf([&]() -> Result<DividingHeadIndexing> {
        if (readNumber(divisions) == 0) return Failure{kDivisions};
        KOBRIX_TRY(const Indexing indexing, indexHead(turns, divisions, plate));
        DividingHeadIndexing out;
        out.crankTurns = std::to_string(indexing.turns);
        out.holesToAdvance = showNumber(indexing.holes);
        return out;
    }());
}

DividingHeadIndexing dividingHeadScroll(std::string_view turns, std::string_view divisions, int plateScroll) {
    const std::string plate = std::to_string(plateScroll);
    DividingHeadIndexing out = dividingHeadIndex(turns, divisions, plate);
    out.plateHoles = plate;
    return out;
}

// ----------------------------------------------------------------- sine plate

SinePlateSetting sinePlateCalculate(std::string_view degrees, std::string_view minutes, std::string_view seconds,
                                    std::string_view plateSize) {
    return pressOf([&]() -> Result<SinePlateSetting> {
        // 1/60 and 1/3600 cut to six figures, as the plate's tables give them;
        // the rounding to four decimals below absorbs the difference.
        KOBRIX_TRY(const Fixed angle,
                   toFixed(readNumber(degrees) + readNumber(minutes) * 0.0166667 + readNumber(seconds) * 0.000277778));
        // The gauge blocks lift one roll by the plate length times the sine of
        // the angle, taken as rounded and shown.
        KOBRIX_TRY(const Fixed height, toFixed(sineOfDegrees(angle.toDouble()) * readNumber(plateSize)));
        return SinePlateSetting{{}, angle.text(), height.text()};
    }());
}

// --------------------------------------------------------------------- taper

TaperCalculation taperCalculate(std::string_view largeEnd, std::string_view smallEnd, std::string_view length) {
    TaperCalculation out;
    bool stop = false;
    // The checks do not stop one another: each failing one adds its message.
    if (isEmpty(largeEnd) || isEmpty(smallEnd) || isEmpty(length)) {
        out.messages.push_back(kEachField);
        stop = true;
    }
    if (length == "0") {
        out.messages.push_back(kLengthNotZero);
        stop = true;
    }
    if (readNumber(largeEnd) < readNumber(smallEnd)) {
        out.messages.push_back(kLargeEnd);
        stop = true;
    }
    if (largeEnd == smallEnd) {
        out.messages.push_back(kEndsEqual);
        stop = true;
    }
    // Written into the small-end field even after a failed check.
    std::string small(smallEnd);
    if (readNumber(smallEnd) == 0) {
        out.smallEnd = showNumber(kPointedEnd);
        small = *out.smallEnd;
    }
    if (stop) return out;
    // What the checks on the texts let through: a length such as 0.0 or text
    // leaves nothing to divide by, and ends typed differently but equal in
    // value (1 and 1.0, or 0 and 0.0 before the stand-in) leave no taper.
    // The small end's stand-in stays written when one of them fails.
    if (readNumber(length) == 0) {
        out.messages.push_back(kLengthNotZero);
    } else if (readNumber(largeEnd) == readNumber(smallEnd)) {
        out.messages.push_back(kEndsEqual);
    }
    if (!out.messages.empty()) return out;
    const Result<TaperResults> taper = taperFrom(readNumber(largeEnd), readNumber(small), readNumber(length));
    if (!taper) {
        out.messages.push_back(taper.failure().message);
        return out;
    }
    out.taperPerFoot = showNumber(taper->taperPerFoot);
    out.centrelineAngle = showNumber(taper->angle);
    out.includedAngle = showNumber(taper->angle * 2);
    out.centrelineSine = showNumber(taper->sine);
    out.centrelineDegrees = out.centrelineMinutes = out.centrelineSeconds = "";
    out.includedDegrees = out.includedMinutes = out.includedSeconds = "";
    return out;
}

TaperAngles taperToDegrees(std::string_view centrelineAngle, std::string_view includedAngle) {
    return pressOf([&]() -> Result<TaperAngles> {
        if (isEmpty(centrelineAngle)) return Failure{kCalculateFirst};
        KOBRIX_TRY(DegreesMinutesSecondsTexts centreline, splitDegrees(readNumber(centrelineAngle)));
        KOBRIX_TRY(DegreesMinutesSecondsTexts included, splitDegrees(readNumber(includedAngle)));
        return TaperAngles{{},
                           {std::move(centreline.degrees), std::move(centreline.minutes), std::move(centreline.seconds),
                            std::move(included.degrees), std::move(included.minutes), std::move(included.seconds)}};
    }());
}

// ------------------------------------------------------------------ triangle

TriangleSolution triangleCalculate(std::string_view legC, std::string_view legB, std::string_view hypotenuse,
                                   std::string_view angleA1, std::string_view angleA2) {
    TriangleSolution out;
    const double c = readNumber(legC);
    const double b = readNumber(legB);
    const double a = readNumber(hypotenuse);
    const double a1 = readNumber(angleA1);
    const double a2 = readNumber(angleA2);
    bool stop = false;
    // One message per leg the hypotenuse falls short of.
    if (a < b && a != 0) {
        out.messages.push_back(kHypotenuseShort);
        stop = true;
    }
    if (a < c && a != 0) {
        out.messages.push_back(kHypotenuseShort);
        stop = true;
    }
    if (stop) return out;
    // Last in the order: every pair with a known side is taken by a rule of
    // the solver first, so two angles reach here only with no side at all.
    const bool anySide = known(c) || known(b) || known(a);
    if (!anySide && known(a1) && known(a2)) {
        out.legC = out.legB = out.hypotenuse = std::string(kNeedOneSide);
        return out;
    }
    return pressOf([&]() -> Result<TriangleSolution> {
        KOBRIX_TRY(const TriangleValues values, solve(c, b, a, a1, a2));
        TriangleSolution texts;
        KOBRIX_TRY(texts.legC, shownIfSet(values.legC));
        KOBRIX_TRY(texts.legB, shownIfSet(values.legB));
        KOBRIX_TRY(texts.hypotenuse, shownIfSet(values.hypotenuse));
        KOBRIX_TRY(texts.angleA1, shownIfSet(values.angleA1));
        KOBRIX_TRY(texts.angleA2, shownIfSet(values.angleA2));
        return texts;
    }());
}

// ---------------------------------------------------------------------- gear

GearProportions gearCalculate(std::string_view pitch, std::string_view teeth, std::string_view outsideDiameter) {
    return pressOf([&]() -> Result<GearProportions> {
        // The typed values are stored to four decimals at once and used so.
        KOBRIX_TRY(const Fixed p, toFixed(readNumber(pitch)));
        KOBRIX_TRY(const Fixed n, toFixed(readNumber(teeth)));
        KOBRIX_TRY(const Fixed d, toFixed(readNumber(outsideDiameter)));
        return gearFrom(p, n, d);
    }());
}

}  // namespace kobrix
