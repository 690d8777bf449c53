#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "layout/control_kind.h"
#include "layout/look.h"

class QPainter;

namespace kobrix {

// What stops the build at a table that would not load as written. Never
// constexpr: a table's constructor reaching one of them while the table is
// compiled is the error, and its name says what is wrong.
inline void lookCodeNotUnderstood() {}
inline void typeCodeNotUnderstood() {}
inline void backgroundIsNoColour() {}
inline void twoRowsOfOneName() {}
inline void twoRowsAtOneTabPosition() {}
inline void containerIsNoFrameOfTheTable() {}
inline void pictureWithoutArt() {}
inline void groupOfNoButton() {}
inline void twoButtonsOfOneGroup() {}
inline void noteOfNoRow() {}
inline void partsNotTopDown() {}
inline void leadsWithoutBeingAButton() {}
// The same for a handler's name of a control (ControlName below).
inline void controlNotInTheTable() {}
inline void controlOfAnotherKind() {}

// Left, top, width and height in twips; for a line its end points X1, Y1, X2,
// Y2. The stored tables keep some negative coordinates in their unsigned
// 32-bit form (4294964776 for -2520); the loader folds them back.
struct Geometry {
    std::int64_t a = 0, b = 0, c = 0, d = 0;
};

// One control of a screen, as its layout table gives it. `type` and `look`
// are the table's own codes ("12 b", "W, c, +"); `text` is the caption of a
// label, button, option or frame, or the initial text of a field or combo.
struct ControlRow {
    // Tables are constants: their codes are read as they are compiled.
    consteval ControlRow(std::string_view name, ControlKind kind, Geometry geometry, int tab = -1,
                         std::string_view type = {}, std::string_view look = {}, std::string_view text = {},
                         int group = 0, std::string_view leadsTo = {})
        : name(name),
          kind(kind),
          geometry(geometry),
          tab(tab),
          type(type),
          look(look),
          text(text),
          group(group),
          leadsTo(leadsTo) {
        if (!parseLook(kind, look).error.empty()) lookCodeNotUnderstood();
        if (!parseType(type, {})) typeCodeNotUnderstood();
        if (!leadsTo.empty() && kind != ControlKind::Button) leadsWithoutBeingAButton();
    }

    std::string_view name;
    ControlKind kind;
    Geometry geometry;
    int tab = -1;  // -1: no position in the tab order
    std::string_view type = {};
    std::string_view look = {};
    std::string_view text = {};
    // Enter in a field presses the button that works out its result: the
    // button of the field's group. A field of no group (0) presses the
    // screen's one grouped button when it has only one, and nothing on a
    // screen with several.
    int group = 0;
    // A button that opens a screen no menu leads to, in place of its own (as
    // its handler does): that screen. Starting on it goes this way. "" for
    // none.
    std::string_view leadsTo = {};
};

// A picture drawn in code. `draw` paints it in its own pixel co-ordinates
// (0, 0 to width, height); the caller scales the painter.
struct PictureArt {
    std::string_view control;
    int width;
    int height;
    void (*draw)(QPainter&);
    // What the picture shows, for screen readers.
    std::string_view description = {};
};

// What a listener cannot learn from a control's caption: a name of its own
// in place of the caption's, or a description read after the name.
struct AccessibleNote {
    std::string_view control;
    std::string_view name = {};
    std::string_view description = {};
};

// A part of a screen cut off by rules drawn across it: it runs from its top
// (in twips) down to the next part's. Controls of one name in different
// parts are described by their part.
struct ScreenPart {
    std::int64_t top;
    std::string_view description;
};

struct ScreenLayout {
    // What holds across the rows of a table, checked as it is compiled.
    consteval ScreenLayout(std::string_view name, std::string_view title, std::string_view background,
                           std::string_view type, std::span<const ControlRow> rows,
                           std::span<const PictureArt> pictures = {}, std::string_view printJob = {},
                           std::span<const AccessibleNote> notes = {}, std::span<const ScreenPart> parts = {},
                           std::string_view spokenTitle = {})
        : name(name),
          title(title),
          background(background),
          type(type),
          rows(rows),
          pictures(pictures),
          printJob(printJob),
          notes(notes),
          parts(parts),
          spokenTitle(spokenTitle) {
        if (!parseColour(background)) backgroundIsNoColour();
        if (!parseType(type, {})) typeCodeNotUnderstood();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ControlRow& row = rows[i];
            for (std::size_t j = 0; j < i; ++j) {
                if (rows[j].name == row.name) twoRowsOfOneName();
                if (row.tab >= 0 && rows[j].tab == row.tab) twoRowsAtOneTabPosition();
            }
            const Look look = parseLook(row.kind, row.look).look;
            if (!look.container.empty()) {
                const ControlRow* frame = find(look.container);
                if (frame == nullptr || frame->kind != ControlKind::Frame) containerIsNoFrameOfTheTable();
            }
            if (look.picture) {
                bool drawn = false;
                for (const PictureArt& art : pictures) drawn = drawn || art.control == row.name;
                if (!drawn) pictureWithoutArt();
            }
            if (row.group != 0) {
                int buttons = 0;
                for (const ControlRow& other : rows) {
                    buttons += other.kind == ControlKind::Button && other.group == row.group ? 1 : 0;
                }
                if (buttons == 0) groupOfNoButton();
                if (buttons > 1) twoButtonsOfOneGroup();
            }
        }
        for (const AccessibleNote& note : notes) {
            if (find(note.control) == nullptr) noteOfNoRow();
        }
        for (std::size_t i = 1; i < parts.size(); ++i) {
            if (parts[i].top <= parts[i - 1].top) partsNotTopDown();
        }
    }

