// Resistor values: the value and tolerance of a four-band resistor read from
// its colour bands, each band painted on a picture of the resistor as its
// colour is chosen.

#include "calc/trade.h"
#include "layout/screen.h"
#include "screens/pictures.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;

// Lets the user pick four band colours and reads the resistor's value from them. Choosing a colour
// in a box runs paintBand, which colours or hides the label lying over that band of the picture;
// CALCULATE separately reads the four boxes and writes the tolerance and the value in ohms,
// kilohms and megohms. The table kBands ties each band's number, box and label together for both
// the setting up and the painting.
constexpr PictureArt kPictures[] = {
    {"Image1", 336, 144, drawResistor, "resistor with four colour bands numbered 1 to 4"},
};

// Label5 to Label8 must lie exactly over the bands in the picture, at 15 layout units to a pixel.
// For Label5, (1680 - 1200) / 15 = 32 across and (1560 - 1320) / 15 = 16 down, with 495 / 15 = 33
// by 1695 / 15 = 113 in size, which is the first place in kBandPlaces. Moving Image1 or a band
// label means moving the other, or the drawing, with it.
constexpr ControlRow kRows[] = {
    {"Command3", Button, {7920, 960, 1215, 495}, 10, "", "", "RESET"},
    {"Combo4", Combo, {3960, 4080, 2175, 300}, 7, "", "", "gold"},
    {"Combo3", Combo, {3240, 480, 2175, 300}, 6, "", "", "black"},
    {"Combo2", Combo, {1440, 4080, 1935, 300}, 5, "", "", "black"},
    {"COMBO1", Combo, {360, 480, 2175, 300}, 4, "", "", "black"},
    {"Command2", Button, {7920, 1680, 1215, 495}, 1, "", "", "BACK"},
    {"Command1", Button, {7920, 240, 1215, 495}, 0, "", "", "CALCULATE"},
    {"Label12", Label, {240, 6240, 1815, 495}, 18, "9.75 b", "Y, c", "VALUE IN MEGA OHMS"},
    {"Label11", Label, {2760, 6360, 180, 495}, 17, "18 b", "W, +"},
    {"Label10", Label, {240, 5640, 2175, 495}, 16, "9.75 b", "Y, c", "VALUE IN KILO OHMS"},
    {"Label9", Label, {2760, 5640, 180, 495}, 15, "18 b", "W, +"},
    {"Label8", Label, {4080, 1560, 615, 1695}, 14, "", "text sys8, back sys5, border"},
    {"Label7", Label, {3240, 1560, 495, 1695}, 13, "", "text sys8, back #000080, border"},
    {"Label6", Label, {2400, 1560, 495, 1695}, 12, "", "text sys8, transparent, border"},
    {"Label5", Label, {1680, 1560, 495, 1695}, 11, "", "text #000000, back #0000C0, border"},
    {"Line4", Line, {4440, 3000, 4440, 3960}, -1, "", "colour black, width 1"},
    {"Line3", Line, {2760, 3000, 2760, 4080}, -1, "", "colour black, width 1"},
    {"Line2", Line, {3480, 840, 3480, 2040}, -1, "", "colour black, width 1"},
    {"Line1", Line, {1560, 840, 1920, 2040}, -1, "", "colour black, width 1"},
    {"Image1", Image, {1200, 1320, 5040, 2160}, -1, "", "picture"},
    {"Label4", Label, {7800, 3120, 1215, 495}, 9, "9.75 b", "W"},
    {"Label3", Label, {7680, 2640, 1455, 255}, 8, "9.75 b", "Y, c", "TOLERANCE"},
    {"Label2", Label, {2760, 4920, 180, 495}, 3, "18 b", "W, +"},
    {"Label1", Label, {240, 4920, 2295, 495}, 2, "9.75 b", "Y, c", "VALUE OF RESISTOR IN OHMS"},
};

constexpr AccessibleNote kNotes[] = {
    // The colour boxes have no caption; the picture numbers the bands.
    {"COMBO1", {}, "band 1"},
    {"Combo2", {}, "band 2"},
    {"Combo3", {}, "band 3"},
    {"Combo4", {}, "band 4"},
    // The bands painted over the resistor in the colours chosen.
    {"Label5", "colour of band 1"},
    {"Label6", "colour of band 2"},
    {"Label7", "colour of band 3"},
    {"Label8", "colour of band 4"},
};

