// The main menu and the thread menu: every button opens one screen.

#include <QAbstractButton>

#include <array>
#include <optional>
#include <span>
#include <type_traits>

#include "layout/screen.h"
#include "shell/menus.h"
#include "shell/registry.h"
#include "shell/shell.h"

namespace kobrix {

namespace {

using enum ControlKind;

// A button of the menu of table `L` and the screen it opens.
template <const ScreenLayout& L>
struct MenuTarget {
    ControlName<L, Button> button;
    // Must be spelled exactly as the screen is named, case included, because wayTo() compares it
    // as it stands.
    std::string_view screen;
    std::string_view hides = {};  // the screen the button hides; empty: its menu
};

// Menu buttons show their target first and then hide the menu (or the
// screen their row names). The same rows lead --screen there.
template <const ScreenLayout& L>
void addMenuButtons(ScreenOf<L>& menu, std::type_identity_t<std::span<const MenuTarget<L>>> targets) {
    for (const MenuTarget<L>& target : targets) {
        // The row is copied into the handler, while the menu is held by reference: the handler may
        // run long after this loop, and the menu must still be there when it does.
        menu.onClick(target.button, [&menu, target] {
            menu.showScreen(target.screen);
            // For Command6 of the main menu the row names nothing to hide, so LIST goes. For
            // Command10 of the thread menu it names START, and THREAD stays shown.
            menu.hideScreen(target.hides.empty() ? menu.name() : target.hides);
        });
    }
}

// A caption is no guide to the screen behind it: DECIMAL opens CONVERT, AREA opens CONVERTER and
// DIVISIONS opens INDEX. The link is made by control name in kListTargets.
constexpr ControlRow kListRows[] = {
    {"Command17", Button, {5280, 6120, 1335, 495}, 35, "", "", "BACK"},
    {"Command20", Button, {5280, 5520, 1335, 495}, 17, "", "", "MISC."},
    {"Command16", Button, {600, 4920, 1335, 495}, 16, "", "", "TEMPERATURE"},
    {"Command15", Button, {600, 5520, 1335, 495}, 15, "", "", "TAPER"},
    {"Command14", Button, {5280, 4320, 1335, 495}, 14, "", "", " TRIANGLES"},
    {"Command13", Button, {5280, 4920, 1335, 495}, 13, "", "", "PAYCHECK"},
    {"Command12", Button, {600, 4320, 1335, 495}, 11, "", "", "METRIC"},
    {"Command11", Button, {5280, 3720, 1335, 495}, 10, "", "", "RESISTOR"},
    {"Command10", Button, {5280, 3120, 1335, 495}, 9, "", "", "ELEC.POWER"},
    {"Command9", Button, {5280, 2520, 1335, 495}, 8, "", "", "CHECK THREAD"},
    {"Command8", Button, {5280, 1920, 1335, 495}, 7, "", "", "GEARS"},
    {"Command7", Button, {5280, 1320, 1335, 495}, 6, "", "", "SINE PLATE"},
    {"Command6", Button, {600, 6120, 1335, 495}, 5, "", "", "THREADS"},
    {"Command5", Button, {600, 3720, 1335, 495}, 4, "", "", "DIVISIONS"},
    {"Command4", Button, {600, 3120, 1335, 495}, 3, "", "", "AREA"},
    {"Command3", Button, {600, 2520, 1335, 495}, 2, "", "", "DECIMAL"},
    {"Command2", Button, {600, 1920, 1335, 495}, 1, "", "", "CEMENT"},
    {"Command1", Button, {600, 1320, 1335, 495}, 0, "", "", "BOLT CIRCLE"},
    {"Label2", Label, {6720, 6240, 2535, 255}, 36, "8.25 b", "Y", "BACK TO OPENING SCREEN"},
    {"Label19", Label, {6720, 5640, 2415, 255}, 34, "8.25 b", "Y", "USEFUL INFORMATION"},
    {"Label18", Label, {6720, 5040, 2295, 255}, 33, "8.25 b", "Y", "CALCULATE PAYCHECK"},
    {"Label17", Label, {6720, 4440, 2775, 255}, 32, "8.25 b", "Y", "SOLVE RIGHT TRIANGLES"},
    {"Label16", Label, {6720, 3840, 2655, 255}, 31, "8.25 b", "Y", "COLOR CODE VS.VALUE"},
    {"Label15", Label, {6720, 3240, 2655, 255}, 30, "8.25 b", "Y", "ELECTRICAL CALCULATIONS"},
    {"Label14", Label, {6720, 2640, 2295, 255}, 29, "8.25 b", "Y", "3 WIRE METHOD"},
    {"Label13", Label, {6720, 2040, 2295, 255}, 28, "8.25 b", "Y", "DIAMETRAL PITCH,ETC."},
    {"Label12", Label, {6720, 1440, 2535, 255}, 27, "8.25 b", "Y", "JO BLOCK VS.ANGLE"},
    {"Label11", Label, {2160, 6240, 2535, 255}, 26, "8.25 b", "Y", "VARIOUS THREAD FORMS"},
    {"Label10", Label, {2040, 5640, 2895, 255}, 25, "8.25 b", "Y", "TAPER PER FOOT AND ANGLE"},
    {"Label9", Label, {2040, 5040, 2655, 255}, 24, "8.25 b", "Y", "FAHRENHEIT VS.CELSIUS"},
    {"Label8", Label, {2040, 4440, 2295, 255}, 23, "8.25 b", "Y", "METRIC VS. AMERICAN"},
    {"Label7", Label, {2040, 3840, 2175, 255}, 22, "8.25 b", "Y", "DIVIDING HEAD"},
    {"Label6", Label, {2040, 3240, 3015, 255}, 21, "8.25 b", "Y", "VOLUME,AREA AND CAPACITY"},
    {"Label5", Label, {2040, 2640, 3255, 255}, 20, "8.25 b", "Y", "CONVERT DECIMAL TO DEGREES"},
    {"Label4", Label, {2040, 2040, 3135, 255}, 19, "8.25 b", "Y", "AMOUNT REQUIRED AND COST"},
    {"Label3", Label, {2040, 1440, 2775, 255}, 18, "8.25 b", "Y", "X AND Y COORDINATES"},
    {"Label1", Label, {840, 360, 8535, 495}, 12, "18 b", "Y", "PLEASE SELECT A TOPIC FROM BELOW."},
};

// The name is LIST and INDEX is just the title here. A different screen, opened by Command5, has
// INDEX as its name.
constexpr ScreenLayout kListLayout{"LIST", "INDEX", "#004040", "", kListRows};

// Read twice: to attach the handlers and, in wayTo(), to find a route. BACK is left out on purpose
// of both uses: it hides first and shows second, and as a row it would make LIST a way to START,
// from which LIST itself is reached, so the route would run in a circle.
constexpr MenuTarget<kListLayout> kListTargets[] = {
    {"Command1", "BOLTCIRCLE"}, {"Command2", "CEMENT"},    {"Command3", "CONVERT"},   {"Command4", "CONVERTER"},
    {"Command5", "INDEX"},      {"Command12", "INCHTOMM"}, {"Command16", "TEMP"},     {"Command15", "TAPER"},
    {"Command6", "THREAD"},     {"Command7", "SINE"},      {"Command8", "NEWGEARS"},  {"Command9", "CHECKTHREADS"},
    {"Command10", "POWER"},     {"Command11", "RESIST"},   {"Command14", "TRIANGLE"}, {"Command13", "PAY"},
    {"Command20", "OTHER"},
};

class ListMenu : public ScreenOf<kListLayout> {
public:
    // The handlers come from the table except for BACK, which is attached by itself.
    explicit ListMenu(ScreenHost& host) : ScreenOf(host) {
        addMenuButtons(*this, kListTargets);
        onClick("Command17", &ListMenu::back);
    }

private:
    // BACK hides the menu first, then shows the opening screen.
    void back() {
        hideScreen("LIST");
        showScreen("START");
    }
};

constexpr ControlRow kThreadRows[] = {
    {"Command10", Button, {480, 5400, 3135, 495}, 10, "9.75 b", "", "METRIC THREADS"},
    {"Command12", Button, {7440, 1080, 1815, 495}, 9, "", "", "BACK TO MAIN MENU"},
    {"Command9", Button, {480, 4800, 3135, 495}, 8, "9.75 b", "", "PIPE THREADS"},
    {"Command8", Button, {480, 4200, 3135, 495}, 7, "9.75 b", "", "CHECK THREADS"},
    {"Command7", Button, {480, 3600, 3135, 495}, 6, "9.75 b", "", "SMALL THREADS"},
    {"Command6", Button, {480, 3000, 3135, 495}, 5, "9.75 b", "", "WORM THREADS"},
    {"Command5", Button, {480, 2400, 3135, 495}, 4, "9.75 b", "", "SHARP V THREADS"},
    {"Command4", Button, {480, 1800, 3135, 495}, 3, "8.25 b", "", "NATIONAL STANDARD THREADS"},
    {"Command3", Button, {480, 1200, 3135, 495}, 2, "9.75 b", "", "SQUARE THREADS"},
    {"Command2", Button, {480, 600, 3135, 495}, 1, "9.75 b", "", "BUTRESS THREADS"},
    {"Command1", Button, {480, 0, 3135, 495}, 0, "9.75 b", "", "ACME THREADS"},
};

// This name is what the main menu's Command6 opens and what wayTo() gives as the starting point
// for the thread screens.
constexpr ScreenLayout kThreadLayout{"THREAD", "THREADS", "#004040", "", kThreadRows};

// Command12 must stay out of this table. With a row leading to LIST, wayTo() would answer THREAD
// for LIST and LIST for THREAD, and openThroughMenus() would call itself without end.
constexpr MenuTarget<kThreadLayout> kThreadTargets[] = {
    {"Command1", "ACME"},
    {"Command2", "BUTRESS"},
    {"Command3", "SQUARE"},
    {"Command4", "STANDARD"},
    {"Command5", "SHARPV"},
    {"Command6", "WORM"},
    {"Command7", "SMALLTHREADS"},
    {"Command8", "CHECKTHREADS"},
    {"Command9", "pipe"},
    // The metric threads hide the opening screen, not this menu, which thus
    // stays shown beneath them.
    {"Command10", "METTHREAD", "START"},
};

class ThreadMenu : public ScreenOf<kThreadLayout> {
public:
    explicit ThreadMenu(ScreenHost& host) : ScreenOf(host) {
        addMenuButtons(*this, kThreadTargets);
        onClick("Command12", &ThreadMenu::back);
    }

private:
    // Returns to the main menu rather than to the opening screen, hiding this menu first.
    void back() {
        hideScreen("THREAD");
        showScreen("LIST");
    }
};

// One step of a route: on screen `from`, pressing `button` leads to `to`. The three are views that
// own no text, so `to` is valid only as long as the name the caller passed in.
struct Way {
    std::string_view from;
    std::string_view button;
    std::string_view to;
};

// The last step to `screen`: the main menu's button first, so that
// CHECKTHREADS, on both menus, is reached without the thread menu; then a
// button of any screen that its table says leads there.
std::optional<Way> wayTo(std::string_view screen) {
    // For CHECKTHREADS this loop already matches Command9, so the thread menu's Command8 is not
    // considered.
    for (const auto& target : kListTargets) {
        if (target.screen == screen) return Way{"LIST", target.button.name(), screen};
    }
    // Reached for screens the main menu lacks: ACME, for instance, gives THREAD and Command1.
    for (const auto& target : kThreadTargets) {
        if (target.screen == screen) return Way{"THREAD", target.button.name(), screen};
    }
    // Covers links outside the two menu tables. MMTOINCH is one: the Command1 row of INCHTOMM is
    // marked as leading there. If several rows match, the first in registry order wins.
    for (const ScreenEntry& entry : screenRegistry()) {
        for (const ControlRow& row : entry.layout().rows) {
            if (row.leadsTo == screen) return Way{entry.name, row.name, screen};
        }
    }
    // No way in ends the recursion in openThroughMenus(), whether the screen is the starting point
    // or a name that is not known.
    return std::nullopt;
}

}  // namespace

// Works backwards to find the route and forwards to press it. For METTHREAD the last step is
// Command10 on THREAD, the one before it Command6 on LIST, and then whatever button leads to LIST.
// The presses happen as the calls return, so LIST is opened first and METTHREAD last. The routes
// must not form a circle, as nothing here counts the steps.
void openThroughMenus(Shell& shell, std::string_view screen) {
    const std::optional<Way> way = wayTo(screen);
    if (!way) return;
    // Has to come before the press below, so that the screen holding the button has been opened
    // through its own button by then.
    openThroughMenus(shell, way->from);
    // Looked up after the earlier steps have been pressed. A missing screen or control makes this
    // step do nothing, and the calls waiting further up still try theirs.
    const Screen* from = shell.screen(way->from);
    const Control* button = from == nullptr ? nullptr : from->find(way->button);
    // The cast gives null for a widget that is not a button. click() runs the same handlers as a
    // user's press, before it returns, so showing and hiding are done when the next step begins.
    if (auto* press = button == nullptr ? nullptr : qobject_cast<QAbstractButton*>(button->widget)) press->click();
}

// Both menus are local to this source; these functions and the layouts below are how other code
// gets at them.
std::unique_ptr<Screen> makeList(ScreenHost& host) { return makeScreen<ListMenu>(host); }
std::unique_ptr<Screen> makeThread(ScreenHost& host) { return makeScreen<ThreadMenu>(host); }
const ScreenLayout& listLayout() { return kListLayout; }
const ScreenLayout& threadLayout() { return kThreadLayout; }

}  // namespace kobrix
