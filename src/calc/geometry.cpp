/*
 * Turns the typed texts of the bolt circle, dividing head, sine plate, taper, right triangle and
 * spur gear screens into result texts. Each calculation carries a Working along, which is told
 * every step as it is taken and is joined to the results at the end by finished or pressOf.
 * Failures come back as a Result with the message to show. The Formula constants give the rules as
 * text, both for a press and for the functions at the end that describe a screen before any press.
 * The arithmetic stands beside them in code, so a rule and its calculation must be changed
 * together.
 */
#include "calc/geometry.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "calc/degrees.h"
#include "calc/formulas.h"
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
double searchAngle(Working& w, std::string_view what, double ratio, bool equalIsEnough) {
    const std::string sought = equalIsEnough ? " reached " : " passed ";
    // Written as a negation so that a ratio that is not a number is caught here as well, since no
    // comparison with it holds.
    if (!(ratio < 1)) {
        w.note("the angle whose sine is " + Working::number(ratio) + " is taken as 90 without a search");
        return 90;
    }
    double x = 0;
    std::int64_t steps = 0;
    while (true) {
        // The sum must not be replaced by steps x 0.001, which would lose the residue that is
        // shown. A ratio of 0.5 ends near 30 after about 30000 steps. The first angle tried is
        // 0.001, so a ratio of 0 gives 0.001 and not 0.
        x = x + 0.001;
        ++steps;
        // Tested before the sine is taken, so that what the search returns is either below 90 or
        // exactly 90. It also bounds the loop to about 90000 steps.
        if (x >= 90) {
            w.note(std::string(what) + " stepped up from 0 by 0.001; its sine never" + sought + Working::number(ratio) +
                   " below 90, so it is taken as 90");
            return 90;
        }
        const double s = sineOfDegrees(x);
        if (s > ratio || (equalIsEnough && s == ratio)) {
            w.note(std::string(what) + " stepped up from 0 by 0.001 until its sine" + sought + Working::number(ratio) +
                   ": " + Working::number(x) + " after " + std::to_string(steps) + " steps (sin(angle x pi / 180), " +
                   std::string(kPiTaken) + ")");
            return x;
        }
    }
}

// The first thousandth whose sine exceeds the ratio.
double fineAngle(Working& w, std::string_view what, double ratio) { return searchAngle(w, what, ratio, false); }

// As the fine search, but a sine equal to the ratio is enough.
double taperAngle(Working& w, double ratio) { return searchAngle(w, "the angle", ratio, true); }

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

// X comes from the sine and Y from the cosine, so angle 0 is at the top and angles grow clockwise.
// On a circle of diameter 10 the hole at 90 degrees has X 5 and Y 0. Both are kept to four
// decimals.
struct HolePosition {
    Fixed x;
    Fixed y;
};

// The bolt circle's rules as they are shown. The names inside a rule are the ones its values are
// handed over with, so a name changed here has to be changed in those calls too.
constexpr Formula kStep{"S", "360 / N"};
constexpr Formula kHoleAngle{"ANGLE", "FIRST + (k - 1) x S"};
constexpr Formula kHoleX{"X", "sin(ANGLE x pi / 180) x (D / 2)"};
constexpr Formula kHoleY{"Y", "cos(ANGLE x pi / 180) x (D / 2)"};
constexpr Formula kHalfStep{"HALF", "(S / 2) x pi / 180"};
constexpr Formula kArcHeight{"H", "(D / 2) x (1 - cos(HALF))"};
constexpr Formula kChord{"CHORD", "2 x (H x (D - H)) ^ 0.5"};
constexpr Formula kWall{"WALL", "CHORD - d"};

// The step is kept to four decimals and used in that form from here on: 7 holes give 51.4286, and
// the seventh hole then lies at 6 x 51.4286 = 308.5716 degrees. The number of holes must not be 0;
// both callers rule that out first.
Result<Fixed> stepBetweenHoles(Working& w, double holes) { return w.applyKept(kStep, {{"N", holes}}, 360 / holes); }

// A hole worked out in the working: its number, the angle it was placed at
// and where that put it.
struct HoleWorked {
    // Counted from 1, as the holes are numbered on the screen; the place in the list is k - 1.
    std::int64_t k = 0;
    double angle = 0;
    HolePosition at;
};

// Tells one hole that holePositions has already placed. The sine and cosine are taken again only
// to show the value before rounding, so these expressions must stay the same as the ones there, or
// the working would disagree with the list.
void tellHole(Working& w, const HoleWorked& hole, Fixed step, double diameter, double firstAngle) {
    w.title("HOLE " + std::to_string(hole.k));
    w.rule(kHoleAngle);
    w.equals(putInto(kHoleAngle.rule, {{"FIRST", firstAngle}, {"k", double(hole.k)}, {"S", step}}) +
             ", added up one step at a time");
    // The summed angle itself, not FIRST + (k - 1) x S worked out afresh: the two can differ in
    // their last digits.
    w.equals(Working::number(hole.angle));
    w.rule(kHoleX);
    w.equals(putInto(kHoleX.rule, {{"ANGLE", hole.angle}, {"pi", kPi}, {"D", diameter}}));
    w.equals(Working::keptText(std::sin(hole.angle * kPi / 180) * (diameter / 2), hole.at.x));
    w.rule(kHoleY);
    w.equals(putInto(kHoleY.rule, {{"ANGLE", hole.angle}, {"pi", kPi}, {"D", diameter}}));
    w.equals(Working::keptText(std::cos(hole.angle * kPi / 180) * (diameter / 2), hole.at.y));
}

// The holes run from the first-hole angle, one rounded step apart, clockwise
// from +Y. The number of holes is the field's text taken whole, so 6.5 gives
// six holes; a text that is not wholly a number is treated as no value.
Result<std::vector<HolePosition>> holePositions(std::string_view holesText, Fixed step, double diameter,
                                                double firstAngle, std::vector<HoleWorked>* worked = nullptr) {
    const Result<double> limit = strictNumber(holesText);
    // Only the failure "not a number" is replaced by the screen's own message; other failures keep
    // theirs.
    if (!limit) return Failure{limit.failure() == Failure{kNotANumber} ? kEachField : limit.failure().message};
    // The count may have a fraction, so the limit is tested against one more than the most:
    // 10000.5 passes and lists 10000 holes, 10001 is refused.
    if (*limit >= kMostHoles + 1) return Failure{kTooLarge};
    std::vector<HolePosition> holes;
    double angle = firstAngle;
    // Comparing against the unrounded count is what drops the fraction: with 6.5 the loop ends
    // after k = 6. A count below 1 gives an empty list, which is not a failure.
    for (std::int64_t k = 1; static_cast<double>(k) <= *limit; ++k) {
        KOBRIX_TRY(const Fixed x, toFixed(std::sin(angle * kPi / 180) * (diameter / 2)));
        KOBRIX_TRY(const Fixed y, toFixed(std::cos(angle * kPi / 180) * (diameter / 2)));
        holes.push_back({x, y});
        // The first two holes and the last are told in the working.
        if (worked != nullptr && (k <= 2 || static_cast<double>(k + 1) > *limit)) worked->push_back({k, angle, {x, y}});
        // Added after the hole is stored, so the first hole lies exactly at the first-hole angle.
        // Repeated adding of the kept step is what the working describes, so it must not become a
        // multiplication.
        angle = angle + step.toDouble();
    }
    return holes;
}

