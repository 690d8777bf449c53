#pragma once

// Electrical and trade calculators: Ohm's law, the resistor colour code, the
// pay cheque and the concrete pad.
//
// Inputs, per press:
// - electricPower: the voltage, current, resistance and power as typed (read
//   leniently) and whether the current is in milliamps. Only the values of
//   the case that runs are returned.
// - resistorColourList: the colour names band 1 to 4 is chosen from.
// - resistorBandChosen: the band number 1 to 4 and the text chosen for it;
//   says how to paint that band.
// - resistorValue: the texts chosen for the four bands, compared whole with
//   the colour names.
// - payCheque: the straight-time, time-and-a-half and double-time hours, the
//   shift premium, the hourly rate and the allowance as typed (read
//   leniently).
// - concretePad: the length, width, thickness and price as typed (read
//   leniently).
//
// Every press returns what it shows (calc/press.h), each result a ready
// display text. When a press fails (messages not empty) it writes nothing,
// except where a member's comment says otherwise.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/press.h"
#include "common/numbers.h"

namespace kobrix {

// ---- Electric power ----

// Each value returned replaces the typed value of the same name; a value the
// case that ran does not compute stays as typed. The current is in milliamps
// when `milliamps` is set, else in amps. When no case runs, nothing is
// returned and no message is shown. Cases give their two values in this
// order: resistance then power; current then power; voltage then power;
// current then resistance; voltage then resistance; current then voltage.
struct PowerResult : PressResult {
    std::optional<std::string> voltage;
    std::optional<std::string> current;
    std::optional<std::string> resistance;
    std::optional<std::string> power;
};

PowerResult electricPower(std::string_view voltage, std::string_view current, std::string_view resistance,
                          std::string_view power, bool milliamps);

// ---- Resistor colour code ----

// What each band reads until the user picks a colour for it.
inline constexpr std::string_view kChooseColor = "choose color";
inline constexpr std::string_view kChooseColorMessage = "YOU MUST CHOOSE A COLOR FOR EACH BAND";

struct BandColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const BandColour&, const BandColour&) = default;
};

// The names of band 1 to 4's list, in list order; empty for any other band.
std::span<const std::string_view> resistorColourList(int band);

// How a band's paint changes after a colour name was chosen for it.
struct BandPaint {
    enum class Change { None, Show, Hide };
    Change change = Change::None;
    BandColour colour;  // the colour to paint with when change is Show
    friend bool operator==(const BandPaint&, const BandPaint&) = default;
};

BandPaint resistorBandChosen(int band, std::string_view text);

struct ResistorResult : PressResult {
    std::optional<std::string> ohms;
    std::optional<std::string> kiloOhms;
    std::optional<std::string> megaOhms;
    // Written whenever band 4 holds a tolerance colour, even when the value
    // bands stopped the press with a message.
    std::optional<std::string> tolerance;
};

ResistorResult resistorValue(std::string_view band1, std::string_view band2, std::string_view band3,
                             std::string_view band4);

// ---- Pay cheque ----

// All five texts are written whenever messages is empty.
struct PayResult : PressResult {
    std::optional<std::string> straightTimeMoney;
    std::optional<std::string> timeAndAHalfMoney;
    std::optional<std::string> doubleTimeMoney;
    std::optional<std::string> shiftPremiumMoney;
    std::optional<std::string> totalGrossIncome;
};

PayResult payCheque(std::string_view straightHours, std::string_view timeAndAHalfHours,
                    std::string_view doubleTimeHours, std::string_view premiumPercent, std::string_view hourlyRate,
                    std::string_view allowance);

// ---- Concrete pad ----

inline constexpr std::string_view kPadMessage = "YOU MUST ENTER A VALUE IN THE BOX'S";

// Both texts are written whenever messages is empty.
struct ConcreteResult : PressResult {
    std::optional<std::string> cubicYards;
    std::optional<std::string> cost;
};

ConcreteResult concretePad(std::string_view lengthFeet, std::string_view widthFeet, std::string_view thicknessInches,
                           std::string_view pricePerYard);

}  // namespace kobrix
