#pragma once

#include <QWidget>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/result.h"
#include "layout/design_grid.h"
#include "layout/layout.h"
#include "layout/look.h"
#include "layout/printer.h"

namespace kobrix {

// What a screen may ask of the program around it: navigation, the end of the
// program, message boxes and the printer.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;
    virtual void show(std::string_view screen) = 0;
    virtual void hide(std::string_view screen) = 0;
    virtual void endProgram() = 0;
    // The default printer, or why there is none, for a document of that name.
    virtual OpenedPrinter openPrinter(std::string_view document) = 0;
    // The fit a new screen is placed at: that of the window it will be shown
    // in, so that its first show places it only once.
    virtual Fit fit() const { return {}; }
};

// A control built from its row.
struct Control {
    const ControlRow* row = nullptr;
    Look look;
    TypeFace face;
    // The type it shows its text in: its own, or for a result with no room
    // to grow into, smaller just enough that all of its digits show.
    TypeFace shownFace;
    QWidget* widget = nullptr;
    const Control* container = nullptr;  // frame holding it, if any
    // What the layout decided at the design size, and only draws at other
    // scales: where the control lies, in pixels of the design relative to its
    // screen or frame; for a label the text it holds and that text as shown,
    // broken into its lines; for a list the whole lines it shows.
    QRectF design;
    QString text;
    QString shown;
    // At most the width of the widest line of `shown`, in ems of the type at
    // the design size, and the most letters on a line: what a label's fit at
    // another size is judged by before it is measured. Negative when not known.
    double shownEms = -1;
    int shownLetters = 0;
    int listRows = 0;
};

// A screen built from its layout table. Subclasses add the handlers of their
// controls in their constructor (which is also where start-up actions run).
class Screen : public QWidget, public GridOwner {
public:
    Screen(const ScreenLayout& layout, ScreenHost& host);
    ~Screen() override;

    const ScreenLayout& layout() const { return layout_; }
    std::string_view name() const { return layout_.name; }
    std::string_view title() const { return layout_.title; }

    // Places every control for the design drawn at `fit`.
    void place(Fit fit);
    double scale() const { return grid_.scale(); }
    int offsetX() const { return grid_.fit().offsetX; }
    // The grid it is placed on, which its widgets and the style draw at.
    const DesignGrid& designGrid() const override { return grid_; }

    const Control* find(std::string_view control) const;
    const std::vector<Control>& controls() const { return controls_; }
    // The controls that take keyboard focus, in tab order.
    std::vector<const Control*> tabOrder() const;
    // Where the focus is when the screen opens: its first entry in tab order
    // (a field, scroll bar, option or combo), else its first tab stop; null
    // when nothing takes the focus.
    const Control* firstFocus() const;

    // --- what handlers read and write ---
    // The text of a field or combo, or the caption of a label, button, option or frame.
    std::string text(std::string_view control) const;
    void setText(std::string_view control, std::string_view text);
    bool checked(std::string_view option) const;
    void setChecked(std::string_view option, bool on);
    // A scroll bar's value (its thumb position while the thumb is held).
    int value(std::string_view scrollBar) const;
    void setValue(std::string_view scrollBar, int value);
    void setBack(std::string_view control, Rgb colour);
    void setControlVisible(std::string_view control, bool visible);
    void addItem(std::string_view comboOrList, std::string_view text);
    // The same for each text in turn, appended to a list in one step.
    void addItems(std::string_view comboOrList, const std::vector<std::string>& texts);
    void clearItems(std::string_view comboOrList);

    // One message box per text, in order; each waits for its OK.
    void message(std::string_view text);
    void messages(const std::vector<std::string_view>& texts);

    void showScreen(std::string_view screen) { host_.show(screen); }
    void hideScreen(std::string_view screen) { host_.hide(screen); }
    void endProgram() { host_.endProgram(); }
    OpenedPrinter openPrinter() { return host_.openPrinter(layout_.printJob); }

    // --- events ---
    // A click on a button or option (an option's click also selects it).
    void onClick(std::string_view control, std::function<void()> handler);
    // A scroll bar's value changed: an arrow or trough click, a key, or the thumb released.
    void onChange(std::string_view scrollBar, std::function<void(int)> handler);
    // The thumb of a scroll bar moved while it is held.
    void onTrack(std::string_view scrollBar, std::function<void(int)> handler);
    // The user picked an entry of a combo's list or of a list box.
    void onSelect(std::string_view comboOrList, std::function<void()> handler);

