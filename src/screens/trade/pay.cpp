// Pay cheque: gross pay for one period from straight, time-and-a-half and
// double-time hours, the hourly rate, a living allowance and a shift premium.

#include "calc/trade.h"
#include "layout/screen.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;

// Lays out the pay cheque screen and carries its six entries to payCheque and the five amounts
// back. The entries stand in one row, with the money earned from each of the first four shown
// directly below it and the gross total further down. The calculation itself, and the judging of
// what was typed, lie in payCheque; this screen shows its messages or writes its results, not
// both. State lives in the controls alone.
constexpr ControlRow kRows[] = {
    {"Command3", Button, {120, 4080, 1215, 495}, 20, "", "", "RESET"},
    {"Text6", Field, {7320, 1440, 1215, 495}, 19},
    {"Text5", Field, {5760, 1440, 1215, 495}, 18},
    {"Command2", Button, {120, 4800, 1215, 495}, 13, "", "", "BACK"},
    {"Command1", Button, {120, 3360, 1215, 495}, 12, "", "", "CALCULATE", 1},
    {"Text4", Field, {4320, 1440, 1215, 495}, 3},
    {"Text3", Field, {2880, 1440, 1215, 495}, 2},
    {"Text2", Field, {1440, 1440, 1215, 495}, 1},
    {"Text1", Field, {0, 1440, 1215, 495}, 0},
    {"Label12", Label, {4440, 600, 1215, 735}, 17, "", "Y, c", "SHIFT PREMIUM IN PERCENT"},
    {"Label11", Label, {3000, 600, 1215, 615}, 16, "", "Y, c", "HOURS WORKED AT DOUBLE TIME"},
    {"Label10", Label, {1440, 480, 1215, 855}, 15, "", "Y, c", "HOURS WORKED AT TIME AND A HALF"},
    {"Label9", Label, {0, 480, 1215, 855}, 14, "", "Y, c", "HOURS WORKED AT STRAIGHT TIME"},
    {"Label8", Label, {4320, 2160, 1215, 495}, 11, "", "W, c", "MONEY EARNED"},
    {"Label7", Label, {2880, 2160, 1215, 495}, 10, "", "W, c", "MONEY EARNED"},
    {"Label6", Label, {1440, 2160, 1215, 495}, 9, "", "W, c", "MONEY EARNED"},
    {"Label5", Label, {0, 2160, 1215, 495}, 8, "", "W, c", "MONEY EARNED"},
    {"Label4", Label, {7320, 3960, 150, 360}, 7, "12 b", "text #0000FF, back #FFFFFF, border, +"},
    {"Label3", Label, {5880, 720, 1215, 495}, 6, "", "Y, c", "HOURLY RATE OF PAY"},
    {"Label2", Label, {7320, 720, 1215, 495}, 5, "", "Y, c", "COST OFLIVING ALLOWANCE"},
    {"Label1", Label, {5880, 3960, 1215, 495}, 4, "", "Y, c", "TOTAL GROSS INCOME"},
};

constexpr ScreenLayout kLayout{"PAY", "PAY CHECK CALCULATOR", "#004040", "", kRows};

class Pay : public ScreenOf<kLayout> {
public:
    explicit Pay(ScreenHost& host) : ScreenOf(host) {
        onClick("Command1", &Pay::calculate);
        // The button numbers differ in meaning from screen to screen: here Command3 is captioned
        // RESET and Command2 BACK, so go by the captions in kRows when changing these lines.
        onClick("Command3", &Pay::reset);
        onClick("Command2", &Pay::back);
    }

private:
    void calculate() {
        // From Text1 to Text6 the entries are straight-time, time-and-a-half and double-time
        // hours, shift premium in percent, hourly rate and living allowance. All six have the same
        // type, so two of them exchanged would still compile and give a wrong cheque.
        const auto result =
            payCheque(text("Text1"), text("Text2"), text("Text3"), text("Text4"), text("Text5"), text("Text6"));
        // A refused entry ends the press before anything is written, so the five amounts still
        // belong to the last calculation that succeeded.
        if (!result.messages.empty()) return messages(result.messages);
        // Label5 to Label8 stand under Text1 to Text4 at the same left edges (0, 1440, 2880,
        // 4320). The total goes to Label4, which sits beside its caption, Label1.
        writeTexts(*this, {{"Label5", result.straightTimeMoney},
                           {"Label6", result.timeAndAHalfMoney},
                           {"Label7", result.doubleTimeMoney},
                           {"Label8", result.shiftPremiumMoney},
                           {"Label4", result.totalGrossIncome}});
    }
    // Lists the six fields and the five amounts. The remaining labels are captions and must stay
    // out of the list, or their wording would be wiped.
    void reset() {
        clearTexts(*this, {"Text1", "Text2", "Text3", "Text4", "Text6", "Text5", "Label4", "Label5", "Label6", "Label7",
                           "Label8"});
    }
    void back() {
        showScreen("LIST");
        hideScreen("PAY");
    }
};

}  // namespace

std::unique_ptr<Screen> makePay(ScreenHost& host) { return makeScreen<Pay>(host); }
const ScreenLayout& payLayout() { return kLayout; }

}  // namespace kobrix
