#include "shell/registry.h"

#include <array>

#include "screens/screens.h"

namespace kobrix {

namespace {

// Screens whose controls are still to come: their name, title and colour.
template <const ScreenLayout& layout>
std::unique_ptr<Screen> placeholder(ScreenHost& host) {
    return std::make_unique<Screen>(layout, host);
}

constexpr ScreenLayout kBoltCircle{"BOLTCIRCLE", "BOLT CIRCLE", "#004040", "12 b", {}};
constexpr ScreenLayout kCement{"CEMENT", "CEMENT PAD", "#004040", "", {}};
constexpr ScreenLayout kConvert{"CONVERT", "DECIMAL TO DEGREES", "#004040", "", {}};
constexpr ScreenLayout kConverter{"CONVERTER", "CONVERTER", "#004040", "", {}};
constexpr ScreenLayout kIndex{"INDEX", "DIVIDING HEAD", "#004040", "8.25 b", {}};
constexpr ScreenLayout kInchToMm{"INCHTOMM", "AMERICAN TO METRIC", "#004040", "", {}};
constexpr ScreenLayout kMmToInch{"MMTOINCH", "METRIC TO AMERICAN", "#004040", "", {}};
constexpr ScreenLayout kTaper{"TAPER", "TAPER PER FOOT", "#004040", "", {}};
constexpr ScreenLayout kTriangle{"TRIANGLE", "RIGHT TRIANGLES", "#004040", "", {}};
constexpr ScreenLayout kPay{"PAY", "PAY CHECK CALCULATOR", "#004040", "", {}};
constexpr ScreenLayout kResist{"RESIST", "RESISTOR VALUES", "#004040", "", {}};
constexpr ScreenLayout kPower{"POWER", "ELECTRIC POWER", "#004040", "", {}};
constexpr ScreenLayout kCheckThreads{"CHECKTHREADS", "3 WIRE METHOD FOR CHECKING THREADS", "#004040", "", {}};
constexpr ScreenLayout kNewGears{"NEWGEARS", "GEARS", "#004040", "", {}};
constexpr ScreenLayout kSine{"SINE", "Form7", "#004040", "", {}};
constexpr ScreenLayout kOther{"OTHER", "OTHER USEFUL FACTS", "#004040", "", {}};
constexpr ScreenLayout kAcme{"ACME", "ACME THREADS", "#004040", "", {}};
constexpr ScreenLayout kButress{"BUTRESS", "BUTRESS THREAD", "#004040", "", {}};
constexpr ScreenLayout kSquare{"SQUARE", "SQUARE THREADS", "#004040", "", {}};
constexpr ScreenLayout kStandard{"STANDARD", "AMERICAN STANDARD THREAD", "#004040", "", {}};
constexpr ScreenLayout kSharpV{"SHARPV", "SHARP V THREADS", "#004040", "", {}};
constexpr ScreenLayout kWorm{"WORM", "WORM THREADS", "#004040", "", {}};
constexpr ScreenLayout kSmallThreads{"SMALLTHREADS", "SMALL THREADS", "#FFFF80", "", {}};
constexpr ScreenLayout kPipe{"pipe", "PIPE THREADS", "#004040", "", {}};
constexpr ScreenLayout kMetThread{"METTHREAD", "METRIC THREADS", "#004040", "", {}};

// The catalogue, in its own order.
constexpr std::array kScreens{
    ScreenEntry{"START", makeStart},
    ScreenEntry{"LIST", makeList},
    ScreenEntry{"THREAD", makeThread},
    ScreenEntry{"BOLTCIRCLE", placeholder<kBoltCircle>},
    ScreenEntry{"CEMENT", placeholder<kCement>},
    ScreenEntry{"CONVERT", placeholder<kConvert>},
    ScreenEntry{"CONVERTER", placeholder<kConverter>},
    ScreenEntry{"INDEX", placeholder<kIndex>},
    ScreenEntry{"INCHTOMM", placeholder<kInchToMm>},
    ScreenEntry{"MMTOINCH", placeholder<kMmToInch>},
    ScreenEntry{"TEMP", makeTemp},
    ScreenEntry{"TAPER", placeholder<kTaper>},
    ScreenEntry{"TRIANGLE", placeholder<kTriangle>},
    ScreenEntry{"PAY", placeholder<kPay>},
    ScreenEntry{"RESIST", placeholder<kResist>},
    ScreenEntry{"POWER", placeholder<kPower>},
    ScreenEntry{"CHECKTHREADS", placeholder<kCheckThreads>},
    ScreenEntry{"NEWGEARS", placeholder<kNewGears>},
    ScreenEntry{"SINE", placeholder<kSine>},
    ScreenEntry{"OTHER", placeholder<kOther>},
    ScreenEntry{"ACME", placeholder<kAcme>},
    ScreenEntry{"BUTRESS", placeholder<kButress>},
    ScreenEntry{"SQUARE", placeholder<kSquare>},
    ScreenEntry{"STANDARD", placeholder<kStandard>},
    ScreenEntry{"SHARPV", placeholder<kSharpV>},
    ScreenEntry{"WORM", placeholder<kWorm>},
    ScreenEntry{"SMALLTHREADS", placeholder<kSmallThreads>},
    ScreenEntry{"pipe", placeholder<kPipe>},
    ScreenEntry{"METTHREAD", placeholder<kMetThread>},
};

}  // namespace

std::span<const ScreenEntry> screenRegistry() { return kScreens; }

const ScreenEntry* findScreen(std::string_view name) {
    for (const auto& entry : kScreens) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace kobrix
