// Other Useful Facts: conversion facts for area, length, angle, weight,
// capacity, power and heat, to read off; nothing is computed.

#include "layout/screen.h"

namespace kobrix {

namespace {

using enum ControlKind;

// Each fact is a finished caption, so a correction means retyping text, and related captions must
// be kept in step by hand: 4840 square yards times 9 gives the 43560 square feet of Label3, and 16
// ounces of 28.35 grams give the 453.6 of Label11. Captions in a column start 360 apart while many
// boxes are 495 high, so neighbouring boxes overlap; a longer caption that wraps would run into
// the next fact.
constexpr ControlRow kRows[] = {
    {"Command1", Button, {7680, 2040, 1215, 495}, 22, "", "", "BACK"},
    {"Label23", Label, {5400, 1320, 3615, 495}, 21, "8.25 b", "Y", "1 BTU=778.3 FT.-LBS."},
    {"Label21", Label, {5400, 960, 3615, 495}, 20, "8.25 b", "Y", "1 BTU=252 GRAM-CALORIES"},
    {"Label20", Label, {5400, 600, 3975, 495}, 19, "8.25 b", "Y", "1 KILOWATT=1.34 HORSEPOWER"},
    {"Label19", Label, {5400, 240, 4215, 255}, 18, "8.25 b", "Y", "1 HORSEPOWER= 33000 FT.-LBS. PER MIN."},
    {"Label18", Label, {240, 6360, 2655, 495}, 17, "8.25 b", "Y", "1 HORSEPOWER=746 WATTS"},
    {"Label17", Label, {240, 5280, 2775, 495}, 16, "8.25 b", "Y", "1 U.S. GALLON=3.785 LITERS"},
    {"Label16", Label, {240, 4560, 2895, 495}, 15, "8.25 b", "Y", "1 OUNCE=28.35 GRAMS"},
    {"Label15", Label, {240, 4920, 2655, 495}, 14, "8.25 b", "Y", "1 GRAM=.0353 OUNCES"},
    {"Label14", Label, {240, 3120, 3375, 495}, 13, "8.25 b", "Y", "1 SHORT TON =2000 POUNDS"},
    {"Label13", Label, {240, 3840, 3375, 255}, 12, "8.25 b", "Y", "1 KILOGRAM=2.205 POUNDS"},
    {"Label12", Label, {240, 3480, 3255, 255}, 11, "8.25 b", "Y", "1 SHORT TON=907.2 KILOGRAMS"},
    {"Label11", Label, {240, 4200, 2895, 495}, 10, "8.25 b", "Y", "1 POUND=453.6 GRAMS"},
    {"Label10", Label, {240, 5640, 2775, 495}, 9, "8.25 b", "Y", "1 U.S. QUART=.9463 LITERS"},
    {"Label9", Label, {240, 6000, 2775, 495}, 8, "8.25 b", "Y", "1 LITER=1.057 U.S. QUARTS"},
    {"Label8", Label, {240, 2760, 2655, 495}, 7, "8.25 b", "Y", "1 RADIAN=57.3 DEGREES"},
    {"Label7", Label, {240, 2400, 2775, 255}, 6, "8.25 b", "Y", "1 QUADRANT=1.57 RADIANS"},
    {"Label6", Label, {240, 2040, 2655, 495}, 5, "8.25 b", "Y", "1 QUADRANT=90 DEGREES"},
    {"Label5", Label, {240, 1680, 2535, 495}, 4, "8.25 b", "Y", "1 ROD=5.5 YARDS"},
    {"Label4", Label, {240, 1320, 2775, 495}, 3, "8.25 b", "Y", "1 FATHOM=6 FEET"},
    {"Label3", Label, {240, 960, 2775, 255}, 2, "8.25 b", "Y", "1 ACRE=43560 SQUARE FEET"},
    {"Label2", Label, {240, 600, 3015, 255}, 1, "8.25 b", "Y", "1 ACRE=4840 SQUARE YARDS"},
    {"Label1", Label, {240, 240, 3255, 255}, 0, "8.25 b", "Y", "1 SQUARE MILE=640 ACRES"},
};

// Needs static lifetime, because otherLayout() hands out a reference to it.
constexpr ScreenLayout kLayout{"OTHER", "OTHER USEFUL FACTS", "#004040", "", kRows};

class Other : public ScreenOf<kLayout> {
public:
    // The name ties the handler to the row in kRows, so renaming the button means changing both.
    explicit Other(ScreenHost& host) : ScreenOf(host) { onClick("Command1", &Other::back); }

private:
    // Goes to LIST by name, whichever screen opened this one.
    void back() {
        hideScreen("OTHER");
        showScreen("LIST");
    }
};

}  // namespace

// Other is local to this file, so code elsewhere creates it through this function and owns the
// result.
std::unique_ptr<Screen> makeOther(ScreenHost& host) { return makeScreen<Other>(host); }
const ScreenLayout& otherLayout() { return kLayout; }

}  // namespace kobrix