// The gap of material between neighbouring holes: the chord between their
// centres (from the arc height over half the rounded step) less one hole.
Result<Fixed> wallThickness(Working& w, Fixed step, double diameter, double hole) {
    // Four holes on a circle of 10 with a hole size of 1: S is 90, HALF about 0.7854, H = 5 x (1 -
    // 0.70711) = 1.46447, CHORD = 2 x (1.46447 x 8.53553) ^ 0.5 = 7.0711, and the wall is 6.0711.
    // A hole wider than the chord gives a negative wall, which is returned as it is.
    w.title("WALL THICKNESS");
    const double half = w.apply(kHalfStep, {{"S", step}, {"pi", kPi}}, (step.toDouble() / 2) * kPi / 180);
    const double arcHeight =
        w.apply(kArcHeight, {{"D", diameter}, {"HALF", half}}, (diameter / 2) * (1 - std::cos(half)));
    const double chord =
        w.apply(kChord, {{"H", arcHeight}, {"D", diameter}}, 2 * root(arcHeight * (diameter - arcHeight)));
    return w.applyKept(kWall, {{"CHORD", chord}, {"d", hole}}, chord - hole);
}

// A field PRINT takes whole, with CALCULATE's messages for what it cannot use.
Result<double> printedValue(std::string_view text) {
    // Reads strictly where CALCULATE reads these fields leniently first, so an empty field or
    // stray text ends in a message here. Any form of zero, "0.0" included, is refused with the
    // zero message.
    const Result<double> value = strictNumber(text);
    if (!value) return Failure{value.failure() == Failure{kNotANumber} ? kEachField : value.failure().message};
    if (*value == 0) return Failure{kValueNotZero};
    return *value;
}

// --------------------------------------------------------------- dividing head

constexpr std::string_view kDivisions = "YOU MUST ENTER A VALUE FOR THE NUMBER OF DIVISIONS TO BE CUT";

// The whole turns of the crank, then the further holes to move on the plate. The holes stay a
// double because they need not come out whole.
struct Indexing {
    std::int32_t turns;
    double holes;
};

constexpr Formula kCrankTurns{"TURNS", "T \\ N"};
constexpr Formula kLeftOver{"REST", "T Mod N"};
constexpr Formula kHolesToAdvance{"HOLES", "REST / N x H"};

