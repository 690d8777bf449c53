#include "calc/threads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers.h"
#include "common/result.h"

namespace kobrix {
namespace {

// An expected text as the results hold it, so that a failure prints both as text.
using Text = std::optional<std::string>;

using Messages = std::vector<std::string_view>;

const Messages kNone{};

// ---- Thread forms -------------------------------------------------------

struct AcmeCase {
    const char* tpi;
    const char* od;
    const char* p;
    const char* d;
    const char* w;
    const char* f;
    const char* hole;
};

TEST(ThreadAcme, StoresEveryDimensionAsFourDecimalsAndReusesIt) {
    // The hole is the screw's root diameter (OD - 2 D) plus 0.02, i.e.
    // OD - (D - 0.01) x 2: for 1"-5 the root is 0.78 and the hole 0.8, as
    // the handbook's nut minor diameter (0.80); it used to come out 0.76.
    const AcmeCase cases[] = {
        {"5", "1", "0.2", "0.11", "0.0689", "0.0741", "0.8"},
        {"10", "0.75", "0.1", "0.06", "0.0319", "0.0371", "0.65"},
        // P stores 0.1667; 0.1667 / 2 + 0.01 is 0.09335 in decimals but its
        // double lies just below, so D is 0.0933, and the hole uses that D:
        // 1 - 0.0833 x 2.
        {"6", "1", "0.1667", "0.0933", "0.0566", "0.0618", "0.8334"},
        // 1 / 32 is exactly 0.03125: the half goes to the even 0.0312.
        {"32", "1", "0.0312", "0.0256", "0.0064", "0.0116", "0.9688"},
        // The diameter alone is read leniently: its leading number counts.
        {"5", "1in", "0.2", "0.11", "0.0689", "0.0741", "0.8"},
    };
    for (const auto& c : cases) {
        const AcmeThread r = acmeThread(c.tpi, c.od);
        SCOPED_TRACE(std::string(c.tpi) + " / " + c.od);
        EXPECT_EQ(r.messages, kNone);
        EXPECT_EQ(r.pitch, Text{c.p});
        EXPECT_EQ(r.depth, Text{c.d});
        EXPECT_EQ(r.rootFlat, Text{c.w});
        EXPECT_EQ(r.crestFlat, Text{c.f});
        EXPECT_EQ(r.holeSize, Text{c.hole});
    }
}

struct ButtressCase {
    const char* tpi;
    const char* od;
    const char* p;
    const char* d;
    const char* f;
    const char* hole;
};

TEST(ThreadButtress, RoundsExactHalvesToEvenAndTheHoleOnce) {
    const ButtressCase cases[] = {
        {"5", "1", "0.2", "0.15", "0.025", "0.72"},
        // D = 0.09375 exactly: to the even 0.0938.
        {"8", "1", "0.125", "0.0938", "0.0156", "0.8325"},
        // F = 0.03125 exactly: to the even 0.0312.
        {"4", "1", "0.25", "0.1875", "0.0312", "0.645"},
        // The stored P of 0.05 is a double just above 0.05, so P / 8 lies just
        // above 0.00625 and goes up, not to the even 0.0062.
        {"20", "1", "0.05", "0.0375", "0.0063", "0.945"},
        {"32", "0.5", "0.0312", "0.0234", "0.0039", "0.4732"},
        // Only the exact text "0" is refused; "0.0" is a diameter of 0.
        {"5", "0.0", "0.2", "0.15", "0.025", "-0.28"},
    };
    for (const auto& c : cases) {
        const ButtressThread r = buttressThread(c.tpi, c.od);
        SCOPED_TRACE(std::string(c.tpi) + " / " + c.od);
        EXPECT_EQ(r.messages, kNone);
        EXPECT_EQ(r.pitch, Text{c.p});
        EXPECT_EQ(r.depth, Text{c.d});
        EXPECT_EQ(r.flat, Text{c.f});
        EXPECT_EQ(r.holeSize, Text{c.hole});
    }
}

struct SquareCase {
    const char* tpi;
    const char* od;
    const char* p;
    const char* w;
    const char* h;
    const char* hole;
};

TEST(ThreadSquare, HalvesTheStoredPitchAndReadsTheDiameterFromItsDigits) {
    const SquareCase cases[] = {
        {"5", "1", "0.2", "0.1", "0.1", "0.82"},
        // 0.3333 / 2 as a double lies just below 0.16665.
        {"3", "1", "0.3333", "0.1666", "0.1666", "0.6868"},
        {"32", "1", "0.0312", "0.0156", "0.0156", "0.9888"},
        // "0.00015" is rounded from its digits to 0.0002; through a double it
        // would have been 0.0001.
        {"5", "0.00015", "0.2", "0.1", "0.1", "-0.1798"},
    };
    for (const auto& c : cases) {
        const SquareThread r = squareThread(c.tpi, c.od);
        SCOPED_TRACE(std::string(c.tpi) + " / " + c.od);
        EXPECT_EQ(r.messages, kNone);
        EXPECT_EQ(r.pitch, Text{c.p});
        EXPECT_EQ(r.grooveWidth, Text{c.w});
        EXPECT_EQ(r.height, Text{c.h});
        EXPECT_EQ(r.holeSize, Text{c.hole});
    }
}

struct StandardCase {
    const char* tpi;
    const char* od;
    const char* p;
    const char* d;
    const char* f;
    const char* hole;
};

TEST(ThreadStandard, WorkedValues) {
    const StandardCase cases[] = {
        // 0.015625 stores as 0.0156; hole = 0.5 - 0.75 x 0.1624.
        {"8", "0.5", "0.125", "0.0812", "0.0156", "0.3782"},
        {"10", "0.75", "0.1", "0.065", "0.0125", "0.6525"},
    };
    for (const auto& c : cases) {
        const StandardThread r = standardThread(c.tpi, c.od);
        SCOPED_TRACE(std::string(c.tpi) + " / " + c.od);
        EXPECT_EQ(r.messages, kNone);
        EXPECT_EQ(r.pitch, Text{c.p});
        EXPECT_EQ(r.depth, Text{c.d});
        EXPECT_EQ(r.flat, Text{c.f});
        EXPECT_EQ(r.holeSize, Text{c.hole});
    }
}

struct SharpVCase {
    const char* tpi;
    const char* od;
    const char* p;
    const char* d;
    const char* hole;
};

TEST(ThreadSharpV, WorkedValues) {
    const SharpVCase cases[] = {
        {"10", "0.75", "0.1", "0.0866", "0.6201"},
        {"5", "1", "0.2", "0.1732", "0.7402"},
    };
    for (const auto& c : cases) {
        const SharpVThread r = sharpVThread(c.tpi, c.od);
        SCOPED_TRACE(std::string(c.tpi) + " / " + c.od);
        EXPECT_EQ(r.messages, kNone);
        EXPECT_EQ(r.pitch, Text{c.p});
        EXPECT_EQ(r.depth, Text{c.d});
        EXPECT_EQ(r.holeSize, Text{c.hole});
    }
}

struct WormCase {
    const char* tpi;
    const char* od;
    const char* p;
    const char* d;
    const char* w;
    const char* a;
    const char* b;
};

TEST(ThreadWorm, ShowsFullDoublesFromTheStoredThreadsPerInch) {
    const WormCase cases[] = {
        {"4", "2", "0.25", "0.17165", "0.125", "0.0795", "0.0775"},
        {"3", "1", "0.333333333333333", "0.228866666666667", "0.166666666666667", "0.106", "0.103333333333333"},
        // Read leniently: the leading 4 counts.
        {"4abc", "2", "0.25", "0.17165", "0.125", "0.0795", "0.0775"},
        // The threads per inch is held as four decimals (3.0000) before 1 / TPI.
        {"2.99996", "1", "0.333333333333333", "0.228866666666667", "0.166666666666667", "0.106", "0.103333333333333"},
    };
    for (const auto& c : cases) {
        const WormThread r = wormThread(c.tpi, c.od);
        SCOPED_TRACE(std::string(c.tpi) + " / " + c.od);
        EXPECT_EQ(r.messages, kNone);
        EXPECT_EQ(r.pitch, Text{c.p});
        EXPECT_EQ(r.wholeDepth, Text{c.d});
        EXPECT_EQ(r.pitchLineGroove, Text{c.w});
        EXPECT_EQ(r.addendum, Text{c.a});
        EXPECT_EQ(r.rootGroove, Text{c.b});
    }
}

struct MessageCase {
    const char* tpi;
    const char* od;
    Messages messages;
};

// A stopped press carries its messages and no result at all.
template <class Shown>
void expectStopped(const Shown& r, const Messages& messages) {
    EXPECT_EQ(r.messages, messages);
    EXPECT_EQ(r.pitch, std::nullopt);
    EXPECT_EQ(r.holeSize, std::nullopt);
}

const Messages kTpi{kThreadsPerInchMessage};
const Messages kOd{kOutsideDiameterMessage};
const Messages kTpiThenOd{kThreadsPerInchMessage, kOutsideDiameterMessage};

TEST(ThreadChecked, EveryCheckRunsAndOnlyTheExactTextZeroCountsAsZero) {
    const MessageCase cases[] = {
        {"", "", kTpiThenOd},
        {"0", "0", kTpiThenOd},
        {"", "1", kTpi},
        {"0", "1", kTpi},
        {"5", "", kOd},
        {"5", "0", kOd},
        // Passing the checks, these zeros and non-numbers meet the strict
        // reader or the division and get the field's own message.
        {"0.0", "1", kTpi},
        {" 0", "1", kTpi},
        {"00", "1", kTpi},
        {"5x", "1", kTpi},
        {"1e999", "1", {kTooLarge}},
        {"1e-20", "1", {kTooLarge}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.tpi + "' / '" + c.od + "'");
        expectStopped(acmeThread(c.tpi, c.od), c.messages);
        expectStopped(buttressThread(c.tpi, c.od), c.messages);
        expectStopped(standardThread(c.tpi, c.od), c.messages);
    }
}

TEST(ThreadChecked, StrictlyReadDiameterThatIsNoNumber) {
    // The buttress screen shows all four results together, so nothing is written.
    expectStopped(buttressThread("5", "1/2/3"), kOd);
    expectStopped(buttressThread("5", "1e999"), Messages{kTooLarge});
}

// Every result is worked out before any is written: a diameter that cannot
// be used leaves no new pitch beside the hole size of an earlier press (8 TPI
// then 10 with "1/2/3" used to show the new P next to the old hole).
// Every case of the press stops with its messages and writes none of the
// results, those named here included.
template <class Shown, std::size_t N>
void expectEachStopped(const MessageCase (&cases)[N], Shown (*press)(std::string_view, std::string_view),
                       std::initializer_list<std::optional<std::string> Shown::*> others) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.tpi + "' / '" + c.od + "'");
        const Shown r = press(c.tpi, c.od);
        expectStopped(r, c.messages);
        for (const auto other : others) EXPECT_EQ(r.*other, std::nullopt);
    }
}

