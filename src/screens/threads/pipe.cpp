// Pipe Threads: the American standard taper pipe thread table, 1/8 to 4 inch.
// A size button shows that size's seven values; nothing is typed or computed.

#include "calc/threads.h"
#include "layout/screen.h"
#include "screens/pictures.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;

// Picture1 in kRows is 7350 by 4470 layout units; at 15 units to the pixel that is 490 by 298, so
// the box is smaller than this 640 x 480 drawing. The last text describes the drawing in words and
// has to follow any change to its letters.
constexpr PictureArt kPictures[] = {
    {"Picture1", 640, 480, drawPipe,
     "tapered pipe thread with its ring gauge: A, B and D diameters, L1 and L2 lengths"}};

// The results stand in columns: the letter at 4800, the value at 5400, the caption at 6000 or
// 6120. Column A, for example, is Label7, Label5 and Label18. Threads per inch (Label16) and tap
// drill (Label14) have no letter, only a caption. The value labels carry no text here, as showSize
// fills them. The Command numbers do not follow the sizes: Command4 is 3 and Command3 is 3 1/2.
constexpr ControlRow kRows[] = {
    {"Command15", Button, {8640, 4080, 735, 495}, 34, "", "", "BACK"},
    {"Command14", Button, {8760, 480, 735, 495}, 13, "", "", "1 1/2"},
    {"Command13", Button, {7680, 3480, 735, 495}, 12, "", "", "1"},
    {"Command12", Button, {7680, 2880, 735, 495}, 11, "", "", "3/4"},
    {"Command11", Button, {7680, 2280, 735, 495}, 10, "", "", "1/2"},
    {"Command10", Button, {7680, 1680, 735, 495}, 9, "", "", "3/8"},
    {"Command9", Button, {7680, 1080, 735, 495}, 8, "", "", "1/4"},
    {"Command8", Button, {7680, 480, 735, 495}, 7, "", "", "1/8"},
    {"Command7", Button, {7680, 4080, 735, 495}, 6, "", "", "1 1/4"},
    {"Command5", Button, {8760, 3480, 735, 495}, 5, "", "", "4"},
    {"Command4", Button, {8760, 2280, 735, 495}, 4, "", "", "3"},
    {"Command3", Button, {8760, 2880, 735, 495}, 3, "", "", "3 1/2"},
    {"Command2", Button, {8760, 1680, 735, 495}, 2, "", "", "2 1/2"},
    {"Command1", Button, {8760, 1080, 735, 495}, 1, "", "", "2"},
    {"Picture1", Picture, {0, 0, 7350, 4470}, 0, "", "picture"},
    {"Label21", Label, {5520, 6120, 1215, 615}, 33, "8.25 b", "Y, c", "LENGTH OF EFFECTIVE THREAD"},
    {"Label20", Label, {4080, 6120, 1335, 615}, 32, "8.25 b", "Y, c", "NORMAL ENGAGEMENT BY HAND"},
    {"Label19", Label, {1440, 6000, 1215, 855}, 31, "8.25 b", "Y", "PITCH DIA. OF THREAD AT END OF GAUGE"},
    {"Label18", Label, {120, 6000, 1215, 855}, 30, "8.25 b", "Y", "PITCH DIA. OF THREAD AT END OF PIPE"},
    {"Label17", Label, {6840, 6120, 1215, 495}, 29, "8.25 b", "Y, c", "THREADS PER INCH"},
    {"Label16", Label, {6840, 5400, 1215, 495}, 28, "12 b", "W, c"},
    {"Label14", Label, {8280, 5400, 1215, 495}, 27, "12 b", "W, c"},
    {"Label13", Label, {8280, 6120, 1215, 495}, 26, "8.25 b", "Y", "TAP DRILL SIZE"},
    {"Label12", Label, {2760, 6120, 1215, 615}, 25, "8.25 b", "Y, c", "OUTSIDE DIA. OF PIPE"},
    {"Label11", Label, {7320, 120, 2175, 255}, 24, "12 b", "Y, c", "CHOOSE SIZE"},
    {"Label10", Label, {4320, 4800, 735, 375}, 23, "13.5 b", "Y, c", "L1"},
    {"Label9", Label, {3120, 4800, 495, 375}, 22, "13.5 b", "Y, c", "D"},
    {"Label8", Label, {1800, 4800, 495, 375}, 21, "13.5 b", "Y, c", "B"},
    {"Label7", Label, {240, 4800, 735, 375}, 20, "13.5 b", "Y, c", "A"},
    {"Label6", Label, {5640, 4800, 735, 375}, 19, "13.5 b", "Y, c", "L2"},
    {"Label5", Label, {120, 5400, 1215, 495}, 18, "12 b", "W, c"},
    {"Label4", Label, {1440, 5400, 1215, 495}, 17, "12 b", "W, c"},
    {"Label3", Label, {2760, 5400, 1215, 495}, 16, "12 b", "W, c"},
    {"Label2", Label, {4080, 5400, 1215, 495}, 15, "12 b", "W, c"},
    {"Label1", Label, {5400, 5400, 1215, 495}, 14, "12 b", "W, c"},
};