Result<Indexing> indexHead(Working& w, std::string_view turnsText, std::string_view divisionsText,
                           std::string_view plateText) {
    KOBRIX_TRY(const double turnsValue, strictNumber(turnsText));
    w.read("T", "NUMBER OF TURNS TO ROTATE HEAD 360 DEGREES", turnsText, turnsValue);
    const Result<double> divisions = strictNumber(divisionsText);
    // Handled by hand, unlike the other two fields, because a text that is not a number gets the
    // screen's own message about the divisions.
    if (!divisions) {
        w.note("NUMBER OF DIVISIONS TO BE CUT is not wholly a number");
        return Failure{divisions.failure() == Failure{kNotANumber} ? kDivisions : divisions.failure().message};
    }
    w.read("N", "NUMBER OF DIVISIONS TO BE CUT", divisionsText, *divisions);
    KOBRIX_TRY(const double plate, strictNumber(plateText));
    w.read("H", "NUMBER OF HOLES REQUIRED IN PLATE", plateText, plate);
    // Turns and divisions become whole numbers for the division only: 12.5 divisions count as 12
    // here, while the typed value is kept for the holes below.
    KOBRIX_TRY(const std::int32_t turns, roundToInt32(turnsValue));
    KOBRIX_TRY(const std::int32_t wholeDivisions, roundToInt32(*divisions));
    w.note("T and N are rounded to whole numbers for the division (halves to the even one): " + std::to_string(turns) +
           " and " + std::to_string(wholeDivisions));
    // Divisions such as 0.4 pass the zero check but round to nothing to divide by.
    if (wholeDivisions == 0) {
        w.note("N rounds to 0, and nothing can be divided by it");
        return Failure{kDivisions};
    }
    KOBRIX_TRY(const std::int32_t remainder, intRemainder(turns, wholeDivisions));
    KOBRIX_TRY(const std::int32_t wholeTurns, intDivide(turns, wholeDivisions));
    w.rule(kCrankTurns);
    w.equals(putInto(kCrankTurns.rule, {{"T", double(turns)}, {"N", double(wholeDivisions)}}));
    w.equals(std::to_string(wholeTurns) + ", the whole turns");
    w.rule(kLeftOver);
    w.equals(putInto(kLeftOver.rule, {{"T", double(turns)}, {"N", double(wholeDivisions)}}));
    w.equals(std::to_string(remainder));
    // The remainder is spread over the divisions as typed, not as rounded.
    KOBRIX_TRY(const double holes,
               finite(w.apply(kHolesToAdvance, {{"REST", double(remainder)}, {"N", *divisions}, {"H", plate}},
                              remainder / *divisions * plate)));
    w.note("the rest of a turn is spread over N as typed, not as rounded, and is not rounded");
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

// The angle is the one between the side and the centerline, half the included angle. The sine is
// the ratio the search was given, not the sine of the angle it found, so the two can differ
// slightly.
struct TaperResults {
    double taperPerFoot;
    double angle;
    double sine;
};

// The taper's rules in the order they are worked out. The search for ANGLE has no rule of its own
// here; its steps are told by searchAngle.
constexpr Formula kTaperPerFoot{"TPF", "(LARGE - SMALL) x (12 / L)"};
constexpr Formula kSmallRadius{"R", "SMALL / 2"};
constexpr Formula kToApex{"APEX", "(SMALL / TPF) x 12"};
constexpr Formula kSlant{"SLANT", "(R x R + APEX x APEX) ^ 0.5"};
constexpr Formula kTaperSine{"SINE", "R / SLANT"};
constexpr Formula kIncluded{"INCLUDED", "ANGLE x 2"};

// Expects a length and a small end that are not 0 and a large end above the small one;
// taperCalculate sees to that. Ends of 2 and 1 over a length of 12 give TPF 1, R 0.5, APEX 12,
// SLANT 12.0104 and SINE 0.04163, for which the search stops near 2.386 degrees.
Result<TaperResults> taperFrom(Working& w, double large, double small, double length) {
    KOBRIX_TRY(const double perFoot, finite(w.apply(kTaperPerFoot, {{"LARGE", large}, {"SMALL", small}, {"L", length}},
                                                    (large - small) * (12 / length))));
    // Ends too close for a double to tell apart leave no taper either.
    if (perFoot == 0) {
        w.note("TPF is 0: the ends are too close to tell apart");
        return Failure{kEndsEqual};
    }
    // The cone from the small end out to its apex: its half-angle has the
    // small-end radius over the slant length as its sine.
    const double radius = w.apply(kSmallRadius, {{"SMALL", small}}, small / 2);
    const double toApex = w.apply(kToApex, {{"SMALL", small}, {"TPF", perFoot}}, (small / perFoot) * 12);
    const double slant = w.apply(kSlant, {{"R", radius}, {"APEX", toApex}}, root(radius * radius + toApex * toApex));
    KOBRIX_TRY(const double sine, finite(w.apply(kTaperSine, {{"R", radius}, {"SLANT", slant}}, radius / slant)));
    // This search accepts a sine equal to the ratio, unlike the triangle's, which must pass it.
    return TaperResults{perFoot, taperAngle(w, sine), sine};
}

// ------------------------------------------------------------------ triangle

constexpr std::string_view kHypotenuseShort = "the hypotenus can not be shorter than either side";
constexpr std::string_view kNeedOneSide = "you must know the length of one side";

// Only values that a rule has worked out are set. The two it started from stay unset, so that the
// caller leaves their fields alone.
struct TriangleValues {
    std::optional<double> legC;
    std::optional<double> legB;
    std::optional<double> hypotenuse;
    std::optional<double> angleA1;
    std::optional<double> angleA2;
};

// 0 stands for "not given", which is how an empty field reads, and a negative value counts the
// same way.
bool known(double value) { return value > 0; }

// An acute angle of a right triangle lies below 90; at 90 its complement is 0
// and the rules that divide by the complement's sine would divide by 0.
Result<double> acute(double angle) {
    // 90 itself is refused as well, so the complement used by the solver stays above 0.
    if (angle >= 90) return Failure{kAngleTooLarge};
    return angle;
}

// A is the hypotenuse, A1 lies opposite B and A2 opposite C. Each leg is therefore the hypotenuse
// times the sine of its own angle, and the rules below follow from that and from the right angle.
constexpr Formula kHypFromLegs{"A", "(C x C + B x B) ^ 0.5"};
constexpr Formula kA1FromA2{"A1", "180 - (90 + A2)"};
constexpr Formula kA2FromA1{"A2", "180 - (90 + A1)"};
constexpr Formula kHypFromCA2{"A", "C / sin(A2)"};
constexpr Formula kHypFromBA1{"A", "B / sin(A1)"};
constexpr Formula kBFromHypC{"B", "(A x A - C x C) ^ 0.5"};
constexpr Formula kCFromHypB{"C", "(A x A - B x B) ^ 0.5"};
constexpr Formula kBFromHypA1{"B", "A x sin(A1)"};
constexpr Formula kSearchA2{"A2", "the angle whose sine is C / A"};

// The first rule whose two inputs are known, in this fixed order.
Result<TriangleValues> solve(Working& w, double c, double b, double a, double a1, double a2) {
    TriangleValues v;
    // Tells the rule before the search tells its steps. The ratio is always C over the hypotenuse,
    // so a branch that does not know C has to work it out first.
    const auto searchA2 = [&w](double leg, double hyp) {
        w.rule(kSearchA2);
        w.equals(putInto(kSearchA2.rule, {{"C", leg}, {"A", hyp}}));
        return fineAngle(w, "A2", leg / hyp);
    };
    // C and B go before everything else: with all five fields filled in, these two decide, and the
    // typed hypotenuse and angles are worked out anew. C 3 and B 4 give A 5, A2 near 36.87 and A1
    // near 53.13.
    if (known(c) && known(b)) {
        w.note("C and B are known");
        const double hyp = w.apply(kHypFromLegs, {{"C", c}, {"B", b}}, root(c * c + b * b));
        v.hypotenuse = hyp;
        v.angleA2 = searchA2(c, hyp);
        v.angleA1 = w.apply(kA1FromA2, {{"A2", *v.angleA2}}, complement(*v.angleA2));
    } else if (known(c) && known(a2)) {
        w.note("C and A2 are known");
        KOBRIX_TRY(const double angle, acute(a2));
        // A2 lies opposite C, so C divided by its sine is the hypotenuse: C 3 and A2 30 give A
        // about 6, B about 5.1962 and A1 60.
        const double hyp = w.apply(kHypFromCA2, {{"C", c}, {"A2", angle}}, c / sineOfDegrees(angle));
        v.hypotenuse = hyp;
        v.legB = w.apply(kBFromHypC, {{"A", hyp}, {"C", c}}, root(hyp * hyp - c * c));
        v.angleA1 = w.apply(kA1FromA2, {{"A2", angle}}, complement(angle));
    } else if (known(c) && known(a1)) {
        w.note("C and A1 are known");
        KOBRIX_TRY(const double angle, acute(a1));
        // The known angle is not the one opposite C, so its complement is taken first. C 3 and A1
        // 60 give A2 30 and A about 6, and B is then 6 x sin(60), about 5.1962.
        const double other = w.apply(kA2FromA1, {{"A1", angle}}, complement(angle));
        const double hyp = w.apply(kHypFromCA2, {{"C", c}, {"A2", other}}, c / sineOfDegrees(other));
        v.angleA2 = other;
        v.hypotenuse = hyp;
        v.legB = w.apply(kBFromHypA1, {{"A", hyp}, {"A1", angle}}, hyp * sineOfDegrees(angle));
    } else if (known(c) && known(a)) {
        w.note("C and A are known");
        // Needs a hypotenuse no shorter than C, which triangleCalculate has checked; a negative
        // difference would have no real root. When the two are equal, B is 0 and the search gives
        // A2 90 and A1 0.
        v.legB = w.apply(kBFromHypC, {{"A", a}, {"C", c}}, root(a * a - c * c));
        v.angleA2 = searchA2(c, a);
        v.angleA1 = w.apply(kA1FromA2, {{"A2", *v.angleA2}}, complement(*v.angleA2));
    } else if (known(b) && known(a)) {
        w.note("B and A are known");
        // C comes first because the search for A2 needs it. When B equals the hypotenuse, C is 0
        // and the strict search stops at its first step, which gives A2 0.001 and A1 89.999.
        const double leg = w.apply(kCFromHypB, {{"A", a}, {"B", b}}, root(a * a - b * b));
        v.legC = leg;
        v.angleA2 = searchA2(leg, a);
        v.angleA1 = w.apply(kA1FromA2, {{"A2", *v.angleA2}}, complement(*v.angleA2));
    } else if (known(b) && known(a2)) {
        w.note("B and A2 are known");
        KOBRIX_TRY(const double angle, acute(a2));
        // B lies opposite A1, so A2 has to be turned into A1 before B can be divided by a sine.
        const double other = w.apply(kA1FromA2, {{"A2", angle}}, complement(angle));
        const double hyp = w.apply(kHypFromBA1, {{"B", b}, {"A1", other}}, b / sineOfDegrees(other));
        v.angleA1 = other;
        v.hypotenuse = hyp;
        v.legC = w.apply(kCFromHypB, {{"A", hyp}, {"B", b}}, root(hyp * hyp - b * b));
    } else if (known(b) && known(a1)) {
        w.note("B and A1 are known");
        KOBRIX_TRY(const double angle, acute(a1));
        const double hyp = w.apply(kHypFromBA1, {{"B", b}, {"A1", angle}}, b / sineOfDegrees(angle));
        v.angleA2 = w.apply(kA2FromA1, {{"A1", angle}}, complement(angle));
        v.hypotenuse = hyp;
        v.legC = w.apply(kCFromHypB, {{"A", hyp}, {"B", b}}, root(hyp * hyp - b * b));
    } else if (known(a) && known(a1)) {
        w.note("A and A1 are known");
        KOBRIX_TRY(const double angle, acute(a1));
        // This branch and the next are reached only when neither leg is known: the branches above
        // take a known leg together with any other known value.
        const double leg = w.apply(kBFromHypA1, {{"A", a}, {"A1", angle}}, a * sineOfDegrees(angle));
        v.angleA2 = w.apply(kA2FromA1, {{"A1", angle}}, complement(angle));
        v.legB = leg;
        v.legC = w.apply(kCFromHypB, {{"A", a}, {"B", leg}}, root(a * a - leg * leg));
    } else if (known(a) && known(a2)) {
        w.note("A and A2 are known");
        KOBRIX_TRY(const double angle, acute(a2));
        const double other = w.apply(kA1FromA2, {{"A2", angle}}, complement(angle));
        const double leg = w.apply(kBFromHypA1, {{"A", a}, {"A1", other}}, a * sineOfDegrees(other));
        v.angleA1 = other;
        v.legB = leg;
        v.legC = w.apply(kCFromHypB, {{"A", a}, {"B", leg}}, root(a * a - leg * leg));
    } else {
        // Not a failure: the values go back with none of them set, and the press ends without a
        // message.
        w.note("no two of the values are known (above 0), so nothing is worked out and nothing changes");
    }
    return v;
}

// A value that was not worked out stays unset and does not turn into an empty text, which would
// read as a field to be emptied. Only a set value can fail, when it cannot be shown.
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
// These constants depend on one another: the whole depth is addendum plus dedendum, the working
// depth is twice the addendum and the clearance is dedendum less addendum. The rule texts in
// kGearProportions repeat the same numbers and have to follow any change.
constexpr double kAddendum = 1;
constexpr double kDedendum = 1.157;
constexpr double kWorkingDepth = 2;
constexpr double kWholeDepth = 2.157;
constexpr double kClearance = 0.157;

constexpr Formula kGearOutside{"D", "(N + 2) / P"};
constexpr Formula kGearTeeth{"N", "P x D - 2"};
constexpr Formula kGearPitch{"P", "(N + 2) / D"};
// Each proportion over the diametral pitch, in the order they are worked out.
constexpr std::pair<std::string_view, Formula> kGearProportions[] = {
    {"CIRCULAR PITCH", {"CP", "3.14159 / P"}}, {"PITCH DIAMETER", {"PD", "N / P"}},
    {"TOOTH THICKNESS", {"T", "1.5708 / P"}},  {"ADDENDUM", {"ADD", "1 / P"}},
    {"DEDENDUM", {"DED", "1.157 / P"}},        {"WORKING DEPTH", {"WD", "2 / P"}},
    {"WHOLE DEPTH", {"WH", "2.157 / P"}},      {"CLEARANCE", {"CL", "0.157 / P"}},
};

// Works out the missing one of the three and then the tooth proportions. The parameters are
// copies, and the missing one is overwritten, so the code after the branches can use pitch and
// teeth whichever two were given.
Result<GearProportions> gearFrom(Working& w, Fixed pitch, Fixed teeth, Fixed outside) {
    GearProportions out;
    const Fixed zero;
    KOBRIX_TRY(const Fixed two, Fixed::fromInt(2));
    // The value worked out of the three, shown with the proportions once they are all there.
    std::string_view workedOut;
    // Points at the field of `out` that the branch has worked out. It is filled only after every
    // proportion has succeeded, so a failure on the way shows nothing.
    std::optional<std::string>* workedIn = nullptr;
    Fixed worked;
    // The outside diameter is the pitch diameter plus two addenda: (N + 2) / P.
    if (pitch > zero && teeth > zero) {
        // P and N come first, so with all three given the typed D is replaced. P 8 and N 32 give D
        // = 34 / 8 = 4.25.
        w.note("P and N are given, so D is worked out");
        KOBRIX_TRY(const Fixed teethPlusTwo, teeth + two);
        KOBRIX_TRY(outside,
                   w.applyKept(kGearOutside, {{"N", teeth}, {"P", pitch}}, teethPlusTwo.toDouble() / pitch.toDouble()));
        workedOut = "OUTSIDE DIAMETER";
        workedIn = &out.outsideDiameter;
        worked = outside;
    } else if (pitch > zero && outside > zero) {
        w.note("P and D are given, so N is worked out");
        // The product is stored (rounded) before the two addenda come off.
        KOBRIX_TRY(const Fixed product, pitch* outside);
        // The other way round, P 8 and D 4.25 give the product 34, and 34 - 2 = 32 teeth.
        KOBRIX_TRY(teeth, product - two);
        w.rule(kGearTeeth);
        w.equals(putInto(kGearTeeth.rule, {{"P", pitch}, {"D", outside}}));
        w.equals(product.text() + " - 2, the product kept to four decimals first");
        w.equals(teeth.text());
        workedOut = "NUMBER OF TEETH";
        workedIn = &out.teeth;
        worked = teeth;
    } else if (teeth > zero && outside > zero) {
        w.note("N and D are given, so P is worked out");
        // N 32 and D 4.25 give P = 34 / 4.25 = 8.
        KOBRIX_TRY(const Fixed teethPlusTwo, teeth + two);
        KOBRIX_TRY(pitch, w.applyKept(kGearPitch, {{"N", teeth}, {"D", outside}},
                                      teethPlusTwo.toDouble() / outside.toDouble()));
        workedOut = "DIAMETRIAL PITCH";
        workedIn = &out.diametralPitch;
        worked = pitch;
    } else {
        // Fewer than two usable values: the results on the screen belong to
        // other values, so the press says so rather than leave them standing.
        w.failed("fewer than two of P, N and D are above 0", kAnyTwo);
        return Failure{kAnyTwo};
    }
    // This array, shownIn and kGearProportions run in parallel and must keep the same order and
    // length. The teeth stand second because the pitch diameter is N / P. They are read here,
    // after the branches, so a worked-out number of teeth is used too.
    const double dividends[] = {kCircularPitch, teeth.toDouble(), kToothThickness, kAddendum,
                                kDedendum,      kWorkingDepth,    kWholeDepth,     kClearance};
    std::optional<std::string>* shownIn[] = {&out.circularPitch, &out.pitchDiameter, &out.toothThickness,
                                             &out.addendum,      &out.dedendum,      &out.workingDepth,
                                             &out.wholeDepth,    &out.clearance};
    Fixed values[std::size(dividends)];
    // All eight are worked out before any is shown. For P 8 and N 32 the circular pitch is 0.3927,
    // the pitch diameter 4 and the addendum 0.125.
    for (std::size_t i = 0; i < std::size(dividends); ++i) {
        const Formula& rule = kGearProportions[i].second;
        KOBRIX_TRY(values[i], w.applyKept(rule, {{"P", pitch}, {"N", teeth}}, dividends[i] / pitch.toDouble()));
    }
    w.note(
        "full-depth tooth proportions, each a constant over P: this program's own; 3.14159 is its pi and "
        "1.5708 its pi / 2");
    *workedIn = w.shows(workedOut, worked.text());
    // Nothing can fail from here on, so the proportions are shown as a complete set.
    for (std::size_t i = 0; i < std::size(dividends); ++i) {
        *shownIn[i] = w.shows(kGearProportions[i].first, values[i].text());
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- bolt circle

BoltCircleCalculation boltCircleCalculate(std::string_view holes, std::string_view circle, std::string_view hole,
                                          std::string_view firstAngle) {
    // Has two parts: the list of holes, then the wall thickness. `stop` ties them together: a
    // failed check skips the list, yet the hole diameter is still checked, so one press can draw
    // the messages of both parts.
    BoltCircleCalculation out;
    Working w;
    w.title("BOLT CIRCLE");
    bool stop = false;
    const double count = readNumber(holes);
    const double diameter = readNumber(circle);
    w.read("N", "NUMBER OF HOLES", holes, count);
    w.read("D", "CIRCLE DIAMETER", circle, diameter);
    // A field that is empty or holds text reads 0 and ends here. "0.0" draws this message alone,
    // as the test below compares the typed text.
    if (count == 0 || diameter == 0) {
        out.messages.push_back(kEachField);
        w.failed("N or D reads 0", kEachField);
        stop = true;
    }
    // Independent of the test above: a typed "0" draws both messages.
    if (holes == "0" || circle == "0") {
        out.messages.push_back(kValueNotZero);
        w.failed("NUMBER OF HOLES or CIRCLE DIAMETER is \"0\"", kValueNotZero);
        stop = true;
    }
    // Declared outside the block because the wall thickness needs it too. It is used there only
    // when `stop` is still false, and then the block has run and set it.
    Fixed step;
    if (!stop) {
        const double first = readNumber(firstAngle);
        w.read("FIRST", "the first hole's angle", firstAngle, first);
        const Result<Fixed> rounded = stepBetweenHoles(w, count);
        // No message has been collected when this is reached, since the block runs only with
        // `stop` false, so the failure can stand for the whole result.
        if (!rounded) return pressOf<BoltCircleCalculation>(rounded.failure(), std::move(w));
        step = *rounded;
        std::vector<HoleWorked> worked;
        const auto positions = holePositions(holes, step, diameter, first, &worked);
        if (!positions) {
            if (positions.failure() == Failure{kTooLarge}) w.note("more than 10000 holes are not listed");
            return pressOf<BoltCircleCalculation>(positions.failure(), std::move(w));
        }
        out.degreesBetweenHoles = w.shows("NUMBER OF DEGREES BETWEEN HOLES", step.text());
        w.note("the holes run clockwise from the top (+Y), from FIRST degrees, one step S apart; " +
               std::string(kPiTaken));
        std::int64_t k = 0;
        for (const HolePosition& p : *positions) {
            out.holeLines.push_back("HOLE #" + std::to_string(++k) + "   X =  " + p.x.text() +
                                    "   Y   =   " + p.y.text());
        }
        // Told after the list is complete, because each worked hole quotes its own line from it.
        // With two holes or fewer, every hole is told.
        for (const HoleWorked& h : worked) {
            tellHole(w, h, step, diameter, first);
            w.entry(h.k - 1, "the list shows ", out.holeLines[static_cast<std::size_t>(h.k - 1)]);
        }
        w.note("the list holds all " + std::to_string(out.holeLines.size()) +
               (out.holeLines.size() == 1 ? " hole" : " holes") + ", each worked out the same way");
    }
    // Runs whatever happened above; the list is filled by then.
    const double holeSize = readNumber(hole);
    if (holeSize == 0) {
        out.messages.push_back(kHoleSize);
        w.failed("HOLE DIAMETER reads 0, so no wall thickness can be worked out", kHoleSize);
        // The degrees are set only when a new list was made. The wall thickness on the screen
        // would then belong to an earlier list, so it is emptied; without a new list it is left as
        // it is.
        if (out.degreesBetweenHoles) {
            out.wallThickness = "";
            w.emptied("WALL THICKNESS");
        }
        stop = true;
    }
    if (!stop) {
        w.read("d", "HOLE DIAMETER", hole, holeSize);
        const Result<Fixed> wall = wallThickness(w, step, diameter, holeSize);
        // The result is built from the failure alone, so the list of holes made above is not
        // handed back in this case.
        if (!wall) return pressOf<BoltCircleCalculation>(wall.failure(), std::move(w));
        w.note(
            "the wall is the chord between neighbouring centres less one hole; the chord is worked from the arc "
            "height over half the kept step");
        out.wallThickness = w.shows("WALL THICKNESS", wall->text());
    }
    return finished(std::move(out), std::move(w));
}

// Works out the lines for the printer with the same step and positions as CALCULATE. The fields
// are checked one after the other and the first bad one ends it, so there is one message at most
// from these checks.
BoltCirclePrintout boltCirclePrint(std::string_view holes, std::string_view circle, std::string_view firstAngle) {
    Working w;
    w.title("BOLT CIRCLE PRINTED");
    // The lambda gives the early returns a place to go: a failure inside ends only the lambda, and
    // the Working with the steps told so far still reaches pressOf.
    Result<BoltCirclePrintout> printed = [&]() -> Result<BoltCirclePrintout> {
        KOBRIX_TRY(const double count, printedValue(holes));
        w.read("N", "NUMBER OF HOLES", holes, count);
        KOBRIX_TRY(const double diameter, printedValue(circle));
        w.read("D", "CIRCLE DIAMETER", circle, diameter);
        KOBRIX_TRY(const Fixed step, stepBetweenHoles(w, count));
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
        // The last line quotes the two fields as typed, not as read. Six holes make 2 x 6 + 1 = 13
        // lines.
        out.lines.push_back("THESE ARE THE CO-ORDINATES FOR A  " + std::string(holes) +
                            " HOLE PATTERN WITH A DIAMETER OF  " + std::string(circle));
        w.note(
            "the holes are worked out as CALCULATE works them and go to the printer, two lines a hole, then a "
            "line that names the pattern: " +
            std::to_string(out.lines.size()) + " lines");
        w.note("NUMBER OF DEGREES BETWEEN HOLES is given " + step.text() + " once the printer has taken the job");
        return out;
    }();
    return pressOf(std::move(printed), std::move(w));
}

// --------------------------------------------------------------- dividing head

namespace {

// Shared by the CALCULATE press and the scroll bar. The divisions are tested first, so a missing
// number of divisions is reported ahead of a bad number of turns or plate.
Result<DividingHeadIndexing> indexing(Working& w, std::string_view turns, std::string_view divisions,
                                      std::string_view plate) {
    if (readNumber(divisions) == 0) {
        w.failed("NUMBER OF DIVISIONS TO BE CUT reads 0", kDivisions);
        return Failure{kDivisions};
    }
    KOBRIX_TRY(const Indexing indexing, indexHead(w, turns, divisions, plate));
    DividingHeadIndexing out;
    // Both texts are made after indexHead has succeeded, so a failure never leaves the turns
    // without the holes.
    out.crankTurns = w.shows("TURNS OF CRANK", std::to_string(indexing.turns));
    out.holesToAdvance = w.shows("HOLES", showNumber(indexing.holes));
    return out;
}

}  // namespace

// Takes the plate's holes from the typed field; the scroll bar has a function of its own below.
DividingHeadIndexing dividingHeadIndex(std::string_view turns, std::string_view divisions, std::string_view plate) {
    Working w;
    w.title("DIVIDING HEAD");
    return pressOf(indexing(w, turns, divisions, plate), std::move(w));
}

DividingHeadIndexing dividingHeadScroll(std::string_view turns, std::string_view divisions, int plateScroll) {
    const std::string plate = std::to_string(plateScroll);
    Working w;
    w.title("DIVIDING HEAD, PLATE FROM THE SCROLL BAR");
    // The plate's field is written before the calculation, whatever it comes to.
    const std::string plateShown = w.shows("NUMBER OF HOLES REQUIRED IN PLATE", plate);
    // The Working is not handed over here, because it is still needed for the stop note and for
    // finished below.
    DividingHeadIndexing out = pressOf(indexing(w, turns, divisions, plate));
    // Set after the calculation because pressOf makes a new result. In this way the plate's field
    // follows the scroll bar even when the turns or divisions give a message.
    out.plateHoles = plateShown;
    if (!out.messages.empty()) w.stopped(out.messages.front());
    return finished(std::move(out), std::move(w));
}

// ----------------------------------------------------------------- sine plate

namespace {
// The two factors appear here as text and again as numbers in sinePlateCalculate; they have to
// agree.
constexpr Formula kSineAngle{"ANGLE", "DEG + MIN x 0.0166667 + SEC x 0.000277778"};
constexpr Formula kBlockHeight{"HEIGHT", "sin(ANGLE x pi / 180) x L"};
}  // namespace

// 30 degrees and 30 minutes come to 30 + 30 x 0.0166667 = 30.500001, kept as 30.5. On a plate of 5
// the blocks are sin(30.5) x 5 = 2.5377 high. The fields are read leniently, so an empty one
// counts as 0 and draws no message.
SinePlateSetting sinePlateCalculate(std::string_view degrees, std::string_view minutes, std::string_view seconds,
                                    std::string_view plateSize) {
    Working w;
    w.title("SINE PLATE");
    Result<SinePlateSetting> setting = [&]() -> Result<SinePlateSetting> {
        const double deg = readNumber(degrees);
        const double min = readNumber(minutes);
        const double sec = readNumber(seconds);
        w.read("DEG", "DEGREES", degrees, deg);
        w.read("MIN", "MINUTES", minutes, min);
        w.read("SEC", "SECONDS", seconds, sec);
        // 1/60 and 1/3600 cut to six figures, as the plate's tables give them;
        // the rounding to four decimals below absorbs the difference.
        KOBRIX_TRY(const Fixed angle, w.applyKept(kSineAngle, {{"DEG", deg}, {"MIN", min}, {"SEC", sec}},
                                                  deg + min * 0.0166667 + sec * 0.000277778));
        w.note("1 / 60 and 1 / 3600 are taken to six figures: this program's own values");
        // The gauge blocks lift one roll by the plate length times the sine of
        // the angle, taken as rounded and shown.
        const double length = readNumber(plateSize);
        w.read("L", "ENTER SIZE OF SINE PLATE IN INCHES", plateSize, length);
        // Uses the kept angle and not the full sum, so that the height can be checked against the
        // decimal degrees on the screen.
        KOBRIX_TRY(const Fixed height, w.applyKept(kBlockHeight, {{"ANGLE", angle}, {"pi", kPi}, {"L", length}},
                                                   sineOfDegrees(angle.toDouble()) * length));
        w.note(kPiTaken);
        SinePlateSetting out;
        out.decimalDegrees = w.shows("DECIMAL DEGREES", angle.text());
        out.blockHeight = w.shows("HEIGHT OF JO BLOCK", height.text());
        return out;
    }();
    return pressOf(std::move(setting), std::move(w));
}

// --------------------------------------------------------------------- taper

TaperCalculation taperCalculate(std::string_view largeEnd, std::string_view smallEnd, std::string_view length) {
    // Checks the texts first and the values they read as second, and works out the taper only when
    // both rounds pass. The messages of the first round add up: with all three fields empty, both
    // "each field" and "both ends are equal" are drawn.
    TaperCalculation out;
    Working w;
    w.title("TAPER");
    bool stop = false;
    // The checks do not stop one another: each failing one adds its message.
    if (isEmpty(largeEnd) || isEmpty(smallEnd) || isEmpty(length)) {
        out.messages.push_back(kEachField);
        w.failed("LARGE END, SMALL END or LENGTH is empty", kEachField);
        stop = true;
    }
    if (length == "0") {
        out.messages.push_back(kLengthNotZero);
        w.failed("LENGTH is \"0\"", kLengthNotZero);
        stop = true;
    }
    if (readNumber(largeEnd) < readNumber(smallEnd)) {
        out.messages.push_back(kLargeEnd);
        w.failed("the large end " + Working::number(readNumber(largeEnd)) + " is smaller than the small end " +
                     Working::number(readNumber(smallEnd)),
                 kLargeEnd);
        stop = true;
    }
    if (largeEnd == smallEnd) {
        out.messages.push_back(kEndsEqual);
        w.failed("LARGE END and SMALL END are typed alike", kEndsEqual);
        stop = true;
    }
    // Written into the small-end field even after a failed check.
    std::string small(smallEnd);
    if (readNumber(smallEnd) == 0) {
        w.note("a small end of 0 would leave the cone no apex; " + showNumber(kPointedEnd) +
               " stands in for it (this program's own stand-in)");
        out.smallEnd = w.shows("SMALL END", showNumber(kPointedEnd));
        small = *out.smallEnd;
    }
    if (stop) return finished(std::move(out), std::move(w));
    // What the checks on the texts let through: a length such as 0.0 or text
    // leaves nothing to divide by, and ends typed differently but equal in
    // value (1 and 1.0, or 0 and 0.0 before the stand-in) leave no taper.
    // The small end's stand-in stays written when one of them fails.
    if (readNumber(length) == 0) {
        out.messages.push_back(kLengthNotZero);
        w.failed("LENGTH reads 0", kLengthNotZero);
    } else if (readNumber(largeEnd) == readNumber(smallEnd)) {
        out.messages.push_back(kEndsEqual);
        w.failed("LARGE END and SMALL END read the same value", kEndsEqual);
    }
    // The second round keeps its own count through the messages: the first round left none, or the
    // function would have returned by now.
    if (!out.messages.empty()) return finished(std::move(out), std::move(w));
    w.read("LARGE", "LARGE END", largeEnd, readNumber(largeEnd));
    w.read("SMALL", "SMALL END", small, readNumber(small));
    w.read("L", "LENGTH", length, readNumber(length));
    const Result<TaperResults> taper = taperFrom(w, readNumber(largeEnd), readNumber(small), readNumber(length));
    if (!taper) {
        out.messages.push_back(taper.failure().message);
        w.stopped(taper.failure().message);
        return finished(std::move(out), std::move(w));
    }
    w.rule(kIncluded);
    w.equals(putInto(kIncluded.rule, {{"ANGLE", taper->angle}}));
    // Twice the angle the search found, so its last step is doubled too: 2.386 gives 4.772.
    w.equals(Working::number(taper->angle * 2));
    w.note("no value is rounded; the degrees, minutes and seconds are emptied until CONVERT TO DEGREES");
    out.taperPerFoot = w.shows("TAPER PER FOOT", showNumber(taper->taperPerFoot));
    out.centrelineAngle = w.shows("DECIMAL ANGLE WITH CENTERLINE", showNumber(taper->angle));
    out.includedAngle = w.shows("DECIMAL INCLUDED ANGLE", showNumber(taper->angle * 2));
    out.centrelineSine = w.shows("SINE OF ANGLE WITH CENTERLINE", showNumber(taper->sine));
    // Set to an empty text, not left unset: the degrees, minutes and seconds on the screen would
    // belong to the earlier taper and have to be cleared.
    out.centrelineDegrees = out.centrelineMinutes = out.centrelineSeconds = "";
    out.includedDegrees = out.includedMinutes = out.includedSeconds = "";
    for (const char* part : {"DEGREES", "MINUTES", "SECONDS"}) {
        w.emptied(std::string(part) + " of the angle with the centerline");
        w.emptied(std::string(part) + " of the included angle");
    }
    return finished(std::move(out), std::move(w));
}

// Works from the texts of the two decimal fields, not from a stored taper, so taperCalculate has
// to have filled them first. An empty centerline angle is taken to mean that it has not.
TaperAngles taperToDegrees(std::string_view centrelineAngle, std::string_view includedAngle) {
    Working w;
    w.title("TAPER ANGLES IN DEGREES, MINUTES AND SECONDS");
    Result<TaperAngles> angles = [&]() -> Result<TaperAngles> {
        if (isEmpty(centrelineAngle)) {
            w.failed("DECIMAL ANGLE WITH CENTERLINE is empty: no taper is worked out yet", kCalculateFirst);
            return Failure{kCalculateFirst};
        }
        w.read("ANGLE", "DECIMAL ANGLE WITH CENTERLINE", centrelineAngle, readNumber(centrelineAngle));
        // Each angle is split and rounded by itself, so the included one need not be exactly twice
        // the other: 2.386 gives 2 23 10, while 4.772 gives 4 46 19. Both splits must succeed
        // before any part is shown.
        KOBRIX_TRY(DegreesMinutesSecondsTexts centreline, splitDegrees(readNumber(centrelineAngle), w));
        w.read("INCLUDED", "DECIMAL INCLUDED ANGLE", includedAngle, readNumber(includedAngle));
        KOBRIX_TRY(DegreesMinutesSecondsTexts included, splitDegrees(readNumber(includedAngle), w));
        TaperAngles out;
        out.centrelineDegrees = w.shows("DEGREES of the angle with the centerline", std::move(centreline.degrees));
        out.centrelineMinutes = w.shows("MINUTES of the angle with the centerline", std::move(centreline.minutes));
        out.centrelineSeconds = w.shows("SECONDS of the angle with the centerline", std::move(centreline.seconds));
        out.includedDegrees = w.shows("DEGREES of the included angle", std::move(included.degrees));
        out.includedMinutes = w.shows("MINUTES of the included angle", std::move(included.minutes));
        out.includedSeconds = w.shows("SECONDS of the included angle", std::move(included.seconds));
        return out;
    }();
    return pressOf(std::move(angles), std::move(w));
}

// ------------------------------------------------------------------ triangle

TriangleSolution triangleCalculate(std::string_view legC, std::string_view legB, std::string_view hypotenuse,
                                   std::string_view angleA1, std::string_view angleA2) {
    // Rules out what cannot be a triangle, answers the case of angles alone and leaves the rest to
    // solve. The typed fields are not changed here: the result holds texts only for the values
    // that were worked out.
    TriangleSolution out;
    Working w;
    w.title("RIGHT TRIANGLE");
    const double c = readNumber(legC);
    const double b = readNumber(legB);
    const double a = readNumber(hypotenuse);
    const double a1 = readNumber(angleA1);
    const double a2 = readNumber(angleA2);
    w.read("C", "C", legC, c);
    w.read("B", "B", legB, b);
    w.read("A", "A", hypotenuse, a);
    w.read("A1", "A1", angleA1, a1);
    w.read("A2", "A2", angleA2, a2);
    // A hypotenuse of 0 is one that was not given, so it is not compared with the legs. One
    // shorter than both legs draws the message twice.
    bool stop = false;
    // One message per leg the hypotenuse falls short of.
    if (a < b && a != 0) {
        out.messages.push_back(kHypotenuseShort);
        w.failed(
            "the hypotenuse " + Working::number(a) + " is shorter than side B " + Working::number(b) + ": no triangle",
            kHypotenuseShort);
        stop = true;
    }
    if (a < c && a != 0) {
        out.messages.push_back(kHypotenuseShort);
        w.failed(
            "the hypotenuse " + Working::number(a) + " is shorter than side C " + Working::number(c) + ": no triangle",
            kHypotenuseShort);
        stop = true;
    }
    if (stop) return finished(std::move(out), std::move(w));
    // Last in the order: every pair with a known side is taken by a rule of
    // the solver first, so two angles reach here only with no side at all.
    const bool anySide = known(c) || known(b) || known(a);
    if (!anySide && known(a1) && known(a2)) {
        w.note("two angles and no side: the angles fix the shape but not the size");
        // The message goes into the three side fields themselves, and the list of messages stays
        // empty.
        out.legC = w.shows("C", std::string(kNeedOneSide));
        out.legB = w.shows("B", std::string(kNeedOneSide));
        out.hypotenuse = w.shows("A", std::string(kNeedOneSide));
        return finished(std::move(out), std::move(w));
    }
    w.note("a value counts as known when it is above 0; the first rule whose two values are known is used");
    Result<TriangleSolution> solved = [&]() -> Result<TriangleSolution> {
        const Result<TriangleValues> values = solve(w, c, b, a, a1, a2);
        // Adds the reason to the working; the failure itself is passed on unchanged just below.
        if (!values && values.failure() == Failure{kAngleTooLarge}) {
            w.note("the known angle is 90 or more, and a right triangle's other angles are below 90");
        }
        if (!values) return values.failure();
        w.note("no value is rounded; sin(x) is sin(x x pi / 180), " + std::string(kPiTaken));
        TriangleSolution texts;
        // All five are turned into text before the first is shown, so that a value that cannot be
        // shown stops the press with nothing half told.
        KOBRIX_TRY(texts.legC, shownIfSet(values->legC));
        KOBRIX_TRY(texts.legB, shownIfSet(values->legB));
        KOBRIX_TRY(texts.hypotenuse, shownIfSet(values->hypotenuse));
        KOBRIX_TRY(texts.angleA1, shownIfSet(values->angleA1));
        KOBRIX_TRY(texts.angleA2, shownIfSet(values->angleA2));
        const std::pair<std::string_view, std::optional<std::string>*> shownAs[] = {{"C", &texts.legC},
                                                                                    {"B", &texts.legB},
                                                                                    {"A", &texts.hypotenuse},
                                                                                    {"A1", &texts.angleA1},
                                                                                    {"A2", &texts.angleA2}};
        for (const auto& [caption, text] : shownAs) {
            // The values the rule started from are unset and skipped, so they are not told as
            // results.
            if (*text) **text = w.shows(caption, std::move(**text));
        }
        return texts;
    }();
    return pressOf(std::move(solved), std::move(w));
}

// ---------------------------------------------------------------------- gear

GearProportions gearCalculate(std::string_view pitch, std::string_view teeth, std::string_view outsideDiameter) {
    // Rounding the fields before they are compared with 0 matters for tiny values: a pitch of
    // 0.00004 is kept as 0 and then counts as not given.
    Working w;
    w.title("SPUR GEAR");
    Result<GearProportions> gear = [&]() -> Result<GearProportions> {
        // The typed values are stored to four decimals at once and used so.
        w.read("P", "DIAMETRIAL PITCH", pitch, readNumber(pitch));
        KOBRIX_TRY(const Fixed p, w.kept(readNumber(pitch)));
        w.read("N", "NUMBER OF TEETH", teeth, readNumber(teeth));
        KOBRIX_TRY(const Fixed n, w.kept(readNumber(teeth)));
        w.read("D", "OUTSIDE DIAMETER", outsideDiameter, readNumber(outsideDiameter));
        KOBRIX_TRY(const Fixed d, w.kept(readNumber(outsideDiameter)));
        return gearFrom(w, p, n, d);
    }();
    return pressOf(std::move(gear), std::move(w));
}

// ---- What each screen computes, before any press ----

Working boltCircleFormulas() {
    // Reads no field and works out nothing. The rules are the constants that a press uses, listed
    // in the order they are worked out, so the two texts agree.
    Working w;
    w.title("BOLT CIRCLE");
    w.note(
        "Type the number of holes, the circle diameter and the hole diameter (and the first hole's angle if it "
        "is not 0) and press CALCULATE; PRINT prints the holes.");
    w.symbols({{"N", "number of holes"},
               {"D", "circle diameter"},
               {"d", "hole diameter"},
               {"FIRST", "the first hole's angle, degrees"},
               {"S", "degrees between holes"},
               {"k", "the hole's number, 1 to N"}});
    for (const Formula& f : {kStep, kHoleAngle, kHoleX, kHoleY, kHalfStep, kArcHeight, kChord, kWall}) w.rule(f);
    w.note(kPiTaken);
    w.note("S, X, Y and the wall are kept to four decimals; each hole's angle adds the kept S once more");
    // The 10000 in this text is typed by hand, as it is in the note of boltCircleCalculate; both
    // have to follow kMostHoles.
    w.note(
        "NUMBER OF HOLES and CIRCLE DIAMETER are read leniently and must not read 0; the number of holes is "
        "then taken whole for the list (\"6.5\" lists six), at most 10000");
    w.note("HOLE DIAMETER reading 0 leaves no wall thickness; the holes are listed all the same");
    w.note(kLenientReading);
    return w;
}

// The symbols name every letter that the three rules use, so a new name in a rule needs an entry
// here.
Working dividingHeadFormulas() {
    Working w;
    w.title("DIVIDING HEAD");
    w.note(
        "Type the crank turns per turn of the head and the divisions, then press CALCULATE or move the scroll "
        "bar through the plates.");
    w.symbols({{"T", "crank turns for one turn of the head"},
               {"N", "divisions to be cut"},
               {"H", "holes in the plate's circle"},
               {"REST", "the turns left over"}});
    for (const Formula& f : {kCrankTurns, kLeftOver, kHolesToAdvance}) w.rule(f);
    w.note(
        "\\ is whole division and Mod its remainder, of T and N rounded to whole numbers; REST is spread over "
        "N as typed");
    w.note("every field must be wholly a number; NUMBER OF DIVISIONS reading 0, or rounding to 0, is not given");
    return w;
}

Working sinePlateFormulas() {
    Working w;
    w.title("SINE PLATE");
    w.note("Set the angle with the three scroll bars, type the plate's size and press CALCULATE.");
    w.symbols({{"DEG", "degrees"},
               {"MIN", "minutes"},
               {"SEC", "seconds"},
               {"L", "size of the sine plate"},
               {"HEIGHT", "height of the gauge blocks"}});
    // The second rule takes the ANGLE that the first one gives, so their order matters to the
    // reader.
    for (const Formula& f : {kSineAngle, kBlockHeight}) w.rule(f);
    w.note("ANGLE and HEIGHT are kept to four decimals; HEIGHT is worked from the kept ANGLE; " +
           std::string(kPiTaken));
    w.note(kLenientReading);
    return w;
}

Working taperFormulas() {
    Working w;
    w.title("TAPER");
    w.note(
        "Type the large end, the small end and the length and press CALCULATE; CONVERT TO DEGREES splits the "
        "angles.");
    w.symbols({{"LARGE", "diameter at the large end"},
               {"SMALL", "diameter at the small end"},
               {"L", "length"},
               {"TPF", "taper per foot"},
               {"R", "radius at the small end"},
               {"APEX", "length from the small end to the cone's point"},
               {"SLANT", "slant length to the point"}});
    for (const Formula& f : {kTaperPerFoot, kSmallRadius, kToApex, kSlant, kTaperSine, kIncluded}) w.rule(f);
    // Tells the step from SINE to ANGLE in words, since it is a search and not a rule. "Reaches"
    // is meant exactly: a sine equal to the ratio ends this search.
    w.note("ANGLE, the angle with the centerline, is stepped up from 0 by 0.001 until its sine reaches SINE; " +
           std::string(kPiTaken));
    // The 1E-13 is written out here and has to follow kPointedEnd.
    w.note(
        "a small end of 0 is taken as 1E-13 (this program's own stand-in); every field must be given, LENGTH may "
        "not be 0 and the large end must be the larger");
    w.note(kLenientReading);
    return w;
}

Working triangleFormulas() {
    Working w;
    w.title("RIGHT TRIANGLES");
    w.note("Type any two known values, one of them a side, and press CALCULATE; the others are filled in.");
    w.symbols({{"C", "side C"},
               {"B", "side B"},
               {"A", "the hypotenuse"},
               {"A1", "angle A1, opposite side B"},
               {"A2", "angle A2, opposite side C"}});
    // Lists the rules by kind, not by the order in which solve tries its pairs; a single press
    // uses two or three of them.
    for (const Formula& f : {kHypFromLegs, kSearchA2, kA1FromA2, kA2FromA1, kHypFromCA2, kHypFromBA1, kBFromHypC,
                             kCFromHypB, kBFromHypA1}) {
        w.rule(f);
    }
    w.note("sin(x) is sin(x x pi / 180), " + std::string(kPiTaken) +
           "; an angle from a sine is stepped up from 0 by 0.001 until its sine passes the ratio");
    // The same limits that known, acute and triangleCalculate apply, put into words.
    w.note(
        "a value above 0 counts as known; an angle must be below 90; the hypotenuse may not be shorter than a "
        "side");
    w.note(kLenientReading);
    return w;
}

Working gearFormulas() {
    Working w;
    w.title("SPUR GEARS");
    w.note(
        "Type any two of the diametral pitch, the number of teeth and the outside diameter and press "
        "CALCULATE.");
    w.symbols({{"P", "diametral pitch"}, {"N", "number of teeth"}, {"D", "outside diameter"}});
    for (const Formula& f : {kGearOutside, kGearTeeth, kGearPitch}) w.rule(f);
    // Taken from the table that gearFrom loops over, so a proportion added there appears here by
    // itself. The caption is not needed: the rule carries its own short name.
    for (const auto& [caption, rule] : kGearProportions) w.rule(rule);
    w.note("full-depth tooth proportions, each a constant over P: this program's own; " + std::string(kPiTaken));
    w.note("the typed values and every result are kept to four decimals; a value above 0 counts as given");
    w.note(kLenientReading);
    return w;
}

}  // namespace kobrix
