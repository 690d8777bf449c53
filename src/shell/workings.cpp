/*
 * Puts together the lines F1 shows for a screen and checks the results of a press against what the
 * screen displays. Both paths start from the record lastPress gives: workingOf joins its workings
 * and adds the screen's formulas, while workingDisagrees compares its results with list entries
 * and control texts. workingText flattens the lines of workingOf, so the plain text follows the
 * same order. Nothing is kept between calls.
 */
#include "shell/workings.h"

#include <optional>

#include "calc/formulas.h"
#include "layout/press_record.h"
#include "layout/widgets.h"

namespace kobrix {

namespace {

struct ScreenFormulas {
    std::string_view screen;
    Working (*formulas)();
};

// Names are matched exactly, case included, so "pipe" must stay in lower case. A screen without a
// row here gets the general note from formulasOf.
constexpr ScreenFormulas kFormulas[] = {
    {"BOLTCIRCLE", boltCircleFormulas},
    {"CEMENT", concreteFormulas},
    {"CONVERT", decimalDegreesFormulas},
    {"CONVERTER", converterFormulas},
    {"INDEX", dividingHeadFormulas},
    {"INCHTOMM", inchToMmFormulas},
    {"MMTOINCH", mmToInchFormulas},
    {"TEMP", temperatureFormulas},
    {"TAPER", taperFormulas},
    {"TRIANGLE", triangleFormulas},
    {"PAY", payFormulas},
    {"RESIST", resistorFormulas},
    {"POWER", powerFormulas},
    {"CHECKTHREADS", threeWireFormulas},
    {"NEWGEARS", gearFormulas},
    {"SINE", sinePlateFormulas},
    {"OTHER", otherFactsFormulas},
    {"ACME", acmeFormulas},
    {"BUTRESS", buttressFormulas},
    {"SQUARE", squareFormulas},
    {"STANDARD", standardFormulas},
    {"SHARPV", sharpVFormulas},
    {"WORM", wormFormulas},
    {"SMALLTHREADS", smallThreadsFormulas},
    {"pipe", pipeFormulas},
    {"METTHREAD", metricThreadFormulas},
};

Working formulasOf(const Screen& screen) {
    for (const ScreenFormulas& entry : kFormulas) {
        if (entry.screen == screen.name()) return entry.formulas();
    }
    Working w;
    w.title(screen.title());
    w.note("This screen computes nothing: it leads to the calculators. Press F1 on one of them to see how it works.");
    return w;
}

// The blank line goes in only when something precedes it, so the text never opens with one: parts
// of 3, 2 and 4 lines make 3 + 1 + 2 + 1 + 4 = 11.
void append(std::vector<WorkingLine>& lines, const Working& working) {
    if (!lines.empty()) lines.push_back({});
    lines.insert(lines.end(), working.lines().begin(), working.lines().end());
}

// The text of a list's entry, or none.
std::optional<std::string> listEntry(const Screen& screen, std::int64_t row) {
    for (const Control& control : screen.controls()) {
        const auto* list = dynamic_cast<const ListBox*>(control.widget);
        // A list too short for the row is passed over, not taken as a failure: row 5 with lists of
        // 3 and 8 entries is read from the second. The range check also keeps the later cast to
        // int from losing anything.
        if (list == nullptr || row < 0 || row >= list->count()) continue;
        return list->itemText(static_cast<int>(row)).toStdString();
    }
    return std::nullopt;
}

std::string quoted(std::string_view text) {
    std::string out(1, '"');
    out += text;
    out += '"';
    return out;
}

}  // namespace

std::vector<WorkingLine> workingOf(const Screen& screen) {
    std::vector<WorkingLine> lines;
    if (const PressRecord* press = lastPress(screen)) {
        for (const Working& working : press->workings) append(lines, working);
    }
    append(lines, formulasOf(screen));
    return lines;
}

std::string workingText(const Screen& screen) {
    std::string out;
    for (const WorkingLine& line : workingOf(screen)) out += line.text + '\n';
    return out;
}

std::string workingDisagrees(const Screen& screen) {
    const PressRecord* press = lastPress(screen);
    if (press == nullptr) return {};
    // One flag per write, so a write answers for one result only: two results of "5" need two
    // writes of "5", or the second is reported.
    std::vector<bool> used(press->written.size(), false);
    for (const Working& working : press->workings) {
        for (const WorkingLine* result : working.results()) {
            if (result->kind == WorkingLine::Kind::Entry) {
                const auto entry = listEntry(screen, result->row);
                // A missing entry is an empty optional, which equals no string, so it counts as a
                // disagreement too. Rows count from 0, the message from 1.
                if (entry != result->shown) {
                    return "the working's " + quoted(result->text) + " / the list's entry " +
                           std::to_string(result->row + 1) + " is " + (entry ? quoted(*entry) : "not there");
                }
                continue;
            }
            // The first write of this press with the text the working gives, not yet matched.
            std::size_t i = 0;
            while (i < press->written.size() && (used[i] || press->written[i].second != result->shown)) ++i;
            if (i == press->written.size()) {
                return "the working's " + quoted(result->text) + " / no control was given " + quoted(result->shown) +
                       " by the press";
            }
            used[i] = true;
            const std::string& control = press->written[i].first;
            // Read afresh, because a later write in the same press may have replaced the text that
            // matched.
            const std::string now = screen.text(control);
            if (now != result->shown) {
                return "the working's " + quoted(result->text) + " / " + std::string(screen.name()) + "." + control +
                       " shows " + quoted(now);
            }
        }
    }
    return {};
}

}  // namespace kobrix
