// A screen whose handlers name a control with one slip, chosen by -DSLIP=N, to
// be compiled: every slip must stop the build, by the name of what is wrong
// (a control the table does not have, or one of another kind than the call
// works on); with no slip the screen compiles.

#include <optional>
#include <string>

#include "layout/screen.h"
#include "screens/writes.h"

#ifndef SLIP
#define SLIP 0
#endif

namespace kobrix {
namespace {

using enum ControlKind;

constexpr ControlRow kRows[] = {
    {"Text1", Field, {120, 120, 1215, 495}, 0, "", "", "", 1},
    {"Command1", Button, {1560, 120, 1215, 495}, 1, "", "", "CALCULATE", 1},
    {"Label1", Label, {120, 840, 1215, 495}, 2, "12 b", "W, +"},
    {"Option1", Option, {120, 1560, 1455, 495}, 3, "9.75 b", "text #FFFF00, back #004040", "INCHES"},
    {"HScroll1", HScroll, {120, 2280, 4095, 255}, 4, "", "min 1, max 100, large step 10, value 1"},
    {"List1", List, {120, 2760, 1500, 900}, 5, "", "white, black text"},
};

constexpr ScreenLayout kLayout{"T", "T", "#004040", "", kRows};

#if SLIP == 8  // a result kept as a label that is a field in the table
constexpr ControlName<kLayout, Label> kResult = "Text1";
#else
constexpr ControlName<kLayout, Label> kResult = "Label1";
#endif

class Handlers : public ScreenOf<kLayout> {
public:
    explicit Handlers(ScreenHost& host) : ScreenOf(host) {
#if SLIP == 3  // a label clicked
        onClick("Label1", &Handlers::calculate);
#else
        onClick("Command1", &Handlers::calculate);
#endif
        onChange("HScroll1", [this](int at) { setText(kResult, std::to_string(at)); });
    }

private:
    void calculate() {
#if SLIP == 1  // a misspelt field
        const std::string entered = text("Txet1");
#else
        const std::string entered = text("Text1");
#endif
#if SLIP == 2  // a field asked whether it is selected
        const bool inches = checked("Text1");
#else
        const bool inches = checked("Option1");
#endif
#if SLIP == 4  // the text of a list set
        setText("List1", entered);
#else
        addItem("List1", entered);
#endif
#if SLIP == 5  // a field read as a scroll bar
        const int at = value("Text1");
#else
        const int at = value("HScroll1");
#endif
        const std::optional<std::string> shown = inches ? std::to_string(at) : std::string();
#if SLIP == 6  // a misspelt label written through the shared helper
        writeTexts(*this, {{ "Label2", shown }});
#else
        writeTexts(*this, {{"Label1", shown}});
#endif
#if SLIP == 7  // a misspelt control emptied through the shared helper
        clearTexts(*this, {"Text1", "Lable1"});
#else
        clearTexts(*this, {"Text1", "Label1"});
#endif
    }
};

}  // namespace

std::unique_ptr<Screen> makeHandlers(ScreenHost& host) { return makeScreen<Handlers>(host); }

}  // namespace kobrix