    // The button that Enter in `field` presses, or null.
    constexpr const ControlRow* enterButton(const ControlRow& field) const {
        const ControlRow* only = nullptr;
        int grouped = 0;
        for (const ControlRow& row : rows) {
            if (row.kind != ControlKind::Button || row.group == 0) continue;
            if (row.group == field.group) return &row;
            only = &row;
            ++grouped;
        }
        return field.group == 0 && grouped == 1 ? only : nullptr;
    }

    constexpr const ControlRow* find(std::string_view control) const {
        for (const ControlRow& row : rows) {
            if (row.name == control) return &row;
        }
        return nullptr;
    }

    std::string_view name;
    std::string_view title;
    std::string_view background;  // "#RRGGBB"
    std::string_view type;        // screen type for controls without one of their own; "" for none
    std::span<const ControlRow> rows;
    std::span<const PictureArt> pictures = {};
    // The name a printed document of the screen goes by: what print queues
    // show and PDF printers name their file after; "" for a screen that
    // prints nothing.
    std::string_view printJob = {};
    std::span<const AccessibleNote> notes = {};
    std::span<const ScreenPart> parts = {};
    // What a screen reader calls the screen when its title is no name for
    // it; "" for its title.
    std::string_view spokenTitle = {};
};

// A set of control kinds: what a call on a control works on.
struct ControlKinds {
    unsigned bits = 0;

    constexpr ControlKinds(ControlKind kind) : bits(1U << unsigned(kind)) {}  // NOLINT(google-explicit-constructor)
    constexpr explicit ControlKinds(unsigned kinds) : bits(kinds) {}

    constexpr bool has(ControlKind kind) const { return (bits & ControlKinds(kind).bits) != 0; }
    constexpr bool within(ControlKinds other) const { return (bits & ~other.bits) == 0; }
};

constexpr ControlKinds operator|(ControlKinds a, ControlKinds b) { return ControlKinds(a.bits | b.bits); }
constexpr ControlKinds operator|(ControlKind a, ControlKind b) { return ControlKinds(a) | ControlKinds(b); }

// What the calls of a screen's handlers work on (layout/screen.h): the
// controls with a text to read, those whose text can be set, buttons and
// options to click, scroll bars, the controls that hold a list, and any.
inline constexpr ControlKinds kControlsWithText = ControlKind::Label | ControlKind::Field | ControlKind::Button |
                                                  ControlKind::Option | ControlKind::Frame | ControlKind::Combo |
                                                  ControlKind::List;
inline constexpr ControlKinds kControlsToWrite = ControlKind::Label | ControlKind::Field | ControlKind::Button |
                                                 ControlKind::Option | ControlKind::Frame | ControlKind::Combo;
inline constexpr ControlKinds kControlsToClick = ControlKind::Button | ControlKind::Option;
inline constexpr ControlKinds kScrollBars = ControlKind::HScroll | ControlKind::VScroll;
inline constexpr ControlKinds kControlsWithItems = ControlKind::Combo | ControlKind::List;
inline constexpr ControlKinds kAnyControl = ControlKinds(~0U);

// The name of a control of the table `L`, of one of the kinds `K`, as
// handlers write it: looked up in the table as it is compiled, so that a name
// the table does not have, or one of a control of another kind, stops the
// build there. A name of a narrower set of kinds passes for a wider one.
template <const ScreenLayout& L, ControlKinds K>
class ControlName {
public:
    consteval ControlName(const char* name) : name_(name) {  // NOLINT(google-explicit-constructor)
        const ControlRow* row = L.find(name_);
        if (row == nullptr) {
            controlNotInTheTable();
        } else if (!K.has(row->kind)) {
            controlOfAnotherKind();
        }
    }
    template <ControlKinds Narrower>
    constexpr ControlName(ControlName<L, Narrower> name)  // NOLINT(google-explicit-constructor)
        requires(Narrower.within(K))
        : name_(name.name()) {}

    constexpr std::string_view name() const { return name_; }

private:
    std::string_view name_;
};

// The names of controls of the table `L` of the kinds `K`, each looked up as
// ControlName does, for code that takes plain names.
template <const ScreenLayout& L, ControlKinds K, std::size_t N>
consteval std::array<std::string_view, N> controlNames(const char* const (&names)[N]) {
    std::array<std::string_view, N> checked;
    for (std::size_t i = 0; i < N; ++i) checked[i] = ControlName<L, K>(names[i]).name();
    return checked;
}

}  // namespace kobrix