TEST(ThreadChecked, ADiameterThatCannotBeUsedWritesNothing) {
    const MessageCase standards[] = {{"8", "abc", kOd}, {"8", "1/2/3", kOd}, {"8", "1e999", {kTooLarge}}};
    expectEachStopped(standards, standardThread, {&StandardThread::depth, &StandardThread::flat});
    // The square screen checks nothing, so even an empty diameter gets this far.
    const MessageCase squares[] = {{"5", "", kOd}, {"5", "0.5in", kOd}, {"5", "1e30", {kTooLarge}}};
    expectEachStopped(squares, squareThread, {&SquareThread::grooveWidth, &SquareThread::height});
    // The acme diameter is read leniently: one that reads as 0 or below would
    // give a negative hole (-0.2 for 5 TPI) and gets the diameter message.
    const MessageCase acmes[] = {{"5", "abc", kOd}, {"5", "0.0", kOd}, {"5", "-1", kOd}, {"5", "1e300", {kTooLarge}}};
    expectEachStopped(acmes, acmeThread, {&AcmeThread::depth, &AcmeThread::rootFlat, &AcmeThread::crestFlat});
}

TEST(ThreadUnchecked, SquareAndSharpVStopOnTheFirstEntryThatCannotBeUsed) {
    const MessageCase cases[] = {
        {"", "", kTpi},
        {"0", "1", kTpi},
        {"abc", "1", kTpi},
        {"1e-20", "1", {kTooLarge}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.tpi + "' / '" + c.od + "'");
        expectStopped(squareThread(c.tpi, c.od), c.messages);
        expectStopped(sharpVThread(c.tpi, c.od), c.messages);
    }
    // The sharp V shows its three results together: a bad diameter writes nothing.
    expectStopped(sharpVThread("5", ""), kOd);
    expectStopped(sharpVThread("5", "0.5in"), kOd);
}

