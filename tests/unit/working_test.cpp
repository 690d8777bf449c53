#include "calc/working.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <string>
#include <vector>

#include "calc/geometry.h"
#include "calc/threads.h"
#include "calc/units.h"

namespace kobrix {
namespace {

std::vector<std::string> texts(const Working& working) {
    std::vector<std::string> out;
    for (const WorkingLine& line : working.lines()) out.push_back(line.text);
    return out;
}

std::vector<std::string> shownResults(const Working& working) {
    std::vector<std::string> out;
    for (const WorkingLine* line : working.results()) out.push_back(line->shown);
    return out;
}

TEST(Working, PutsValuesForWholeSymbolsOnly) {
    EXPECT_EQ(putInto("M + 0.86603 / TPI - 3 x W", {{"M", 1.0}, {"TPI", 10.0}, {"W", "0.0577"}}),
              "1 + 0.86603 / 10 - 3 x 0.0577");
    // P is not the P of PD, nor a digit of 0.5; a symbol not given stays.
    EXPECT_EQ(putInto("PD - P ^ 0.5 x Q", {{"P", 2.0}}), "PD - 2 ^ 0.5 x Q");
}

TEST(Working, SaysWhereAValueIsKeptToFourDecimals) {
    Working w;
    ASSERT_EQ(w.kept(0.03248)->text(), "0.0325");
    ASSERT_EQ(w.kept(0.25)->text(), "0.25");
    EXPECT_FALSE(w.kept(1e300).ok());
    // Kept as it is, a value needs no line.
    EXPECT_EQ(texts(w), (std::vector<std::string>{"    = 0.03248, kept to four decimals: 0.0325",
                                                  "    = 1E+300, too large to keep to four decimals"}));
}

// The working is made by the press itself: its steps, and each result it
// returns named with exactly the text it returns.
TEST(Working, NamesEachResultAPressReturnsInOrder) {
    const AcmeThread acme = acmeThread("10", "1");
    EXPECT_EQ(shownResults(acme.working),
              (std::vector<std::string>{*acme.pitch, *acme.depth, *acme.rootFlat, *acme.crestFlat, *acme.holeSize}));
    const auto lines = texts(acme.working);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  D = P / 2 + 0.01"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "    = 0.1 / 2 + 0.01"), lines.end());

    // A failed step shows none of the results worked out before it, and its message once.
    const GearProportions gear = gearCalculate("", "1", "100000");
    ASSERT_EQ(gear.messages, (std::vector<std::string_view>{kTooLarge}));
    EXPECT_TRUE(gear.working.results().empty());
    EXPECT_EQ(gear.working.lines().back().text, "  the press stops; message shown: \"THE RESULT IS TOO LARGE\"");
    const DistanceConversion empty = milesToKilometers("");
    EXPECT_EQ(std::count_if(empty.working.lines().begin(), empty.working.lines().end(),
                            [](const WorkingLine& line) { return line.kind == WorkingLine::Kind::Stop; }),
              1);
}

// Many like results: the first two and the last are worked out, each entry
// named as the list holds it.
TEST(Working, TellsTheFirstTwoHolesAndTheLast) {
    const BoltCircleCalculation circle = boltCircleCalculate("10000", "10", "0.25", "0");
    ASSERT_EQ(circle.holeLines.size(), 10000u);
    std::vector<std::int64_t> rows;
    for (const WorkingLine* line : circle.working.results()) {
        if (line->kind != WorkingLine::Kind::Entry) continue;
        rows.push_back(line->row);
        EXPECT_EQ(line->shown, circle.holeLines[static_cast<std::size_t>(line->row)]);
    }
    EXPECT_EQ(rows, (std::vector<std::int64_t>{0, 1, 9999}));
    const auto lines = texts(circle.working);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  the list holds all 10000 holes, each worked out the same way"),
              lines.end());
    EXPECT_LT(lines.size(), 80u);
}

}  // namespace
}  // namespace kobrix
