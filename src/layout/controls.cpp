/*
 * Turns the rows of a screen's layout table into Qt widgets. The kind in a control's row picks a
 * maker from a constant table by index, and the maker builds the widget with the screen as its
 * parent, then sets text, colours and starting state from the row and the control's look. Colours
 * go through one helper that leaves alone whatever the look doesn't give. Widgets aren't
 * positioned here; a row's stored box is converted separately, for callers to use.
 */
#include "layout/controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <array>
#include <cstddef>

#include "layout/accessible_names.h"
#include "layout/design_grid.h"
#include "layout/widgets.h"

namespace kobrix {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// What a maker is given: the control being built, the screen it is made on and
// the screen's table.
struct Making {
    // A reference that can be written through even when the Making is const: makeLabel stores the
    // label's text in it.
    Control& control;
    QWidget& screen;
    const ScreenLayout& layout;

    const Look& look() const { return control.look; }
    QString text() const { return qs(control.row->text); }
};

QWidget* makeLabel(const Making& m) {
    const Look& look = m.look();
    auto* label = isResultLabel(m.control) ? new ResultLabel(&m.screen) : new TextLabel(&m.screen);
    label->setTextFormat(Qt::PlainText);
    label->setIndent(0);
    label->setMargin(0);
    // Its lines are the ones the layout decided, never Qt's own at the size drawn.
    label->setWordWrap(false);
    // The text goes into the control and not onto the label, which leaves this maker without any.
    m.control.text = m.text();
    const Qt::Alignment horizontal = look.centred ? Qt::AlignHCenter : look.right ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    std::optional<Rgb> back;
    // An opaque label with no colour of its own takes the screen's button face. QColor::rgb()
    // carries an alpha byte, which the mask drops: 0xFFC0C0C0 becomes 0xC0C0C0. For a transparent
    // label `back` stays empty, so no background is set or filled.
    if (!look.transparent) back = look.back.value_or(m.screen.palette().color(QPalette::Button).rgb() & 0xFFFFFF);
    setColours(label, {{QPalette::WindowText, look.text.value_or(kBlack)}, {QPalette::Window, back}});
    if (back) label->setAutoFillBackground(true);
    return label;
}

QWidget* makeField(const Making& m) {
    const Look& look = m.look();
    auto* field = new FieldEdit(&m.screen);  // its text: addKeyboardHandling
    if (look.centred) field->setAlignment(Qt::AlignCenter);
    // Comes second, so right alignment wins if a look has both; in makeLabel centring wins.
    if (look.right) field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setColours(field, {{QPalette::Base, look.back.value_or(kWhite)}, {QPalette::Text, look.text.value_or(kBlack)}});
    return field;
}

QWidget* makeButton(const Making& m) {
    auto* button = new WrappingButton(m.text(), &m.screen);
    // In a dialog a push button is otherwise auto-default, and could be pressed by Enter.
    button->setAutoDefault(false);
    return button;
}

QWidget* makeFrame(const Making& m) {
    const Look& look = m.look();
    auto* frame = new QGroupBox(m.text(), &m.screen);
    // No fallbacks here, unlike labels and fields: a missing colour leaves the palette's own, and
    // without a back colour the frame isn't filled.
    setColours(frame, {{QPalette::Window, look.back}, {QPalette::WindowText, look.text}});
    if (look.back) frame->setAutoFillBackground(true);
    return frame;
}

QWidget* makeOption(const Making& m) {
    const Look& look = m.look();
    auto* option = new QRadioButton(m.text(), &m.screen);
    // A button fills from the button face; an option's back colour is its window colour.
    option->setBackgroundRole(QPalette::Window);
    setColours(option, {{QPalette::Window, look.back}, {QPalette::WindowText, look.text}});
    if (look.back) option->setAutoFillBackground(true);
    // Radio buttons with the same parent exclude each other, so checking this one unchecks a
    // sibling checked earlier.
    option->setChecked(look.selected);
    return option;
}

QWidget* makeCombo(const Making& m) {
    auto* combo = new ComboBox(&m.screen);
    // Must come before the completer and the text: both belong to the line edit, which exists only
    // once the combo is editable.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // What the user types stays as typed: no completion to a list entry.
    combo->setCompleter(nullptr);
    combo->setEditText(m.text());
    return combo;
}

QWidget* makeList(const Making& m) {
    const Look& look = m.look();
    auto* list = new EntryList(&m.screen);
    // Its scroll bars are the screen's, as every scroll bar is: a trough
    // checkered on the screen's colour, not on the list's white.
    list->verticalScrollBar()->setPalette(m.screen.palette());
    list->horizontalScrollBar()->setPalette(m.screen.palette());
    // The blank below the last whole entry is the list's own white.
    setColours(list, {{QPalette::Window, look.back.value_or(kWhite)},
                      {QPalette::Base, look.back.value_or(kWhite)},
                      {QPalette::Text, look.text.value_or(kBlack)}});
    list->setAutoFillBackground(true);
    return list;
}

QWidget* makeScrollBar(const Making& m, Qt::Orientation orientation) {
    const Look& look = m.look();
    auto* bar = new ScrollBar(orientation, &m.screen);
    // The range goes first because setValue clamps to it: under Qt's initial 0 to 99, a value of
    // 500 would end as 99.
    bar->setRange(look.min, look.max);
    bar->setSingleStep(1);
    bar->setPageStep(look.largeStep);
    bar->setValue(look.value);
    return bar;
}

QWidget* makeHScroll(const Making& m) { return makeScrollBar(m, Qt::Horizontal); }
QWidget* makeVScroll(const Making& m) { return makeScrollBar(m, Qt::Vertical); }

QWidget* makeShape(const Making& m) { return new ShapeWidget(&m.screen, m.look()); }

QWidget* makeLine(const Making& m) {
    return new LineWidget(&m.screen, m.look().lineColour.value_or(kBlack), m.look().lineWidth);
}

QWidget* makePicture(const Making& m) {
    const PictureArt* art = nullptr;
    for (const auto& candidate : m.layout.pictures) {
        // Matched by control name. With no match `art` stays null, and with several the last one
        // wins; it points into the layout's table, not to a copy.
        if (candidate.control == m.control.row->name) art = &candidate;
    }
    return new PictureWidget(&m.screen, art, m.look().stretched, m.look().border);
}

using Maker = QWidget* (*)(const Making&);

struct KindMaker {
    ControlKind kind;
    Maker make;
};

// One maker a kind, in the order of the kinds, so that a kind is its index.
constexpr std::array kMakers{
    KindMaker{ControlKind::Label, makeLabel},     KindMaker{ControlKind::Field, makeField},
    KindMaker{ControlKind::Button, makeButton},   KindMaker{ControlKind::Frame, makeFrame},
    KindMaker{ControlKind::Option, makeOption},   KindMaker{ControlKind::Combo, makeCombo},
    KindMaker{ControlKind::List, makeList},       KindMaker{ControlKind::HScroll, makeHScroll},
    KindMaker{ControlKind::VScroll, makeVScroll}, KindMaker{ControlKind::Shape, makeShape},
    KindMaker{ControlKind::Line, makeLine},       KindMaker{ControlKind::Image, makePicture},
    KindMaker{ControlKind::Picture, makePicture},
};

constexpr bool inKindOrder() {
    for (std::size_t i = 0; i < kMakers.size(); ++i) {
        if (static_cast<std::size_t>(kMakers[i].kind) != i) return false;
    }
    // The loop can't notice entries missing from the end, so the size is checked too: Picture is
    // 12, hence 13 makers. A kind added after Picture has to be named here instead.
    return kMakers.size() == static_cast<std::size_t>(ControlKind::Picture) + 1;
}
static_assert(inKindOrder(), "every kind of control has its maker, in the order of the kinds");

}  // namespace

// QRectF takes left, top, width and height, so the last two are a size and not a second corner.
QRectF storedBox(const ControlRow& row) {
    return {designPixels(twips(row.geometry.a)), designPixels(twips(row.geometry.b)),
            designPixels(twips(row.geometry.c)), designPixels(twips(row.geometry.d))};
}

void setColours(QWidget* widget, std::initializer_list<Colour> colours) {
    QPalette palette = widget->palette();
    bool changed = false;
    for (const Colour& colour : colours) {
        if (!colour.rgb) continue;
        // Without a colour group, setColor covers active, inactive and disabled alike, so the
        // colour stays the same when the widget is disabled.
        palette.setColor(colour.role, QColor::fromRgb(*colour.rgb));
        changed = true;
    }
    // Set once after all the roles, and not at all if every colour was empty, which spares the
    // widget a needless palette change.
    if (changed) widget->setPalette(palette);
}

// `control.row` must be set, as its kind is the index into kMakers. The screen, as parent, deletes
// the widget.
QWidget* makeControlWidget(Control& control, QWidget& screen, const ScreenLayout& layout) {
    return kMakers[static_cast<std::size_t>(control.row->kind)].make(Making{control, screen, layout});
}

}  // namespace kobrix