// Entries refer to kRows by control name, so renaming a control or changing a size caption means
// changing both tables.
constexpr AccessibleNote kNotes[] = {
    // The letters of the picture over the results, by what they stand for;
    // each gives its name to the result below it.
    {"Label7", "PITCH DIAMETER AT THE END OF THE PIPE A"},
    {"Label8", "PITCH DIAMETER AT THE END OF THE GAUGE B"},
    {"Label9", "OUTSIDE DIAMETER OF THE PIPE D"},
    {"Label10", "NORMAL ENGAGEMENT BY HAND L1"},
    {"Label6", "LENGTH OF EFFECTIVE THREAD L2"},
    // A size alone says nothing of what it is the size of.
    {"Command8", "PIPE SIZE 1/8"},
    {"Command9", "PIPE SIZE 1/4"},
    {"Command10", "PIPE SIZE 3/8"},
    {"Command11", "PIPE SIZE 1/2"},
    {"Command12", "PIPE SIZE 3/4"},
    {"Command13", "PIPE SIZE 1"},
    {"Command7", "PIPE SIZE 1 1/4"},
    {"Command14", "PIPE SIZE 1 1/2"},
    {"Command1", "PIPE SIZE 2"},
    {"Command2", "PIPE SIZE 2 1/2"},
    {"Command4", "PIPE SIZE 3"},
    {"Command3", "PIPE SIZE 3 1/2"},
    {"Command5", "PIPE SIZE 4"},
};

// SizeButton and Pipe take this object as a template argument, so it has to be a constant with
// static storage, defined before them. The name "pipe" is repeated in back().
constexpr ScreenLayout kLayout{"pipe", "PIPE THREADS", "#004040", "", kRows, kPictures, {}, kNotes};

// Each size button and the row of kPipeThreadTable it shows (the rows run
// smallest size first).
struct SizeButton {
    ControlName<kLayout, Button> button;
    // Zero-based index into kPipeThreadTable, used as it stands when the button is pressed.
    std::size_t row;
};

// The order here is that of the table, not of the button names: Command7 stands between Command13
// and Command14 because it is the 1 1/4 size, row 6.
constexpr SizeButton kSizeButtons[] = {
    {"Command8", 0},   // 1/8
    {"Command9", 1},   // 1/4
    {"Command10", 2},  // 3/8
    {"Command11", 3},  // 1/2
    {"Command12", 4},  // 3/4
    {"Command13", 5},  // 1
    {"Command7", 6},   // 1 1/4
    {"Command14", 7},  // 1 1/2
    {"Command1", 8},   // 2
    {"Command2", 9},   // 2 1/2
    {"Command4", 10},  // 3
    {"Command3", 11},  // 3 1/2
    {"Command5", 12},  // 4
};
// A row added to kPipeThreadTable stops the build until it gets a button. Only the counts are
// compared; that a button points at its own size rests on the pairs above.
static_assert(std::size(kSizeButtons) == kPipeThreadTable.size(), "one button per size");

// Keeps no record of the size chosen: a press looks up its row and overwrites the labels, so
// presses may come in any order or repeat.
class Pipe : public ScreenOf<kLayout> {
public:
    explicit Pipe(ScreenHost& host) : ScreenOf(host) {
        for (const SizeButton& size : kSizeButtons) {
            // The row number is copied into the handler, so one lambda serves all sizes: Command7
            // holds 6 and shows the 1 1/4 row. The handler also holds this, so it must not run
            // after the screen is gone.
            onClick(size.button, [this, row = size.row] { showSize(kPipeThreadTable[row]); });
        }
        onClick("Command15", &Pipe::back);
    }

private:
    // Always all seven, so the labels never mix two sizes.
    void showSize(const PipeThreadRow& row) {
        const PipeThreadShown shown = pipeThreadSize(row);
        // Label numbers run down as the columns run from left to right: Label5 is A, Label4 is B,
        // Label3 is D, Label2 is L1 and Label1 is L2. Swapping two would put a right value under
        // the wrong letter.
        writeTexts(*this, {{"Label5", shown.pitchDiameterAtPipeEnd},
                           {"Label4", shown.pitchDiameterAtGauge},
                           {"Label3", shown.outsideDiameter},
                           {"Label2", shown.handTightEngagement},
                           {"Label1", shown.effectiveThread},
                           {"Label16", shown.threadsPerInch},
                           {"Label14", shown.tapDrill}});
    }
    // Leaves for the thread menu without clearing the labels.
    void back() {
        hideScreen("pipe");
        showScreen("THREAD");
    }
};

}  // namespace

std::unique_ptr<Screen> makePipe(ScreenHost& host) { return makeScreen<Pipe>(host); }
// The reference stays valid for the whole run, since kLayout has static storage.
const ScreenLayout& pipeLayout() { return kLayout; }

}  // namespace kobrix
