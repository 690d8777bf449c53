#pragma once

// The thread calculators: the six thread forms, the pipe thread table,
// the metric tap drill and millimetre converter, and the three-wire check.
//
// Every press function takes the values as typed (so that the emptiness test
// and the exact-"0" test see them unchanged) and returns what the press
// shows (calc/press.h), the results as ready display texts. When `messages`
// is not empty the press stopped and no result text is there, so nothing new
// is shown: a failed outside diameter leaves no new pitch beside the hole
// size of an earlier press.
//
// Inputs:
//   acmeThread, buttressThread, squareThread, standardThread, sharpVThread,
//   wormThread(threadsPerInch, outsideDiameter)
//       the threads per inch and the outside diameter, in inches.
//   pipeThreadSize(row)
//       the table row of the nominal size chosen (kPipeThreadTable, in the
//       order of the sizes; each row carries the size as it is written).
//   metricTapDrill(diameter, pitch)
//       the thread diameter and the thread pitch, in millimetres.
//   millimetreConverter(scrollValue)
//       a length in hundredths of a millimetre.
//   threeWireCheck(threadsPerInch, outsideDiameter)
//       the threads per inch and the outside diameter.
//   threeWireWithOwnWire(threadsPerInch, outsideDiameter, ownWire)
//       the same two and the size of the user's own wire.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/press.h"

