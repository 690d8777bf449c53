#pragma once

// The machining-geometry calculators: bolt circle, dividing head, sine plate,
// taper per foot, right triangle and spur gear. One function per button press
// (or scroll-bar change); each takes the texts its screen reads and returns what
// the press shows (calc/press.h). When a step fails the result holds that one
// message and nothing to write, except where the screen writes before a later
// check (noted below).
//
// Inputs, by function:
//   boltCircleCalculate(holes, circle, hole, firstAngle): the fields for the
//     number of holes, circle diameter, hole diameter and first-hole angle.
//   boltCirclePrint(holes, circle, firstAngle): the same fields; the screen
//     itself checks for a printer and sends the lines.
//   dividingHeadIndex(turns, divisions, plate): the fields for the crank turns
//     per spindle revolution, the divisions to cut and the plate's hole count.
//   dividingHeadScroll(turns, divisions, plateScroll): the same fields and the
//     new value of the plate scroll bar, which is written into the plate field.
//   sinePlateCalculate(degrees, minutes, seconds, plateSize): the captions
//     under the three scroll bars and the plate-size field. (Moving a scroll
//     bar only writes its value as a whole number into its caption.)
//   taperCalculate(largeEnd, smallEnd, length): the three entry fields.
//   taperToDegrees(centrelineAngle, includedAngle): the captions of the two
//     decimal angle results.
//   triangleCalculate(legC, legB, hypotenuse, angleA1, angleA2): the five
//     entry fields; A1 lies opposite leg B, A2 opposite leg C.
//   gearCalculate(pitch, teeth, outsideDiameter): the three entry fields.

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
    // Set only by a scroll-bar change, and then written even when the
    // divisions check fails: the plate field is set before the calculation.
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
// on the screen belong to the previous taper.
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
