// Properties of every calculation, checked on arbitrary texts, doubles and
// whole numbers: a press either fails with messages or gives texts a field or
// label can show (a number in one of the program's forms, or one of the
// screens' own literal texts), never "inf", "nan", "-0" or an empty number
// (the one "-0" is the degrees of a negative angle under one degree, beside
// minutes or seconds that are not both 0).
//
// Input: byte 0 picks the calculation, byte 1 carries the options and flags,
// bytes 2..5 a whole number (a scroll-bar value, a band); the rest is cut at
// '\n' into the texts of the fields. A text that starts with '\x01' followed
// by eight bytes stands for the double of those bytes, typed as the %.17G form
// (so infinities, NaN and subnormals reach the calculations too).

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/geometry.h"
#include "calc/temperature.h"
#include "calc/threads.h"
#include "calc/trade.h"
#include "calc/units.h"
#include "common/numbers.h"
#include "common/result.h"

namespace {

using namespace kobrix;

// The name fault() prints. Each case stores its own name here before it calls its calculation, so
// a new case must do the same or a broken property is reported under the name left by the input
// before.
const char* currentCalculation = "";

// Ends the process with abort(), which the fuzzer records as a crash and keeps the input for;
// returning would let the run go on as if the property held. The text is a view that need not end
// in a null byte, so its length is passed to the format as the precision.
[[noreturn]] void fault(const char* what, std::string_view text) {
    std::fprintf(stderr, "property broken in %s: %s [%.*s]\n", currentCalculation, what, int(text.size()), text.data());
    std::abort();
}

// Compares with '0' and '9' directly, so the locale has no say. The empty string is refused, and
// numberText() leans on that to refuse a bare point: "5." leaves an empty fraction and ".5" an
// empty whole part.
bool digits(std::string_view s) {
    if (s.empty()) return false;
    for (const char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The forms a number takes on the screens: %.15G (mantissa, optional
// exponent E+dd / E-dd), four decimals, a whole number. No trailing zeros after
// a point, no bare point, no leading zeros, no negative zero.
bool numberText(std::string_view s) {
    // Must come first, since front() on an empty view is undefined.
    if (s.empty()) return false;
    std::string_view body = s;
    // Takes off one minus sign at most. In "--5" the second one stays in the body and fails as a
    // non-digit in the whole part.
    if (body.front() == '-') body.remove_prefix(1);
    std::string_view mantissa = body;
    // Only a capital E splits off an exponent. It needs a sign and at least two digits, so
    // "1.5E+20" gives the mantissa "1.5" and the exponent "+20", while "1E5" and "1E+5" are
    // refused.
    if (const auto e = body.find('E'); e != std::string_view::npos) {
        mantissa = body.substr(0, e);
        std::string_view exponent = body.substr(e + 1);
        if (exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-') || !digits(exponent.substr(1))) {
            return false;
        }
    }
    std::string_view whole = mantissa;
    // Looks for the point in the mantissa alone. "12.5" passes, "12.50" fails on its last zero,
    // and a second point fails because it lands in the fraction, where only digits are allowed.
    if (const auto point = mantissa.find('.'); point != std::string_view::npos) {
        whole = mantissa.substr(0, point);
        const std::string_view fraction = mantissa.substr(point + 1);
        if (!digits(fraction) || fraction.back() == '0') return false;
    }
    if (!digits(whole)) return false;
    // A lone "0" is kept, as in "0.25"; "007" and "00.5" are refused.
    if (whole.size() > 1 && whole.front() == '0') return false;
    // Negative zero is shown as 0.
    if (s.front() == '-' && mantissa.find_first_not_of("0.") == std::string_view::npos) return false;
    return true;
}

// The strict check: the text must be there and be a number. The overload below lets an absent text
// pass, so whether a text had to be written at all is left to allOrNothing() and nothingWritten().
void number(std::string_view text) {
    if (!numberText(text)) fault("a number text", text);
}

void number(const std::optional<std::string>& text) {
    // The conversion is needed: a std::string turns into a string_view or into an optional equally
    // well, so a plain number(*text) would be ambiguous between the two overloads.
    if (text) number(std::string_view(*text));
}

// For a field that may hold a fixed sentence in place of a number. The literal has to match whole;
// a text that only starts with it goes on to number() and fails there.
void numberOrLiteral(const std::optional<std::string>& text, std::initializer_list<std::string_view> literals) {
    if (!text) return;
    for (const std::string_view literal : literals) {
        if (*text == literal) return;
    }
    number(std::string_view(*text));
}

// An empty list passes, since it means that the press was not stopped. What is refused is a
// message without words.
void messagesShown(const std::vector<std::string_view>& messages) {
    for (const std::string_view m : messages) {
        if (m.empty()) fault("a message with a text", m);
    }
}

// A stopped press writes nothing.
void nothingWritten(const std::vector<std::string_view>& messages,
                    std::initializer_list<const std::optional<std::string>*> texts) {
    // Works in one direction only: with no message it checks nothing, so a text may be missing
    // without a fault. Calculations that must fill all their fields go through allOrNothing()
    // instead. A text that is present but empty counts as written.
    if (messages.empty()) return;
    for (const auto* t : texts) {
        if (t->has_value()) fault("nothing written after a message", **t);
    }
}

// A press writes every one of these texts or, stopped by a message, none.
void allOrNothing(const std::vector<std::string_view>& messages,
                  std::initializer_list<const std::optional<std::string>*> texts) {
    // The first half of the rule. Past the next line there is no message, so an absent text can
    // only mean that the press left a field out without saying why.
    nothingWritten(messages, texts);
    if (!messages.empty()) return;
    for (const auto* t : texts) {
        if (!t->has_value()) fault("every text written when no message stops the press", "");
    }
}

// Whole degrees, minutes below 60 and seconds below 60; a negative angle
// under one degree shows "-0", and only beside a minute or second.
void degreesSplit(std::string_view degrees, std::string_view minutes, std::string_view seconds) {
    // Looks at the length and the first character only, so the callers run number() on both parts
    // beforehand. "59" passes, "60" fails because '6' is above '5', and "5.5" fails for its three
    // characters.
    for (const std::string_view part : {minutes, seconds}) {
        if (part.size() > 2 || (part.size() == 2 && part[0] > '5')) fault("minutes and seconds below 60", part);
    }
    // "-0" has to be kept from number(), which refuses negative zero. Half a degree below zero is
    // "-0", "30", "0" and passes; "-0", "0", "0" is a fault.
    if (degrees != "-0") return number(degrees);
    if (minutes == "0" && seconds == "0") fault("no sign on an angle of no second", degrees);
}

// Does nothing when one of the three is absent. The callers follow it with allOrNothing(), which
// catches a split written in part.
void degreesSplitIfShown(const std::optional<std::string>& degrees, const std::optional<std::string>& minutes,
                         const std::optional<std::string>& seconds) {
    if (degrees && minutes && seconds) degreesSplit(*degrees, *minutes, *seconds);
}

// "PREFIX<number>" with the fixed text before it.
void numberAfter(std::string_view text, std::string_view prefix) {
    // substr() cuts its length to what is there, so a text shorter than the prefix compares
    // unequal instead of throwing. Once this check has passed, the prefix size is a valid start
    // for the number behind it, and a line that ends right after the prefix fails as an empty
    // number.
    if (text.substr(0, prefix.size()) != prefix) fault("the literal start of a line", text);
    number(text.substr(prefix.size()));
}

// "HOLE #k   X =  x   Y   =   y", as the list shows a hole.
void holeLine(std::string_view line, std::size_t k) {
    // k counts from 1, unlike the index of the list. For k = 2 the line "HOLE #2   X =  1.5   Y
    // =   -0.25" leaves "1.5   Y   =   -0.25" after the start, which is then split into 1.5 and
    // -0.25.
    const std::string start = "HOLE #" + std::to_string(k) + "   X =  ";
    if (line.substr(0, start.size()) != start) fault("the start of a hole line", line);
    const std::string_view rest = line.substr(start.size());
    const auto middle = rest.find("   Y   =   ");
    if (middle == std::string_view::npos) fault("the Y part of a hole line", line);
    number(rest.substr(0, middle));
    // 11 is the length of the middle text searched for above: three spaces, Y, three spaces, the
    // equals sign and three spaces. The two must be changed together. Whatever follows the number
    // fails here too, as number() takes the text to the end of the line.
    number(rest.substr(middle + 11));
}

// One fuzzer input taken apart. The defaults stand for bytes that a short input lacks, so even an
// empty input runs a calculation.
struct Input {
    std::uint8_t pick = 0;
    std::uint8_t flags = 0;
    std::int32_t whole = 0;
    std::vector<std::string> texts;

    // A field beyond the last text reads as empty, as if nothing had been typed, so calculations
    // may ask for more fields than the input holds. The view points into this Input, which must
    // outlive it.
    std::string_view text(std::size_t i) const { return i < texts.size() ? std::string_view(texts[i]) : ""; }
    bool flag(int bit) const { return (flags >> bit) & 1; }
};

// Accepts any size, including 0. Changing the layout gives saved inputs another meaning, as the
// same bytes would then reach another calculation or other fields.
Input cut(const std::uint8_t* data, std::size_t size) {
    Input in;
    if (size > 0) in.pick = data[0];
    if (size > 1) in.flags = data[1];
    if (size > 2) {
        std::uint32_t w = 0;
        // Copies only the bytes that exist: an input of 4 bytes fills two bytes of w and leaves
        // the others 0. memcpy also avoids reading an integer from an address that may not be
        // aligned for one.
        std::memcpy(&w, data + 2, std::min<std::size_t>(4, size - 2));
        in.whole = static_cast<std::int32_t>(w);
    }
    std::string_view rest;
    if (size > 6) rest = std::string_view(reinterpret_cast<const char*>(data) + 6, size - 6);
    // Adds a piece before it tests for the end, so there is at least one text, if only an empty
    // one. "a\n\nb" gives "a", "" and "b", and a '\n' at the very end gives a last empty text.
    while (true) {
        const auto end = rest.find('\n');
        std::string piece(rest.substr(0, end));
        // Nine bytes are the marker and the double; what follows them in the piece is dropped. The
        // cut at '\n' comes first, so a double with a 0x0A among its bytes is split and its pieces
        // are not read as that double. A marked piece that is too short stays as raw text.
        if (piece.size() >= 9 && piece[0] == '\x01') {
            double d;
            std::memcpy(&d, piece.data() + 1, sizeof d);
            char typed[64];
            // Seventeen significant digits are enough to give back the same double when the text
            // is read again. The longest finite result, such as "-1.7976931348623157E+308", has 24
            // characters, well within the buffer.
            std::snprintf(typed, sizeof typed, "%.17G", d);
            piece = typed;
        }
        in.texts.push_back(std::move(piece));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return in;
}

// The six forms take the same two texts and follow one pattern: messages, then the form of each
// text present, then whether all of them or none were written. A field added to a result has to go
// into both lists, or either its form or its presence goes unchecked.
void threadForms(const Input& in) {
    const auto tpi = in.text(0);
    const auto od = in.text(1);
    switch (in.pick % 6) {
        case 0: {
            currentCalculation = "acmeThread";
            const AcmeThread r = acmeThread(tpi, od);
            messagesShown(r.messages);
            for (const auto* t : {&r.pitch, &r.depth, &r.rootFlat, &r.crestFlat, &r.holeSize}) number(*t);
            allOrNothing(r.messages, {&r.pitch, &r.depth, &r.rootFlat, &r.crestFlat, &r.holeSize});
            break;
        }
        case 1: {
            currentCalculation = "buttressThread";
            const ButtressThread r = buttressThread(tpi, od);
            messagesShown(r.messages);
            for (const auto* t : {&r.pitch, &r.depth, &r.flat, &r.holeSize}) number(*t);
            allOrNothing(r.messages, {&r.pitch, &r.depth, &r.flat, &r.holeSize});
            break;
        }
        case 2: {
            currentCalculation = "squareThread";
            const SquareThread r = squareThread(tpi, od);
            messagesShown(r.messages);
            for (const auto* t : {&r.pitch, &r.grooveWidth, &r.height, &r.holeSize}) number(*t);
            allOrNothing(r.messages, {&r.pitch, &r.grooveWidth, &r.height, &r.holeSize});
            break;
        }
        case 3: {
            currentCalculation = "standardThread";
            const StandardThread r = standardThread(tpi, od);
            messagesShown(r.messages);
            for (const auto* t : {&r.pitch, &r.depth, &r.flat, &r.holeSize}) number(*t);
            allOrNothing(r.messages, {&r.pitch, &r.depth, &r.flat, &r.holeSize});
            break;
        }
        case 4: {
            currentCalculation = "sharpVThread";
            const SharpVThread r = sharpVThread(tpi, od);
            messagesShown(r.messages);
            for (const auto* t : {&r.pitch, &r.depth, &r.holeSize}) number(*t);
            allOrNothing(r.messages, {&r.pitch, &r.depth, &r.holeSize});
            break;
        }
        default: {
            currentCalculation = "wormThread";
            const WormThread r = wormThread(tpi, od);
            messagesShown(r.messages);
            for (const auto* t : {&r.pitch, &r.wholeDepth, &r.pitchLineGroove, &r.addendum, &r.rootGroove}) {
                number(*t);
            }
            allOrNothing(r.messages, {&r.pitch, &r.wholeDepth, &r.pitchLineGroove, &r.addendum, &r.rootGroove});
            break;
        }
    }
}

// The same pattern for calculations whose input differs: a table row, a whole number, or two or
// three texts.
void otherThreads(const Input& in) {
    switch (in.pick % 5) {
        case 0: {
            currentCalculation = "pipeThreadSize";
            // As unsigned, a negative number becomes a large positive one, -1 becoming 4294967295,
            // and the remainder picks a row within the table whatever the four bytes were.
            const auto& row = kPipeThreadTable[static_cast<std::uint32_t>(in.whole) % kPipeThreadTable.size()];
            const PipeThreadShown r = pipeThreadSize(row);
            // Stricter than elsewhere: the row comes from the program's own table and not from a
            // user, so no message is acceptable. With none, allOrNothing() below asks for all
            // seven texts.
            if (!r.messages.empty()) fault("a table row shows without a message", r.messages.front());
            for (const auto* t : {&r.pitchDiameterAtPipeEnd, &r.pitchDiameterAtGauge, &r.outsideDiameter,
                                  &r.handTightEngagement, &r.effectiveThread, &r.threadsPerInch, &r.tapDrill}) {
                number(*t);
            }
            allOrNothing(r.messages, {&r.pitchDiameterAtPipeEnd, &r.pitchDiameterAtGauge, &r.outsideDiameter,
                                      &r.handTightEngagement, &r.effectiveThread, &r.threadsPerInch, &r.tapDrill});
            break;
        }
        case 1: {
            currentCalculation = "metricTapDrill";
            const MetricTapDrill r = metricTapDrill(in.text(0), in.text(1));
            messagesShown(r.messages);
            number(r.tapDrill);
            allOrNothing(r.messages, {&r.tapDrill});
            break;
        }
        case 2: {
            currentCalculation = "millimetreConverter";
            // The whole number goes in as it is, negative values and the ends of the 32-bit range
            // included.
            const MillimetreConversion r = millimetreConverter(in.whole);
            messagesShown(r.messages);
            number(r.millimetres);
            number(r.inches);
            allOrNothing(r.messages, {&r.millimetres, &r.inches});
            break;
        }
        case 3: {
            currentCalculation = "threeWireCheck";
            const ThreeWireMeasurement r = threeWireCheck(in.text(0), in.text(1));
            messagesShown(r.messages);
            for (const auto* t : {&r.pitch, &r.overWires, &r.pitchDiameter, &r.wire, &r.smallestWire, &r.largestWire}) {
                number(*t);
            }
            allOrNothing(r.messages,
                         {&r.pitch, &r.overWires, &r.pitchDiameter, &r.wire, &r.smallestWire, &r.largestWire});
            break;
        }
        default: {
            currentCalculation = "threeWireWithOwnWire";
            const ThreeWireMeasurement r = threeWireWithOwnWire(in.text(0), in.text(1), in.text(2));
            messagesShown(r.messages);
            for (const auto* t : {&r.pitch, &r.overWires, &r.pitchDiameter, &r.wire, &r.smallestWire, &r.largestWire}) {
                number(*t);
            }
            allOrNothing(r.messages,
                         {&r.pitch, &r.overWires, &r.pitchDiameter, &r.wire, &r.smallestWire, &r.largestWire});
            // The wire range always goes with the pitch shown beside it.
            if (r.pitch.has_value() != r.smallestWire.has_value()) {
                // The pitch may itself be the absent one, hence value_or().
                fault("the wire range goes with the pitch", r.pitch.value_or(""));
            }
            break;
        }
    }
}

// Many calculations here may leave a field unwritten without a message, or write one beside a
// message. Those are checked with nothingWritten() on a chosen list, and what is missing from the
// list is missing on purpose of the check.
void geometry(const Input& in) {
    switch (in.pick % 9) {
        case 0: {
            currentCalculation = "boltCircleCalculate";
            const BoltCircleCalculation r = boltCircleCalculate(in.text(0), in.text(1), in.text(2), in.text(3));
            messagesShown(r.messages);
            number(r.degreesBetweenHoles);
            for (std::size_t k = 0; k < r.holeLines.size(); ++k) holeLine(r.holeLines[k], k + 1);
            // Holds in one direction: listed holes need the step, but a step without holes is no
            // fault.
            if (!r.holeLines.empty() && !r.degreesBetweenHoles) fault("the step goes with the hole list", "");
            // After a message the wall is either left alone or, beside newly
            // listed holes, emptied.
            if (!r.messages.empty() && r.wallThickness && !(r.wallThickness->empty() && r.degreesBetweenHoles)) {
                fault("no wall thickness after a message", *r.wallThickness);
            }
            // Checked only without a message, because the emptied wall allowed above is an empty
            // text, which number() would refuse. With a message, an absent wall passes, an empty
            // one passes if the step was written, and "0.5" is a fault.
            if (r.messages.empty()) number(r.wallThickness);
            if (r.holeLines.size() > 10000) fault("at most 10,000 holes", "");
            break;
        }
        case 1: {
            currentCalculation = "boltCirclePrint";
            // Takes texts 0, 1 and 3; text 2 is passed to boltCircleCalculate() but not to the
            // printout.
            const BoltCirclePrintout r = boltCirclePrint(in.text(0), in.text(1), in.text(3));
            messagesShown(r.messages);
            number(r.degreesBetweenHoles);
            nothingWritten(r.messages, {&r.degreesBetweenHoles});
            if (!r.messages.empty() && !r.lines.empty()) fault("nothing printed after a message", r.lines.front());
            // Two lines for each hole, X and Y, and one line more.
            if (r.lines.size() > 2 * 10000 + 1) fault("at most 10,000 holes printed", "");
            for (std::size_t i = 0; i + 1 < r.lines.size(); ++i) {
                const std::string k = "HOLE #" + std::to_string(i / 2 + 1) + "=";
                numberAfter(r.lines[i], i % 2 == 0 ? k + "X =" : k + "Y = ");
            }
            break;
        }
        case 2: {
            currentCalculation = "dividingHeadIndex";
            const DividingHeadIndexing r = dividingHeadIndex(in.text(0), in.text(1), in.text(2));
            messagesShown(r.messages);
            number(r.crankTurns);
            number(r.holesToAdvance);
            if (r.plateHoles) fault("the plate field is written only by its scroll bar", *r.plateHoles);
            nothingWritten(r.messages, {&r.crankTurns, &r.holesToAdvance});
            break;
        }
        case 3: {
            currentCalculation = "dividingHeadScroll";
            const DividingHeadIndexing r = dividingHeadScroll(in.text(0), in.text(1), in.whole);
            messagesShown(r.messages);
            number(r.plateHoles);
            number(r.crankTurns);
            number(r.holesToAdvance);
            // The plate field is not in this list: the scroll bar may write it even when a message
            // stops the rest.
            nothingWritten(r.messages, {&r.crankTurns, &r.holesToAdvance});
            break;
        }
        case 4: {
            currentCalculation = "sinePlateCalculate";
            const SinePlateSetting r = sinePlateCalculate(in.text(0), in.text(1), in.text(2), in.text(3));
            messagesShown(r.messages);
            number(r.decimalDegrees);
            number(r.blockHeight);
            allOrNothing(r.messages, {&r.decimalDegrees, &r.blockHeight});
            break;
        }
        case 5: {
            currentCalculation = "taperCalculate";
            const TaperCalculation r = taperCalculate(in.text(0), in.text(1), in.text(2));
            messagesShown(r.messages);
            for (const auto* t :
                 {&r.smallEnd, &r.taperPerFoot, &r.centrelineAngle, &r.includedAngle, &r.centrelineSine}) {
                number(*t);
            }
            // smallEnd is left out, so it may be written beside a message; the other four may not.
            nothingWritten(r.messages, {&r.taperPerFoot, &r.centrelineAngle, &r.includedAngle, &r.centrelineSine});
            for (const auto* t : {&r.centrelineDegrees, &r.centrelineMinutes, &r.centrelineSeconds, &r.includedDegrees,
                                  &r.includedMinutes, &r.includedSeconds}) {
                // The six fields must be present exactly when the taper is, and then hold an empty
                // text, which clears what an earlier press left there. With a taper written, an
                // absent field is a fault and so is "12"; without one, all six must be absent.
                // number() cannot be used on them, as it refuses an empty text.
                if (t->has_value() != r.taperPerFoot.has_value() || (*t && !(*t)->empty())) {
                    fault("the old split goes when a taper is written", t->value_or(""));
                }
            }
            break;
        }
        case 6: {
            currentCalculation = "taperToDegrees";
            const TaperAngles r = taperToDegrees(in.text(0), in.text(1));
            messagesShown(r.messages);
            // The degrees are left out because "-0" is legal there and number() would refuse it;
            // degreesSplitIfShown() looks after them. The minutes and seconds must go through here
            // first, since that check reads only their length and first character.
            for (const auto* t : {&r.centrelineMinutes, &r.centrelineSeconds, &r.includedMinutes, &r.includedSeconds}) {
                number(*t);
            }
            degreesSplitIfShown(r.centrelineDegrees, r.centrelineMinutes, r.centrelineSeconds);
            degreesSplitIfShown(r.includedDegrees, r.includedMinutes, r.includedSeconds);
            allOrNothing(r.messages, {&r.centrelineDegrees, &r.centrelineMinutes, &r.centrelineSeconds,
                                      &r.includedDegrees, &r.includedMinutes, &r.includedSeconds});
            break;
        }
        case 7: {
            currentCalculation = "triangleCalculate";
            const TriangleSolution r = triangleCalculate(in.text(0), in.text(1), in.text(2), in.text(3), in.text(4));
            messagesShown(r.messages);
            constexpr std::string_view kNeedOneSide = "you must know the length of one side";
            // Only the sides may carry the sentence. An angle, if written, has to be a number.
            for (const auto* t : {&r.legC, &r.legB, &r.hypotenuse}) numberOrLiteral(*t, {kNeedOneSide});
            number(r.angleA1);
            number(r.angleA2);
            // Every angle search stops at 90, so no angle shown lies outside a quarter turn.
            for (const auto* t : {&r.angleA1, &r.angleA2}) {
                // Written as "not within the range" so that a value for which both comparisons are
                // false, as with NaN, is a fault too. 0 and 90 themselves pass.
                if (*t && !(readNumber(**t) >= 0 && readNumber(**t) <= 90)) fault("an acute angle", **t);
            }
            nothingWritten(r.messages, {&r.legC, &r.legB, &r.hypotenuse, &r.angleA1, &r.angleA2});
            break;
        }
        default: {
            currentCalculation = "gearCalculate";
            const GearProportions r = gearCalculate(in.text(0), in.text(1), in.text(2));
            messagesShown(r.messages);
            for (const auto* t :
                 {&r.diametralPitch, &r.teeth, &r.outsideDiameter, &r.circularPitch, &r.pitchDiameter,
                  &r.toothThickness, &r.addendum, &r.dedendum, &r.workingDepth, &r.wholeDepth, &r.clearance}) {
                number(*t);
            }
            nothingWritten(r.messages,
                           {&r.diametralPitch, &r.teeth, &r.outsideDiameter, &r.circularPitch, &r.pitchDiameter,
                            &r.toothThickness, &r.addendum, &r.dedendum, &r.workingDepth, &r.wholeDepth, &r.clearance});
            break;
        }
    }
}

// Bits 0 to 2 of the flags set the American options and bits 3 to 5 the metric ones, so flags of 9
// set the first of both. The bits are independent: none or several options of a group may be set
// at once, and the conversions have to cope with that.
void units(const Input& in) {
    const AmericanUnits american{in.flag(0), in.flag(1), in.flag(2)};
    const MetricUnits metric{in.flag(3), in.flag(4), in.flag(5)};
    switch (in.pick % 8) {
        case 0:
        case 1: {
            const bool toMetric = in.pick % 8 == 0;
            currentCalculation = toMetric ? "americanToMetric" : "metricToAmerican";
            // The two directions share one result type, so one set of checks serves both; only the
            // order of the option groups is swapped.
            const LengthConversion r = toMetric ? americanToMetric(in.text(0), american, metric)
                                                : metricToAmerican(in.text(0), metric, american);
            messagesShown(r.messages);
            number(r.length);
            number(r.converted);
            nothingWritten(r.messages, {&r.length, &r.converted});
            break;
        }
        case 2:
        case 3: {
            currentCalculation = in.pick % 8 == 2 ? "milesToKilometers" : "kilometersToMiles";
            const DistanceConversion r =
                in.pick % 8 == 2 ? milesToKilometers(in.text(0)) : kilometersToMiles(in.text(0));
            messagesShown(r.messages);
            number(r.distance);
            allOrNothing(r.messages, {&r.distance});
            break;
        }
        case 4: {
            currentCalculation = "circleProperties";
            const CircleProperties r = circleProperties(in.text(0), in.text(1), in.text(2));
            messagesShown(r.messages);
            for (const auto* t : {&r.diameter, &r.area, &r.circumference}) number(*t);
            nothingWritten(r.messages, {&r.diameter, &r.area, &r.circumference});
            break;
        }
        case 5: {
            currentCalculation = "boxVolume";
            const BoxVolume r = boxVolume(in.text(0), in.text(1), in.text(2));
            messagesShown(r.messages);
            number(r.cubicInches);
            number(r.gallons);
            allOrNothing(r.messages, {&r.cubicInches, &r.gallons});
            break;
        }
        case 6: {
            currentCalculation = "drumCapacity";
            const DrumCapacity r = drumCapacity(in.text(0), in.text(1));
            messagesShown(r.messages);
            number(r.cubicInches);
            number(r.gallons);
            allOrNothing(r.messages, {&r.cubicInches, &r.gallons});
            break;
        }
        default: {
            currentCalculation = "decimalToDegrees";
            const DegreesMinutesSeconds r = decimalToDegrees(in.text(0));
            messagesShown(r.messages);
            // Minutes and seconds before the split, for the reason given in taperToDegrees; the
            // degrees wait for degreesSplitIfShown() because of "-0".
            number(r.minutes);
            number(r.seconds);
            degreesSplitIfShown(r.degrees, r.minutes, r.seconds);
            allOrNothing(r.messages, {&r.degrees, &r.minutes, &r.seconds});
            break;
        }
    }
}

void trade(const Input& in) {
    switch (in.pick % 7) {
        case 0: {
            currentCalculation = "convertTemperature";
            const TemperatureConversion r = convertTemperature(in.text(0), in.text(1));
            messagesShown(r.messages);
            number(r.fahrenheit);
            number(r.celsius);
            nothingWritten(r.messages, {&r.fahrenheit, &r.celsius});
            // At most one of the two may be written. Neither is allowed as well, even without a
            // message.
            if (r.fahrenheit && r.celsius) fault("one field written", "");
            break;
        }
        case 1: {
            currentCalculation = "electricPower";
            const PowerResult r = electricPower(in.text(0), in.text(1), in.text(2), in.text(3), in.flag(0));
            messagesShown(r.messages);
            for (const auto* t : {&r.voltage, &r.current, &r.resistance, &r.power}) number(*t);
            nothingWritten(r.messages, {&r.voltage, &r.current, &r.resistance, &r.power});
            int written = 0;
            // Adds one for each text present. The sum must be 0 or 2, so a press that writes a
            // single value or three of them is a fault even if each is a good number.
            for (const auto* t : {&r.voltage, &r.current, &r.resistance, &r.power}) written += t->has_value();
            if (written != 0 && written != 2) fault("a case writes its two values", "");
            break;
        }
        case 2: {
            currentCalculation = "resistorColourList";
            const auto list = resistorColourList(in.whole);
            const bool band = in.whole >= 1 && in.whole <= 4;
            // Equality is the fault here: both true is a real band without a list, both false is a
            // list for a number such as 0 or 5.
            if (band == list.empty()) fault("a list for bands 1 to 4 only", "");
            break;
        }
        case 3: {
            currentCalculation = "resistorBandChosen";
            const BandPaint p = resistorBandChosen(in.whole, in.text(0));
            // For any other change the colour must still be the default one, so that no stray
            // colour comes along with it.
            if (p.change != BandPaint::Change::Show && p.colour != BandColour{}) fault("a colour only to show", "");
            break;
        }
        case 4: {
            currentCalculation = "resistorValue";
            // Names from the lists now and then, so that whole values come out.
            std::string bands[4];
            for (int b = 0; b < 4; ++b) {
                const auto list = resistorColourList(b + 1);
                const std::string_view typed = in.text(b);
                // A text starting with '#' stands for a listed name, chosen by its second byte:
                // "#A" is 65, which in a list of 10 would be entry 5, and "#" alone is entry 0.
                // The empty-list test guards the remainder against a division by zero. Other texts
                // go in as typed, so unknown names are tried too.
                if (!typed.empty() && typed[0] == '#' && !list.empty()) {
                    bands[b] =
                        std::string(list[static_cast<unsigned char>(typed.size() > 1 ? typed[1] : 0) % list.size()]);
                } else {
                    bands[b] = std::string(typed);
                }
            }
            const ResistorResult r = resistorValue(bands[0], bands[1], bands[2], bands[3]);
            messagesShown(r.messages);
            for (const auto* t : {&r.ohms, &r.kiloOhms, &r.megaOhms}) number(*t);
            // The tolerance is held to three exact texts. It is not in the list for
            // nothingWritten() below, so it may be written although a message stops the
            // resistance.
            if (r.tolerance &&
                (*r.tolerance != "+ OR - 5%" && *r.tolerance != "+ OR - 10%" && *r.tolerance != "+ OR - 20%")) {
                fault("a tolerance text", *r.tolerance);
            }
            nothingWritten(r.messages, {&r.ohms, &r.kiloOhms, &r.megaOhms});
            break;
        }
        case 5: {
            currentCalculation = "payCheque";
            const PayResult r = payCheque(in.text(0), in.text(1), in.text(2), in.text(3), in.text(4), in.text(5));
            messagesShown(r.messages);
            for (const auto* t : {&r.straightTimeMoney, &r.timeAndAHalfMoney, &r.doubleTimeMoney, &r.shiftPremiumMoney,
                                  &r.totalGrossIncome}) {
                number(*t);
            }
            allOrNothing(r.messages, {&r.straightTimeMoney, &r.timeAndAHalfMoney, &r.doubleTimeMoney,
                                      &r.shiftPremiumMoney, &r.totalGrossIncome});
            break;
        }
        default: {
            currentCalculation = "concretePad";
            const ConcreteResult r = concretePad(in.text(0), in.text(1), in.text(2), in.text(3));
            messagesShown(r.messages);
            number(r.cubicYards);
            number(r.cost);
            allOrNothing(r.messages, {&r.cubicYards, &r.cost});
            break;
        }
    }
}

}  // namespace

// The entry point the fuzzer calls again and again in one process. Apart from currentCalculation
// nothing is carried from one input to the next. A broken property aborts, so returning 0 means
// that the checks held.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input in = cut(data, size);
    // The upper five bits of pick choose the group and the whole of pick chooses the case within
    // it. 26 gives 26 >> 3 = 3, units, and 26 % 8 = 2, milesToKilometers. Geometry has nine cases,
    // more than one block of eight picks can reach: 16 to 23 miss case 6, but 60 reaches it, as 60
    // >> 3 = 7, 7 % 5 = 2 and 60 % 9 = 6. Check this reach again when a group or a case is added.
    switch ((in.pick >> 3) % 5) {
        case 0:
            threadForms(in);
            break;
        case 1:
            otherThreads(in);
            break;
        case 2:
            geometry(in);
            break;
        case 3:
            units(in);
            break;
        default:
            trade(in);
            break;
    }
    return 0;
}