constexpr ScreenLayout kLayout{"RESIST", "RESISTOR VALUES", "#004040", "", kRows, kPictures, {}, kNotes};

// Band 1 to 4: its box and the label that paints it on the picture.
struct Band {
    // Counted from 1, as on the picture, and handed to the resistor functions in that form; the
    // index into kBands is one less.
    int number;
    ControlName<kLayout, Combo> box;
    ControlName<kLayout, Label> label;
};
// The order matters, because the constructor's select handlers pick their band by index: Combo3
// uses kBands[2], which is band 3.
constexpr Band kBands[] = {
    {1, "COMBO1", "Label5"},
    {2, "Combo2", "Label6"},
    {3, "Combo3", "Label7"},
    {4, "Combo4", "Label8"},
};

class Resist : public ScreenOf<kLayout> {
public:
    explicit Resist(ScreenHost& host) : ScreenOf(host) {
        // The bands start hidden, so the numbered white places of the picture show through until a
        // colour is chosen.
        for (const Band& band : kBands) setControlVisible(band.label, false);
        // Replaces the colour names that kRows gives the boxes, so that no band looks chosen at
        // the start.
        for (const Band& band : kBands) setText(band.box, kChooseColor);
        // The list is asked for by band number, since the colours on offer may depend on the band.
        for (const Band& band : kBands) {
            for (const auto name : resistorColourList(band.number)) addItem(band.box, name);
        }

        // Joined up after the boxes are filled, so nothing done to them above can reach paintBand.
        // The handlers hold `this` and must not outlive the screen; kBands is static and needs no
        // capture.
        onSelect("COMBO1", [this] { paintBand(kBands[0]); });
        onSelect("Combo2", [this] { paintBand(kBands[1]); });
        onSelect("Combo3", [this] { paintBand(kBands[2]); });
        onSelect("Combo4", [this] { paintBand(kBands[3]); });
        onClick("Command1", &Resist::calculate);
        onClick("Command3", &Resist::reset);
        onClick("Command2", &Resist::back);
    }

private:
    // resistorBandChosen turns the band and the box's text into one of three orders: leave the
    // label alone, show it in a colour, or hide it.
    void paintBand(const Band& band) {
        const BandPaint paint = resistorBandChosen(band.number, text(band.box));
        switch (paint.change) {
            case BandPaint::Change::None:
                break;
            case BandPaint::Change::Show:
                // Packs the colour as red, green, blue from the top byte down: 255, 165, 0 becomes
                // 0xFFA500. Each part has to lie within 0 to 255, or it would spill into its
                // neighbour. The colour is set before the label is shown, so a hidden band comes
                // up already in its new colour.
                setBack(band.label,
                        Rgb(paint.colour.red) << 16 | Rgb(paint.colour.green) << 8 | Rgb(paint.colour.blue));
                setControlVisible(band.label, true);
                break;
            case BandPaint::Change::Hide:
                setControlVisible(band.label, false);
                break;
        }
    }

    void calculate() {
        const auto result = resistorValue(text("COMBO1"), text("Combo2"), text("Combo3"), text("Combo4"));
        // Called whether or not there are messages, because the tolerance below is to be written
        // in either case.
        messages(result.messages);
        // Written ahead of the check, so Label4 follows the present colours even when the value
        // cannot be given.
        writeTexts(*this, "Label4", result.tolerance);
        // With a message, the three value labels keep what they showed before.
        if (!result.messages.empty()) return;
        writeTexts(*this, {{"Label2", result.ohms}, {"Label9", result.kiloOhms}, {"Label11", result.megaOhms}});
    }
    // Empties the four result labels; the colours chosen and the painted bands stay.
    void reset() { clearTexts(*this, {"Label2", "Label4", "Label9", "Label11"}); }
    void back() {
        showScreen("LIST");
        hideScreen("RESIST");
    }
};

}  // namespace

std::unique_ptr<Screen> makeResist(ScreenHost& host) { return makeScreen<Resist>(host); }
const ScreenLayout& resistLayout() { return kLayout; }

}  // namespace kobrix
