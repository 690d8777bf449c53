#include "shell/registry.h"

#include <array>

#include "screens/screens.h"

namespace kobrix {

namespace {

// The catalogue, in its own order.
constexpr std::array kScreens{
    ScreenEntry{"START", makeStart},
    ScreenEntry{"LIST", makeList},
    ScreenEntry{"THREAD", makeThread},
    ScreenEntry{"BOLTCIRCLE", makeBoltCircle},
    ScreenEntry{"CEMENT", makeCement},
    ScreenEntry{"CONVERT", makeConvert},
    ScreenEntry{"CONVERTER", makeConverter},
    ScreenEntry{"INDEX", makeIndex},
    ScreenEntry{"INCHTOMM", makeInchToMm},
    ScreenEntry{"MMTOINCH", makeMmToInch},
    ScreenEntry{"TEMP", makeTemp},
    ScreenEntry{"TAPER", makeTaper},
    ScreenEntry{"TRIANGLE", makeTriangle},
    ScreenEntry{"PAY", makePay},
    ScreenEntry{"RESIST", makeResist},
    ScreenEntry{"POWER", makePower},
    ScreenEntry{"CHECKTHREADS", makeCheckThreads},
    ScreenEntry{"NEWGEARS", makeNewGears},
    ScreenEntry{"SINE", makeSine},
    ScreenEntry{"OTHER", makeOther},
    ScreenEntry{"ACME", makeAcme},
    ScreenEntry{"BUTRESS", makeButress},
    ScreenEntry{"SQUARE", makeSquare},
    ScreenEntry{"STANDARD", makeStandard},
    ScreenEntry{"SHARPV", makeSharpV},
    ScreenEntry{"WORM", makeWorm},
    ScreenEntry{"SMALLTHREADS", makeSmallThreads},
    ScreenEntry{"pipe", makePipe},
    ScreenEntry{"METTHREAD", makeMetThread},
};

}  // namespace

std::span<const ScreenEntry> screenRegistry() { return kScreens; }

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