namespace kobrix {

inline constexpr std::string_view kThreadsPerInchMessage = "TOU MUST ENTER A VALID VALUE IN THREADS PER INCH!";
inline constexpr std::string_view kOutsideDiameterMessage = "YOU MUST ENTER A VALID VALUE IN OUTSIDE DIAMETER!";
inline constexpr std::string_view kThreadEmptyFieldMessage = "YOU MUST ENTER A VALUE IN EACH FIELD";
inline constexpr std::string_view kWormZeroMessage = "VALUE CAN NOT BE 0";
inline constexpr std::string_view kThreeWireZeroMessage = "YOU MUST ENTER A NUMBER OTHER THAN 0 IN EACH FIELD";

// ---- Thread forms (four-decimal results, except the worm's doubles) ----

struct AcmeThread : PressResult {
    std::optional<std::string> pitch;      // P
    std::optional<std::string> depth;      // D
    std::optional<std::string> rootFlat;   // W
    std::optional<std::string> crestFlat;  // F
    std::optional<std::string> holeSize;
};

struct ButtressThread : PressResult {
    std::optional<std::string> pitch;  // P
    std::optional<std::string> depth;  // D
    std::optional<std::string> flat;   // F, crest and root alike
    std::optional<std::string> holeSize;
};

struct SquareThread : PressResult {
    std::optional<std::string> pitch;        // P
    std::optional<std::string> grooveWidth;  // W
    std::optional<std::string> height;       // H
    std::optional<std::string> holeSize;
};

struct StandardThread : PressResult {
    std::optional<std::string> pitch;  // P
    std::optional<std::string> depth;  // D
    std::optional<std::string> flat;   // F, crest and root alike
    std::optional<std::string> holeSize;
};

struct SharpVThread : PressResult {
    std::optional<std::string> pitch;  // P
    std::optional<std::string> depth;  // D
    std::optional<std::string> holeSize;
};

struct WormThread : PressResult {
    std::optional<std::string> pitch;            // P
    std::optional<std::string> wholeDepth;       // D
    std::optional<std::string> pitchLineGroove;  // W
    std::optional<std::string> addendum;         // A
    std::optional<std::string> rootGroove;       // B
};

AcmeThread acmeThread(std::string_view threadsPerInch, std::string_view outsideDiameter);
ButtressThread buttressThread(std::string_view threadsPerInch, std::string_view outsideDiameter);
SquareThread squareThread(std::string_view threadsPerInch, std::string_view outsideDiameter);
StandardThread standardThread(std::string_view threadsPerInch, std::string_view outsideDiameter);
SharpVThread sharpVThread(std::string_view threadsPerInch, std::string_view outsideDiameter);
WormThread wormThread(std::string_view threadsPerInch, std::string_view outsideDiameter);

// ---- Pipe thread table (American standard taper pipe thread) ----

struct PipeThreadRow {
    std::string_view size;          // the nominal size, as its button reads
    double pitchDiameterAtPipeEnd;  // A
    double pitchDiameterAtGauge;    // B
    double outsideDiameter;         // D
    double handTightEngagement;     // L1
    double effectiveThread;         // L2
    double threadsPerInch;
    double tapDrill;
};

// Tap drills given as fractions are the exact quotients; every one of them is
// a whole number of 64ths and so exact in binary.
inline constexpr std::array<PipeThreadRow, 13> kPipeThreadTable{{
    {"1/8", 0.36351, 0.37476, 0.405, 0.18, 0.2639, 27, 0.339},
    {"1/4", 0.47739, 0.48989, 0.54, 0.2, 0.4018, 18, 7.0 / 16},
    {"3/8", 0.61201, 0.62701, 0.675, 0.24, 0.4078, 18, 37.0 / 64},
    {"1/2", 0.75843, 0.77843, 0.84, 0.32, 0.5337, 14, 23.0 / 32},
    {"3/4", 0.96768, 0.98887, 1.05, 0.339, 0.5457, 14, 59.0 / 64},
    {"1", 1.21363, 1.23863, 1.315, 0.4, 0.6828, 11.5, 1.15625},
    {"1 1/4", 1.55713, 1.58338, 1.66, 0.42, 0.7068, 11.5, 1.5},
    {"1 1/2", 1.79609, 1.82234, 1.9, 0.42, 0.7235, 11.5, 1 + 47.0 / 64},
    {"2", 2.26902, 2.29627, 2.375, 0.436, 0.7565, 11.5, 2 + 7.0 / 32},
    {"2 1/2", 2.71953, 2.76216, 2.875, 0.682, 1.1375, 8, 2 + 5.0 / 8},
    {"3", 3.34062, 3.3885, 3.5, 0.766, 1.2, 8, 3.25},
    // B follows from the 1 in 16 taper over the hand-tight engagement:
    // 3.8375 + 0.821 / 16.
    {"3 1/2", 3.8375, 3.88881, 4, 0.821, 1.25, 8, 3.75},
    {"4", 4.33438, 4.38712, 4.5, 0.844, 1.3, 8, 4.25},
}};

struct PipeThreadShown : PressResult {
    std::optional<std::string> pitchDiameterAtPipeEnd;  // A
    std::optional<std::string> pitchDiameterAtGauge;    // B
    std::optional<std::string> outsideDiameter;         // D
    std::optional<std::string> handTightEngagement;     // L1
    std::optional<std::string> effectiveThread;         // L2
    std::optional<std::string> threadsPerInch;
    std::optional<std::string> tapDrill;
};

PipeThreadShown pipeThreadSize(const PipeThreadRow& row);

// ---- Metric threads (doubles shown in full) ----

struct MetricTapDrill : PressResult {
    std::optional<std::string> tapDrill;  // millimetres
};

struct MillimetreConversion : PressResult {
    std::optional<std::string> millimetres;
    std::optional<std::string> inches;
};

MetricTapDrill metricTapDrill(std::string_view diameter, std::string_view pitch);
MillimetreConversion millimetreConverter(int scrollValue);

// ---- Three-wire measurement of a 60-degree thread (four-decimal results) ----

// Both buttons show the same six values. With the user's own wire, the pitch
// and the wire range are shown again for the threads per inch of this press,
// so that the range beside that wire is the one for its pitch.
struct ThreeWireMeasurement : PressResult {
    std::optional<std::string> pitch;
    std::optional<std::string> overWires;  // M
    std::optional<std::string> pitchDiameter;
    std::optional<std::string> wire;  // the best wire W, or the user's own
    std::optional<std::string> smallestWire;
    std::optional<std::string> largestWire;
};

ThreeWireMeasurement threeWireCheck(std::string_view threadsPerInch, std::string_view outsideDiameter);
ThreeWireMeasurement threeWireWithOwnWire(std::string_view threadsPerInch, std::string_view outsideDiameter,
                                          std::string_view ownWire);

}  // namespace kobrix