    template <class S>
    void onClick(std::string_view control, void (S::*handler)()) {
        onClick(control, [this, handler] { (static_cast<S*>(this)->*handler)(); });
    }

    // Moves a scroll bar's thumb to `value` as a held drag: thumb-tracking only.
    void dragThumb(std::string_view scrollBar, int value);

private:
    QWidget* widget(std::string_view control, const char* use) const;
    // Building, in its steps: the widgets of the rows, in stored order; those
    // in a frame moved into it; their stacking; the tab order; and the layout
    // decided at the design size.
    void build();
    void makeControls();
    void putInFrames();
    void stack();
    void orderFocus();
    void decideAtDesignSize();
    void placeControl(const Control& control);
    void decideList(Control& control) const;

    const ScreenLayout& layout_;
    ScreenHost& host_;
    std::vector<Control> controls_;
    std::unordered_map<std::string_view, std::size_t> index_;
    DesignGrid grid_;
    bool releasingDrag_ = false;
    bool placed_ = false;
};

// A screen of the table `L`, as the screen files write theirs: every name a
// handler gives is looked up in that table as it is compiled, for the kinds
// of control the call works on (ControlName), so that a misspelt name, or one
// of a control of another kind, does not build. What is hidden here of
// Screen takes any name at run time, for the code that works screens from
// outside (the runner, the tests).
template <const ScreenLayout& L>
class ScreenOf : public Screen {
public:
    template <ControlKinds K>
    using Name = ControlName<L, K>;

    std::string text(Name<kControlsWithText> control) const { return Screen::text(control.name()); }
    void setText(Name<kControlsToWrite> control, std::string_view text) { Screen::setText(control.name(), text); }
    bool checked(Name<ControlKind::Option> option) const { return Screen::checked(option.name()); }
    void setChecked(Name<ControlKind::Option> option, bool on) { Screen::setChecked(option.name(), on); }
    int value(Name<kScrollBars> scrollBar) const { return Screen::value(scrollBar.name()); }
    void setValue(Name<kScrollBars> scrollBar, int value) { Screen::setValue(scrollBar.name(), value); }
    void setBack(Name<kAnyControl> control, Rgb colour) { Screen::setBack(control.name(), colour); }
    void setControlVisible(Name<kAnyControl> control, bool visible) {
        Screen::setControlVisible(control.name(), visible);
    }
    void addItem(Name<kControlsWithItems> comboOrList, std::string_view text) {
        Screen::addItem(comboOrList.name(), text);
    }
    void addItems(Name<kControlsWithItems> comboOrList, const std::vector<std::string>& texts) {
        Screen::addItems(comboOrList.name(), texts);
    }
    void clearItems(Name<kControlsWithItems> comboOrList) { Screen::clearItems(comboOrList.name()); }

    void onClick(Name<kControlsToClick> control, std::function<void()> handler) {
        Screen::onClick(control.name(), std::move(handler));
    }
    template <class S>
    void onClick(Name<kControlsToClick> control, void (S::*handler)()) {
        Screen::onClick(control.name(), [this, handler] { (static_cast<S*>(this)->*handler)(); });
    }
    void onChange(Name<kScrollBars> scrollBar, std::function<void(int)> handler) {
        Screen::onChange(scrollBar.name(), std::move(handler));
    }
    void onTrack(Name<kScrollBars> scrollBar, std::function<void(int)> handler) {
        Screen::onTrack(scrollBar.name(), std::move(handler));
    }
    void onSelect(Name<kControlsWithItems> comboOrList, std::function<void()> handler) {
        Screen::onSelect(comboOrList.name(), std::move(handler));
    }
    void dragThumb(Name<kScrollBars> scrollBar, int value) { Screen::dragThumb(scrollBar.name(), value); }

protected:
    explicit ScreenOf(ScreenHost& host) : Screen(L, host) {}
};

// Code asking a screen by a name known only at run time for a control the
// screen does not have. The program notes it in its log and carries on
// without the control, so that a slip on a path no test reached costs the
// user one result rather than the session; the test programs make it fatal
// instead.
using MissingControlHandler = void (*)(std::string_view screen, std::string_view control, const char* use);
void onMissingControl(MissingControlHandler handler);

// The factory a registry entry holds.
using ScreenFactory = std::unique_ptr<Screen> (*)(ScreenHost&);

// A screen with no handlers beyond the ones added to it.
template <class S>
std::unique_ptr<Screen> makeScreen(ScreenHost& host) {
    return std::make_unique<S>(host);
}

}  // namespace kobrix
