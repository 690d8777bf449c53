// Bolt circle: X and Y of every hole of an evenly spaced pattern, the angle
// between holes and the wall left between neighbouring holes; PRINT sends the
// co-ordinates to the printer.

#include "calc/geometry.h"
#include "common/result.h"
#include "layout/screen.h"
#include "screens/pictures.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;

// ------------------------------------------------------------------ picture

constexpr PictureArt kPictures[] = {
    {"Image1", 384, 240, drawBoltCircle,
     "bolt circle with eight holes: A, the degrees between holes; B, the wall thickness"},
};

// ------------------------------------------------------------------- layout

// clang-format off
constexpr ControlRow kRows[] = {
    {"Text4", Field, {7080, 1200, 1215, 495}, 16, "", "", "0"},
    {"Text3", Field, {5400, 2760, 1215, 495}, 12, "8.25 b"},
    {"Command3", Button, {3000, 3960, 1215, 495}, 10, "8.25 b", "", "PRINT"},
    {"List1", List, {240, 4680, 5295, 1830}, 9, "", "white, black text"},
    {"Command1", Button, {240, 3960, 1215, 495}, 2, "8.25", "", "CALCULATE", 1},
    {"Text2", Field, {8280, 2760, 1215, 495}, 1, "8.25"},
    {"Command4", Button, {4320, 3960, 1095, 495}, 4, "8.25", "", "BACK"},
    {"Text1", Field, {6840, 2760, 1215, 495}, 0, "8.25"},
    {"Command2", Button, {1680, 3960, 1215, 495}, 3, "8.25", "", "RESET"},
    {"Label9", Label, {6120, 240, 3375, 855}, 17, "8.25 b", "Y, c",
     "IF YOU WOULD LIKE TO PLACE THE FIRST HOLE AT AN ANGLE OTHER THAN 0 DEGREES THEN ENTER THAT ANGLE HERE."},
    {"Label8", Label, {5760, 6000, 1215, 495}, 15, "8.25 b", "Y, c", "WALL THICKNESS"},
    {"Label7", Label, {7080, 6000, 165, 420}, 14, "13.5 b", "W, +"},
    {"Label6", Label, {5400, 2160, 1215, 495}, 13, "8.25 b", "Y, c", "HOLE DIAMETER"},
    {"Image1", Image, {-480, 0, 5760, 3600}, -1, "", "picture"},
    {"Label3", Label, {6000, 3360, 3495, 1215}, 11, "8.25 b", "Y",
     "ENTER THE NUMBER OF HOLES,THE HOLE DIAMETER, AND THE CIRCLE DIAMETER  THEN PRESS CALCULATE TO GET THE X AND "
     "Y CO-ORDINATES FOR EACH HOLE AND THE WALL THICKNESS"},
    {"Label5", Label, {8400, 2160, 1095, 495}, 8, "8.25 b", "Y", "CIRCLE DIAMETER"},
    {"Label4", Label, {6840, 2160, 1215, 495}, 7, "8.25 b", "Y, c", "NUMBER OF HOLES"},
    {"Label2", Label, {5640, 4680, 1365, 855}, 6, "8.25 b", "Y, c", "NUMBER OF DEGREES BETWEEN HOLES"},
    {"Label1", Label, {7080, 4800, 195, 420}, 5, "13.5 b", "W, +"},
};
// clang-format on

// The list shows the holes' X and Y; it only sits next to the hole-size caption.
constexpr AccessibleNote kNotes[] = {{"List1", "HOLE CO-ORDINATES"}};

constexpr ScreenLayout kLayout{"BOLTCIRCLE", "BOLT CIRCLE",          "#004040", "12 b", kRows,
                               kPictures,    "KOBRIX - bolt circle", kNotes};

// ----------------------------------------------------------------- handlers

class BoltCircle : public ScreenOf<kLayout> {
public:
    explicit BoltCircle(ScreenHost& host) : ScreenOf(host) {
        onClick("Command1", &BoltCircle::calculate);
        onClick("Command2", &BoltCircle::reset);
        onClick("Command3", &BoltCircle::print);
        onClick("Command4", &BoltCircle::back);
    }

private:
    void calculate() {
        const BoltCircleCalculation result =
            boltCircleCalculate(text("Text1"), text("Text2"), text("Text3"), text("Text4"));
        // The step and the hole lines go up before the hole-size check, whose
        // message may follow; they stay when it fails. The list then holds
        // this pattern's holes only.
        if (result.degreesBetweenHoles) {
            setText("Label1", *result.degreesBetweenHoles);
            clearItems("List1");
            addItems("List1", result.holeLines);
        }
        messages(result.messages);
        writeTexts(*this, "Label7", result.wallThickness);
    }
    void reset() {
        clearItems("List1");
        clearTexts(*this, {"Text1", "Text2", "Text3", "Label7", "Label1", "Text4"});
    }
    void print() {
        // The window stays in use while the printer is asked (see printing_).
        if (printing_) return;
        const BoltCirclePrintout printout = boltCirclePrint(text("Text1"), text("Text2"), text("Text4"));
        if (!printout.messages.empty()) return messages(printout.messages);
        // The step goes up as PRINT is pressed: the printer's answer comes
        // seconds later, after what else the user did meanwhile (a CALCULATE),
        // and brings only its message.
        writeTexts(*this, "Label1", printout.degreesBetweenHoles);
        printing_ = true;
        const std::string_view failure = sendToPrinter(printout.lines);
        printing_ = false;
        if (!failure.empty()) message(failure);
    }
    // What became of the job: empty when the printer took it (or the program
    // is ending), else the message that says why not.
    std::string_view sendToPrinter(const std::vector<std::string>& lines) {
        const OpenedPrinter opened = openPrinter();
        if (!opened.printer) return opened.failure;
        for (const std::string& line : lines) opened.printer->printLine(line);
        return opened.printer->endDocument();
    }
    void back() {
        hideScreen("BOLTCIRCLE");
        showScreen("LIST");
    }

    // Set while a job is on its way to the printer, which can take seconds:
    // the window answers meanwhile, and a second PRINT is let go altogether
    // (no check, no message), so that one press makes one job and one message.
    bool printing_ = false;
};

}  // namespace

std::unique_ptr<Screen> makeBoltCircle(ScreenHost& host) { return makeScreen<BoltCircle>(host); }
const ScreenLayout& boltCircleLayout() { return kLayout; }

}  // namespace kobrix
