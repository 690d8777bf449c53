#pragma once

// The machining-geometry calculators: bolt circle, dividing head, sine plate,
// taper per foot, right triangle and spur gear. One function per press (or
// per plate tried); each takes the values as typed and returns what the press
// shows (calc/press.h). When a step fails the result holds that one message
// and nothing to show, except where a value is shown before a later check
// (noted below).
//
// Inputs, by function:
//   boltCircleCalculate(holes, circle, hole, firstAngle): the number of holes,
//     the circle diameter, the hole diameter and the first hole's angle.
//   boltCirclePrint(holes, circle, firstAngle): the same but the hole
//     diameter; the caller checks for a printer and sends the lines.
//   dividingHeadIndex(turns, divisions, plate): the crank turns per spindle
//     revolution, the divisions to cut and the plate's hole count.
//   dividingHeadScroll(turns, divisions, plateScroll): the same two and a
//     plate's hole count as a whole number, which is shown as the plate's.
//   sinePlateCalculate(degrees, minutes, seconds, plateSize): the angle as
//     whole degrees, minutes and seconds, and the plate's size.
//   taperCalculate(largeEnd, smallEnd, length): the diameters of the large
//     and the small end and the length between them.
//   taperToDegrees(centrelineAngle, includedAngle): the two decimal angles
//     as taperCalculate gave them.
//   triangleCalculate(legC, legB, hypotenuse, angleA1, angleA2): the sides
//     and angles known; A1 lies opposite leg B, A2 opposite leg C.
//   gearCalculate(pitch, teeth, outsideDiameter): the diametral pitch, the
//     number of teeth and the outside diameter.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/press.h"

namespace kobrix {

struct BoltCircleCalculation : PressResult {
    std::optional<std::string> degreesBetweenHoles;
    // Replace what the list holds whenever the step is set. Written even
    // when the hole-size check then fails, since the list is filled before
    // that check.
    std::vector<std::string> holeLines;
    // Empty when the hole-size check fails after the holes were listed: the
    // wall of an earlier pattern does not stay beside the new holes.
    std::optional<std::string> wallThickness;
};

BoltCircleCalculation boltCircleCalculate(std::string_view holes, std::string_view circle, std::string_view hole,
                                          std::string_view firstAngle);

struct BoltCirclePrintout : PressResult {
    std::optional<std::string> degreesBetweenHoles;
    std::vector<std::string> lines;  // one printer call each, in order
};

BoltCirclePrintout boltCirclePrint(std::string_view holes, std::string_view circle, std::string_view firstAngle);

struct DividingHeadIndexing : PressResult {
    // Set only by dividingHeadScroll, and then even when the divisions
    // check fails: the plate's hole count is shown before the calculation.
    std::optional<std::string> plateHoles;
    std::optional<std::string> crankTurns;
    std::optional<std::string> holesToAdvance;
};

DividingHeadIndexing dividingHeadIndex(std::string_view turns, std::string_view divisions, std::string_view plate);
DividingHeadIndexing dividingHeadScroll(std::string_view turns, std::string_view divisions, int plateScroll);

struct SinePlateSetting : PressResult {
    std::optional<std::string> decimalDegrees;
    std::optional<std::string> blockHeight;
};

SinePlateSetting sinePlateCalculate(std::string_view degrees, std::string_view minutes, std::string_view seconds,
                                    std::string_view plateSize);

// The two taper angles as degrees, minutes and seconds.
struct TaperAngleSplit {
    std::optional<std::string> centrelineDegrees;
    std::optional<std::string> centrelineMinutes;
    std::optional<std::string> centrelineSeconds;
    std::optional<std::string> includedDegrees;
    std::optional<std::string> includedMinutes;
    std::optional<std::string> includedSeconds;
};

// The split is set to "" with the results: the degrees, minutes and seconds
// shown until then belong to the previous taper.
struct TaperCalculation : PressResult, TaperAngleSplit {
    // The stand-in for a zero small end; written whether or not a check failed.
    std::optional<std::string> smallEnd;
    std::optional<std::string> taperPerFoot;
    std::optional<std::string> centrelineAngle;
    std::optional<std::string> includedAngle;
    std::optional<std::string> centrelineSine;
};

TaperCalculation taperCalculate(std::string_view largeEnd, std::string_view smallEnd, std::string_view length);

struct TaperAngles : PressResult, TaperAngleSplit {};

TaperAngles taperToDegrees(std::string_view centrelineAngle, std::string_view includedAngle);

struct TriangleSolution : PressResult {
    std::optional<std::string> legC;
    std::optional<std::string> legB;
    std::optional<std::string> hypotenuse;
    std::optional<std::string> angleA1;
    std::optional<std::string> angleA2;
};

TriangleSolution triangleCalculate(std::string_view legC, std::string_view legB, std::string_view hypotenuse,
                                   std::string_view angleA1, std::string_view angleA2);

struct GearProportions : PressResult {
    // Exactly one of these three is computed, the other two are left as typed.
    std::optional<std::string> diametralPitch;
    std::optional<std::string> teeth;
    std::optional<std::string> outsideDiameter;
    std::optional<std::string> circularPitch;
    std::optional<std::string> pitchDiameter;
    std::optional<std::string> toothThickness;
    std::optional<std::string> addendum;
    std::optional<std::string> dedendum;
    std::optional<std::string> workingDepth;
    std::optional<std::string> wholeDepth;
    std::optional<std::string> clearance;
};

GearProportions gearCalculate(std::string_view pitch, std::string_view teeth, std::string_view outsideDiameter);

}  // namespace kobrix