TEST(ThreadWorm, ChecksEmptinessThenZeroAndStopsOnAZeroThatGetsThrough) {
    const Messages each{kThreadEmptyFieldMessage};
    const Messages zero{kWormZeroMessage};
    const Messages both{kThreadEmptyFieldMessage, kWormZeroMessage};
    const MessageCase cases[] = {
        {"", "", each},     {"", "0", both},        {"0", "", both},
        {"4", "0", zero},   {"0", "2", zero},       {"abc", "2", zero},
        {"0.0", "2", zero}, {"0.00004", "2", zero}, {"4", "1e300", {kTooLarge}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.tpi + "' / '" + c.od + "'");
        const WormThread r = wormThread(c.tpi, c.od);
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_EQ(r.pitch, std::nullopt);
        EXPECT_EQ(r.rootGroove, std::nullopt);
    }
}

// ---- Pipe thread table ---------------------------------------------------

TEST(PipeThreadTable, GaugeDiameterFollowsTheTaperOverTheHandTightEngagement) {
    // Taper of 1 in 16 on the diameter; the table's values are given to 0.00001.
    for (const PipeThreadRow& row : kPipeThreadTable) {
        SCOPED_TRACE(row.size);
        const double taperEnd = row.pitchDiameterAtPipeEnd + row.handTightEngagement / 16;
        EXPECT_LE(std::fabs(row.pitchDiameterAtGauge - taperEnd), 0.00001 + 1e-12);
    }
}

