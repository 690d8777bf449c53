// Every handler of every screen, run on the real widgets: each asks its screen
// only for controls the screen has (the test program stops at a misspelt
// name), and every press, pick and scroll bar click is taken as a user's.

#include <QComboBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "driver/driver.h"
#include "shell/registry.h"
#include "support.h"

namespace kobrix {
namespace {

// Entries of a list or combo picked in turn: enough to run its handler from
// more than one state without walking a list of hundreds of holes.
constexpr int kEntriesPicked = 3;

std::vector<std::string> entries(const Control& control) {
    std::vector<std::string> texts;
    if (auto* combo = qobject_cast<QComboBox*>(control.widget)) {
        for (int i = 0; i < std::min(combo->count(), kEntriesPicked); ++i)
            texts.push_back(combo->itemText(i).toStdString());
    } else if (auto* list = qobject_cast<ListBox*>(control.widget)) {
        for (int i = 0; i < std::min(list->count(), kEntriesPicked); ++i)
            texts.push_back(list->itemText(i).toStdString());
    }
    return texts;
}

// Each action is carried out as asked: a refusal (an entry not in the list, a
// field that takes no typing) would leave its handler untested.
void expectDone(const driver::Refused& refused, const std::string& what) {
    EXPECT_EQ(refused, std::nullopt) << what << ": " << refused->expected << " / " << refused->found;
}

// Works every control of the screen once, in table order.
void workEveryControl(Screen& screen) {
    for (const Control& control : screen.controls()) {
        const std::string target = std::string(screen.name()) + "." + std::string(control.row->name);
        if (!control.widget->isVisibleTo(&screen) || !control.widget->isEnabled()) continue;
        switch (control.row->kind) {
            case ControlKind::Button:
            case ControlKind::Option:
                expectDone(driver::press(screen, control, target), target);
                break;
            case ControlKind::Combo:
            case ControlKind::List:
                for (const std::string& entry : entries(control)) {
                    expectDone(driver::choose(control, entry, target), target + " " + entry);
                }
                break;
            case ControlKind::HScroll:
            case ControlKind::VScroll:
                for (const char* how : {"line+", "page+", "line-", "page-"}) {
                    expectDone(driver::step(screen, control, how, std::chrono::milliseconds(0), test::boxes(), target),
                               target + " " + how);
                }
                expectDone(driver::drag(screen, control, screen.value(control.row->name) + 1, target), target);
                break;
            default:
                break;
        }
    }
}

TEST(Handlers, EveryControlOfEveryScreenWorksWithItsFieldsEmptyAndFilled) {
    test::NoHost host;
    for (const ScreenEntry& entry : screenRegistry()) {
        test::messagesDuring([&] {
            const auto screen = entry.create(host);
            screen->show();
            workEveryControl(*screen);
            // A plain shop value in every field takes the presses past their checks.
            for (const Control& control : screen->controls()) {
                if (control.row->kind == ControlKind::Field || control.row->kind == ControlKind::Combo) {
                    expectDone(driver::type(control, "2", control.row->name), std::string(control.row->name));
                }
            }
            workEveryControl(*screen);
        });
    }
}

}  // namespace
}  // namespace kobrix
