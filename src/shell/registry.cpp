/*
 * Expands one list of screens twice, first to declare the functions the list names and then to
 * fill a constant array with their addresses, so a screen's name, factory and table stay on one
 * line. The queries walk that array in list order, and what they point to lasts for the whole run
 * because the array is static. Shell::create takes the factory from here the first time a screen
 * is shown.
 */
#include "shell/registry.h"

#include <array>
#include <memory>

namespace kobrix {

// The catalogue, in its own order: a line a screen, with the name it goes by,
// the factory and the table its file defines (declared here, so that a new
// screen is its file and its line).
// clang-format off
#define KOBRIX_SCREENS(SCREEN) \
    SCREEN("START", makeStart, startLayout) \
    SCREEN("LIST", makeList, listLayout) \
    SCREEN("THREAD", makeThread, threadLayout) \
    SCREEN("BOLTCIRCLE", makeBoltCircle, boltCircleLayout) \
    SCREEN("CEMENT", makeCement, cementLayout) \
    SCREEN("CONVERT", makeConvert, convertLayout) \
    SCREEN("CONVERTER", makeConverter, converterLayout) \
    SCREEN("INDEX", makeIndex, indexLayout) \
    SCREEN("INCHTOMM", makeInchToMm, inchToMmLayout) \
    SCREEN("MMTOINCH", makeMmToInch, mmToInchLayout) \
    SCREEN("TEMP", makeTemp, tempLayout) \
    SCREEN("TAPER", makeTaper, taperLayout) \
    SCREEN("TRIANGLE", makeTriangle, triangleLayout) \
    SCREEN("PAY", makePay, payLayout) \
    SCREEN("RESIST", makeResist, resistLayout) \
    SCREEN("POWER", makePower, powerLayout) \
    SCREEN("CHECKTHREADS", makeCheckThreads, checkThreadsLayout) \
    SCREEN("NEWGEARS", makeNewGears, newGearsLayout) \
    SCREEN("SINE", makeSine, sineLayout) \
    SCREEN("OTHER", makeOther, otherLayout) \
    SCREEN("ACME", makeAcme, acmeLayout) \
    SCREEN("BUTRESS", makeButress, butressLayout) \
    SCREEN("SQUARE", makeSquare, squareLayout) \
    SCREEN("STANDARD", makeStandard, standardLayout) \
    SCREEN("SHARPV", makeSharpV, sharpVLayout) \
    SCREEN("WORM", makeWorm, wormLayout) \
    SCREEN("SMALLTHREADS", makeSmallThreads, smallThreadsLayout) \
    SCREEN("pipe", makePipe, pipeLayout) \
    SCREEN("METTHREAD", makeMetThread, metThreadLayout)
// clang-format on

#define KOBRIX_DECLARE_SCREEN(name, make, layout)   \
    std::unique_ptr<Screen> make(ScreenHost& host); \
    const ScreenLayout& layout();
// Expanded outside the unnamed namespace below: within it these would declare different,
// file-local functions, and definitions such as makeStart in start.cpp would not match them.
KOBRIX_SCREENS(KOBRIX_DECLARE_SCREEN)
#undef KOBRIX_DECLARE_SCREEN

namespace {

#define KOBRIX_SCREEN_ENTRY(name, make, layout) ScreenEntry{name, make, layout},
// The length is deduced from the list, so a new screen needs no count changed.
constexpr std::array kScreens{KOBRIX_SCREENS(KOBRIX_SCREEN_ENTRY)};
#undef KOBRIX_SCREEN_ENTRY

}  // namespace

std::span<const ScreenEntry> screenRegistry() { return kScreens; }

// The match is exact and case-sensitive: "pipe" is found, "PIPE" gives null, which the caller has
// to check for.
const ScreenEntry* findScreen(std::string_view name) {
    for (const auto& entry : kScreens) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

std::vector<std::string_view> screenNames() {
    std::vector<std::string_view> names;
    for (const auto& entry : kScreens) names.push_back(entry.name);
    return names;
}

}  // namespace kobrix