TEST(PipeThreadTable, EffectiveThreadIsTheStandardLengthToFourDecimals) {
    // L2 = (0.8 D + 6.8) / n.
    for (const PipeThreadRow& row : kPipeThreadTable) {
        SCOPED_TRACE(row.size);
        const Result<Fixed> expected = toFixed((0.8 * row.outsideDiameter + 6.8) / row.threadsPerInch);
        const Result<Fixed> stored = toFixed(row.effectiveThread);
        ASSERT_TRUE(expected.ok());
        ASSERT_TRUE(stored.ok());
        EXPECT_EQ(*stored, *expected);
    }
}

struct PipeCase {
    const char* size;
    const char* a;
    const char* b;
    const char* d;
    const char* l1;
    const char* l2;
    const char* tpi;
    const char* tapDrill;
};

TEST(PipeThreadSize, ShowsTheRowAsDoubles) {
    const PipeCase cases[] = {
        {"1/8", "0.36351", "0.37476", "0.405", "0.18", "0.2639", "27", "0.339"},
        {"3/8", "0.61201", "0.62701", "0.675", "0.24", "0.4078", "18", "0.578125"},
        {"1", "1.21363", "1.23863", "1.315", "0.4", "0.6828", "11.5", "1.15625"},
        {"1 1/2", "1.79609", "1.82234", "1.9", "0.42", "0.7235", "11.5", "1.734375"},
        {"2", "2.26902", "2.29627", "2.375", "0.436", "0.7565", "11.5", "2.21875"},
        {"3 1/2", "3.8375", "3.88881", "4", "0.821", "1.25", "8", "3.75"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const PipeThreadRow* row = nullptr;
        for (const PipeThreadRow& r : kPipeThreadTable) {
            if (r.size == c.size) row = &r;
        }
        ASSERT_NE(row, nullptr);
        const PipeThreadShown shown = pipeThreadSize(*row);
        EXPECT_EQ(shown.pitchDiameterAtPipeEnd, Text{c.a});
        EXPECT_EQ(shown.pitchDiameterAtGauge, Text{c.b});
        EXPECT_EQ(shown.outsideDiameter, Text{c.d});
        EXPECT_EQ(shown.handTightEngagement, Text{c.l1});
        EXPECT_EQ(shown.effectiveThread, Text{c.l2});
        EXPECT_EQ(shown.threadsPerInch, Text{c.tpi});
        EXPECT_EQ(shown.tapDrill, Text{c.tapDrill});
    }
}

// ---- Metric threads ------------------------------------------------------

struct TapDrillCase {
    const char* diameter;
    const char* pitch;
    const char* drill;
};

TEST(MetricTapDrill, DiameterLessPitchReadLeniently) {
    const TapDrillCase cases[] = {
        {"10", "1.5", "8.5"}, {"12", "1.75", "10.25"}, {"6", "1", "5"},
        {"", "", "0"},        {"1", "1.5", "-0.5"},    {"  8 mm", "1.25mm", "6.75"},
    };
    for (const auto& c : cases) {
        const MetricTapDrill r = metricTapDrill(c.diameter, c.pitch);
        EXPECT_EQ(r.messages, kNone) << c.diameter << " / " << c.pitch;
        EXPECT_EQ(r.tapDrill, Text{c.drill}) << c.diameter << " / " << c.pitch;
    }
}

TEST(MetricTapDrill, NonFiniteDifferenceWritesNothing) {
    const MetricTapDrill tooLarge = metricTapDrill("1e999", "1");
    EXPECT_EQ(tooLarge.messages, Messages{kTooLarge});
    EXPECT_EQ(tooLarge.tapDrill, std::nullopt);
    const MetricTapDrill notANumber = metricTapDrill("1e999", "1e999");
    EXPECT_EQ(notANumber.messages, Messages{kNotANumber});
    EXPECT_EQ(notANumber.tapDrill, std::nullopt);
}

struct ConverterCase {
    int value;
    const char* millimetres;
    const char* inches;
};

TEST(MetricConverter, HundredthsOfAMillimetreToInches) {
    // An inch is 25.4 mm exactly: a quarter inch shows 0.25, not the
    // 0.2499995 that a factor of 0.03937 gave.
    const ConverterCase cases[] = {
        {123, "1.23", "0.0484251968503937"},   {635, "6.35", "0.25"}, {1250, "12.5", "0.492125984251969"},
        {32767, "327.67", "12.9003937007874"}, {0, "0", "0"},         {1, "0.01", "0.000393700787401575"},
        {100, "1", "0.0393700787401575"},      {2540, "25.4", "1"},
    };
    for (const auto& c : cases) {
        const MillimetreConversion r = millimetreConverter(c.value);
        EXPECT_EQ(r.messages, kNone) << c.value;
        EXPECT_EQ(r.millimetres, Text{c.millimetres}) << c.value;
        EXPECT_EQ(r.inches, Text{c.inches}) << c.value;
    }
}

// ---- Three-wire measurement ----------------------------------------------

struct ThreeWireCase {
    const char* tpi;
    const char* od;
    const char* p;
    const char* best;
    const char* m;
    const char* pd;
    const char* smallest;
    const char* largest;
};

TEST(ThreeWireCheck, BestWireMeasurementAndRange) {
    const ThreeWireCase cases[] = {
        {"8", "0.5", "0.125", "0.0722", "0.5272", "0.4189", "0.07", "0.1125"},
        {"13", "0.5", "0.0769", "0.0444", "0.5167", "0.4501", "0.0431", "0.0692"},
        {"20", "0.25", "0.05", "0.0289", "0.2609", "0.2175", "0.028", "0.045"},
        // P 0.03125 goes to the even 0.0312; best W 0.57735 x 0.0312 stores 0.018.
        {"32", "0.25", "0.0312", "0.018", "0.2567", "0.2298", "0.0175", "0.0281"},
        // PD takes 0.86603 / 3, not 0.86603 x 0.3333 (which would give 0.7835).
        {"3", "1", "0.3333", "0.1924", "1.0721", "0.7836", "0.1866", "0.3"},
    };
    for (const auto& c : cases) {
        const ThreeWireMeasurement r = threeWireCheck(c.tpi, c.od);
        SCOPED_TRACE(std::string(c.tpi) + " / " + c.od);
        EXPECT_EQ(r.messages, kNone);
        EXPECT_EQ(r.pitch, Text{c.p});
        EXPECT_EQ(r.wire, Text{c.best});
        EXPECT_EQ(r.overWires, Text{c.m});
        EXPECT_EQ(r.pitchDiameter, Text{c.pd});
        EXPECT_EQ(r.smallestWire, Text{c.smallest});
        EXPECT_EQ(r.largestWire, Text{c.largest});
    }
}

struct OwnWireCase {
    const char* tpi;
    const char* od;
    const char* w;
    const char* m;
    const char* pd;
    const char* shownW;
    // As CALCULATE gives them for the same threads per inch.
    const char* p;
    const char* smallest;
    const char* largest;
};

// M and PD take the unrounded pitch; the pitch and wire range shown beside
// them are CALCULATE's for these threads per inch, so the range never belongs
// to the pitch of an earlier press.
TEST(ThreeWireOwnWire, UsesTheUnroundedPitchAndShowsTheRangeForIt) {
    const OwnWireCase cases[] = {
        {"8", "0.5", "0.07", "0.5206", "0.4189", "0.07", "0.125", "0.07", "0.1125"},
        // The best wire of CALCULATE at 13 threads per inch, yet M 0.5166 and
        // PD 0.45 instead of 0.5167 and 0.4501: 1.5155 / 13 is not 1.5155 x 0.0769.
        {"13", "0.5", "0.0444", "0.5166", "0.45", "0.0444", "0.0769", "0.0431", "0.0692"},
        // W is rounded from its digits: 0.00015 is 0.0002.
        {"8", "0.5", "0.00015", "0.3112", "0.4189", "0.0002", "0.125", "0.07", "0.1125"},
        // The range comes from the stored P 0.0312, as CALCULATE's does.
        {"32", "0.25", "0.018", "0.2566", "0.2297", "0.018", "0.0312", "0.0175", "0.0281"},
    };
    for (const auto& c : cases) {
        const ThreeWireMeasurement r = threeWireWithOwnWire(c.tpi, c.od, c.w);
        SCOPED_TRACE(std::string(c.tpi) + " / " + c.od + " / " + c.w);
        EXPECT_EQ(r.messages, kNone);
        EXPECT_EQ(r.overWires, Text{c.m});
        EXPECT_EQ(r.pitchDiameter, Text{c.pd});
        EXPECT_EQ(r.wire, Text{c.shownW});
        EXPECT_EQ(r.pitch, Text{c.p});
        EXPECT_EQ(r.smallestWire, Text{c.smallest});
        EXPECT_EQ(r.largestWire, Text{c.largest});
    }
}

TEST(ThreeWireCheck, BothChecksRunAndUnreadableEntriesStop) {
    const Messages each{kThreadEmptyFieldMessage};
    const Messages zero{kThreeWireZeroMessage};
    const Messages both{kThreadEmptyFieldMessage, kThreeWireZeroMessage};
    const MessageCase cases[] = {
        {"", "0", both},
        {"0", "", both},
        {"", "", each},
        {"8", "", each},
        {"0", "0.5", zero},
        {"8", "0", zero},
        {"0.0", "0.5", zero},
        {"abc", "0.5", {kNotANumber}},
        {"8", "1/2/3", {kNotANumber}},
        {"1e-20", "0.5", {kTooLarge}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.tpi + "' / '" + c.od + "'");
        const ThreeWireMeasurement r = threeWireCheck(c.tpi, c.od);
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_EQ(r.pitch, std::nullopt);
        EXPECT_EQ(r.overWires, std::nullopt);
        EXPECT_EQ(r.wire, std::nullopt);
    }
}

TEST(ThreeWireOwnWire, UncheckedEntriesThatCannotBeUsedWriteNothing) {
    struct Case {
        const char* tpi;
        const char* od;
        const char* w;
        Messages messages;
    };
    const Case cases[] = {
        {"8", "0.5", "", {kThreadEmptyFieldMessage}},
        {"", "0.5", "0.07", {kThreadEmptyFieldMessage}},
        {"8", "", "0.07", {kThreadEmptyFieldMessage}},
        {"0", "0.5", "0.07", {kThreeWireZeroMessage}},
        {"8", "0.5", "abc", {kNotANumber}},
        {"8", "0.5", "1e30", {kTooLarge}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.tpi + "' / '" + c.od + "' / '" + c.w + "'");
        const ThreeWireMeasurement r = threeWireWithOwnWire(c.tpi, c.od, c.w);
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_EQ(r.overWires, std::nullopt);
        EXPECT_EQ(r.pitchDiameter, std::nullopt);
        EXPECT_EQ(r.wire, std::nullopt);
        EXPECT_EQ(r.pitch, std::nullopt);
        EXPECT_EQ(r.smallestWire, std::nullopt);
        EXPECT_EQ(r.largestWire, std::nullopt);
    }
}

}  // namespace
}  // namespace kobrix
