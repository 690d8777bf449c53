/*
 * Holds a constant table that ties each screen's name to the function that builds it and the
 * function that returns its layout, and offers it whole, by name or as names alone. Shell::create
 * looks a name up here and calls the entry's factory the first time that screen is shown. The
 * table is fixed at compile time and lives for the whole run, so the spans, pointers and names
 * handed out stay valid and need no freeing.
 */
#include "shell/registry.h"

#include <array>

#include "screens/screens.h"

namespace kobrix {

namespace {

// The catalogue, in its own order.
constexpr std::array kScreens{
    ScreenEntry{"START", makeStart, startLayout},
    ScreenEntry{"LIST", makeList, listLayout},
    ScreenEntry{"THREAD", makeThread, threadLayout},
    ScreenEntry{"BOLTCIRCLE", makeBoltCircle, boltCircleLayout},
    ScreenEntry{"CEMENT", makeCement, cementLayout},
    ScreenEntry{"CONVERT", makeConvert, convertLayout},
    ScreenEntry{"CONVERTER", makeConverter, converterLayout},
    ScreenEntry{"INDEX", makeIndex, indexLayout},
    ScreenEntry{"INCHTOMM", makeInchToMm, inchToMmLayout},
    ScreenEntry{"MMTOINCH", makeMmToInch, mmToInchLayout},
    ScreenEntry{"TEMP", makeTemp, tempLayout},
    ScreenEntry{"TAPER", makeTaper, taperLayout},
    ScreenEntry{"TRIANGLE", makeTriangle, triangleLayout},
    ScreenEntry{"PAY", makePay, payLayout},
    ScreenEntry{"RESIST", makeResist, resistLayout},
    ScreenEntry{"POWER", makePower, powerLayout},
    ScreenEntry{"CHECKTHREADS", makeCheckThreads, checkThreadsLayout},
    ScreenEntry{"NEWGEARS", makeNewGears, newGearsLayout},
    ScreenEntry{"SINE", makeSine, sineLayout},
    ScreenEntry{"OTHER", makeOther, otherLayout},
    ScreenEntry{"ACME", makeAcme, acmeLayout},
    ScreenEntry{"BUTRESS", makeButress, butressLayout},
    ScreenEntry{"SQUARE", makeSquare, squareLayout},
    ScreenEntry{"STANDARD", makeStandard, standardLayout},
    ScreenEntry{"SHARPV", makeSharpV, sharpVLayout},
    ScreenEntry{"WORM", makeWorm, wormLayout},
    ScreenEntry{"SMALLTHREADS", makeSmallThreads, smallThreadsLayout},
    ScreenEntry{"pipe", makePipe, pipeLayout},
    ScreenEntry{"METTHREAD", makeMetThread, metThreadLayout},
};

}  // namespace

std::span<const ScreenEntry> screenRegistry() { return kScreens; }

// Compares names exactly, case included: "pipe" finds its entry, "PIPE" gives null. Callers must
// test for null before using the result, as Shell::create does.
const ScreenEntry* findScreen(std::string_view name) {
    // The reference matters: the address returned must be that of the table's element, since a
    // copy would end with the loop.
    for (const auto& entry : kScreens) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// Builds a new vector on each call, but its views point at the table's own text.
std::vector<std::string_view> screenNames() {
    std::vector<std::string_view> names;
    for (const auto& entry : kScreens) names.push_back(entry.name);
    return names;
}

}  // namespace kobrix
