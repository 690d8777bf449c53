// Small Threads: the numbered machine-screw sizes 0 to 12 with their outside
// diameters, fine and coarse threads per inch and tap drills.

#include <array>

#include "layout/screen.h"
#include "screens/pictures.h"

namespace kobrix {

namespace {

using enum ControlKind;

// The captions line up as the columns of the table: one row a line.
// clang-format off
constexpr ControlRow kRows[] = {
    {"Command1", Button, {7800, 6000, 1215, 495}, 16, "", "", "BACK"},
    {"Line4", Line, {1440, 120, 1440, 5760}, -1, "", "colour black, width 3"},
    {"Line2", Line, {4440, 120, 4440, 5760}, -1, "", "colour black, width 3"},
    {"Line1", Line, {7320, 120, 7320, 5760}, -1, "", "colour black, width 3"},
    {"Label16", Label, {7440, 720, 2175, 495}, 15, "12 b", "transparent", " FINE    COARSE"},
    {"Label15", Label, {4560, 720, 2655, 495}, 14, "12 b", "transparent", "FINE            COARSE"},
    {"Label14", Label, {120, 5400, 9495, 255}, 13, "12 b", "back #00FFFF",
     "    12                  .216                            28                       24       .182           .177"},
    {"Label13", Label, {120, 4920, 9495, 255}, 12, "12 b", "back #FFFF80",
     "    10                  .190                            32                       24       .161           .1495"},
    {"Label12", Label, {120, 4440, 9495, 255}, 11, "12 b", "back #00FFFF",
     "      8                  .164                            36                       32       .136           .136"},
    {"Label11", Label, {120, 3960, 9495, 255}, 10, "12 b", "back #FFFF80",
     "      6                  .138                            40                       32       .116          .1065"},
    {"Line3", Line, {120, 600, 9600, 600}, -1, "", "colour black, width 1"},
    {"Label10", Label, {120, 3480, 9495, 255}, 9, "12 b", "back #00FFFF",
     "      5                  .125                            44                       40       .1065        .1015"},
    {"Label9", Label, {120, 3000, 9495, 255}, 8, "12 b", "back #FFFF80",
     "      4                  .112                            48                       40       .0935        .089"},
    {"Label8", Label, {120, 2520, 9495, 255}, 7, "12 b", "back #00FFFF",
     "      3                  .099                            56                       48       .086          .0785     "},
    {"Label7", Label, {120, 2040, 9495, 255}, 6, "12 b", "back #FFFF80",
     "      2                  .086                            64                       56       .073          .070    "},
    {"Label6", Label, {120, 1560, 9495, 255}, 5, "12 b", "back #00FFFF",
     "      1                  .073                            72                       64       .0625        .0595"},
    {"Label5", Label, {120, 1080, 9495, 255}, 4, "12 b", "back #FFFF80",
     "      0                  .060                            80                                 .0469             "},
    {"Label4", Label, {240, 120, 1215, 495}, 3, "12 b", "transparent, c", "SIZE"},
    {"Label3", Label, {7440, 120, 2175, 495}, 2, "12 b", "transparent, c", "TAP DRILL SIZE"},
    {"Label2", Label, {4320, 120, 3135, 495}, 1, "12 b", "transparent, c", "THREADS PER INCH"},
    {"Label1", Label, {1680, 120, 2775, 495}, 0, "12 b", "transparent, c", "OUTSIDE DIAMETER"},
};
// clang-format on

constexpr ScreenLayout kLayout{"SMALLTHREADS", "SMALL THREADS", "#FFFF80", "", kRows};

// Only the labels named here are drawn as cells; a new size needs its row in kRows and its name
// here, or its values stay unaligned. The blanks inside those captions are data: a value's column
// comes from the character position where it starts. The 12 of Label14 starts at 4, nearest to 6,
// and lands under SIZE. A fine tap drill moved from 91 to 86 would be nearer to 82 and land under
// the coarse threads.
constexpr auto kTableRows = controlNames<kLayout, Label>(
    {"Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label11", "Label12", "Label13", "Label14"});
// Over the size, the diameter, the threads (FINE and COARSE) and the tap drills.
constexpr auto kHeadings = controlNames<kLayout, Label>({"Label4", "Label1", "Label15", "Label16"});

// Keeps no state of its own; the object that paints the rows is a child of the screen and is
// destroyed with it.
class SmallThreads : public ScreenOf<kLayout> {
public:
    // The base comes first because drawRowsAsCells looks up the row widgets at once and uses them
    // without a null check.
    explicit SmallThreads(ScreenHost& host) : ScreenOf(host) {
        // Installs a paint filter on each row label, which replaces the label's own drawing and
        // leaves its text unchanged. The filter keeps a view of kHeadings, not a copy, so that
        // array must outlive the screen, while kTableRows is read only during this call. Column
        // centres are worked out from the headings at each paint, so headings moved or given
        // another font later are still followed.
        drawRowsAsCells(*this, kTableRows, kHeadings);
        onClick("Command1", &SmallThreads::back);
    }

private:
    // Returns to the thread menu, unlike the reference screen OTHER, which goes to LIST.
    void back() {
        hideScreen("SMALLTHREADS");
        showScreen("THREAD");
    }
};

}  // namespace

// Ownership passes to the caller, and with it the paint filter the constructor attached.
std::unique_ptr<Screen> makeSmallThreads(ScreenHost& host) { return makeScreen<SmallThreads>(host); }
const ScreenLayout& smallThreadsLayout() { return kLayout; }

}  // namespace kobrix
