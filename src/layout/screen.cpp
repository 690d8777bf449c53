/*
 * Turns a table of control rows into live widgets once, lays them out again for each new fit given
 * to place(), and lets program code read, write and listen to them by name. The constructor fills
 * controls_ and index_, settles frames, stacking, focus and what is measured at the design size,
 * and ends with the first place(). Later calls go from a name through find() to an entry of
 * controls_, whose widget is then cast to the kinds the call can serve. Frames and signal handlers
 * hold addresses of entries, so controls_ must not grow or be reordered once filled.
 */
#include "layout/screen.h"

#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <memory>
#include <optional>

#include "layout/accessible_names.h"
#include "layout/announcer.h"
#include "layout/controls.h"
#include "layout/design_grid.h"
#include "layout/fonts.h"
#include "layout/keys.h"
#include "layout/label_fit.h"
#include "layout/message_box.h"
#include "layout/placement.h"
#include "layout/press_record.h"
#include "layout/widgets.h"

namespace kobrix {

namespace {

constexpr TypeFace kDefaultFace{8.25, true, false};

// The length is passed along because a string_view need not end in a zero byte.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The height of one entry of a list in this type.
int listRowHeight(const QWidget* list, const QFont& font) {
    // initFrom() fills in the list's own font metrics, so the font asked about replaces them
    // afterwards: decideList() measures with a font the list does not have yet.
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = font;
    option.fontMetrics = QFontMetrics(font);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("0");
    // Asked without the list: an entry's height depends on its type alone.
    return list->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), nullptr).height();
}

// Picture is left out on purpose: stack() treats it, together with Image, as the bottom layer.
bool isGraphic(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Line || kind == ControlKind::Shape ||
           kind == ControlKind::Image;
}

void setColour(QWidget* widget, QPalette::ColorRole role, Rgb rgb) { setColours(widget, {{role, rgb}}); }

void setBackground(QWidget* widget, QPalette::ColorRole role, Rgb rgb) {
    setColour(widget, role, rgb);
    // A child widget does not paint its palette's Window colour by itself; without this the new
    // colour would stay unseen.
    widget->setAutoFillBackground(true);
}

void noteMissingControl(std::string_view screen, std::string_view control, const char* use) {
    qCritical("screen %.*s has no control %.*s (%s)", int(screen.size()), screen.data(), int(control.size()),
              control.data(), use);
}

// One handler serves all screens; widget() calls it before it returns null.
MissingControlHandler missingControl = noteMissingControl;

}  // namespace

void onMissingControl(MissingControlHandler handler) { missingControl = handler; }

Screen::Screen(const ScreenLayout& layout, ScreenHost& host) : layout_(layout), host_(host) {
    setAutoFillBackground(true);
    // A background that does not parse leaves the palette as it was.
    if (const auto background = parseColour(layout.background)) setColour(this, QPalette::Window, *background);
    setWindowTitle(qs(layout.title));
    if (!layout.spokenTitle.empty()) setAccessibleName(qs(layout.spokenTitle));
    build();
}

Screen::~Screen() = default;

// The order counts. Frames adopt their controls before stack(), because raising and lowering work
// among siblings. Focus policies are set before tab positions are read. The first place() comes
// last, because it uses the label decisions and the list row counts made at the design size.
void Screen::build() {
    makeControls();
    putInFrames();
    stack();
    orderFocus();
    decideAtDesignSize();
    nameControlsForScreenReaders(layout_, controls_);
    addKeyboardHandling(*this);
    place(host_.fit());
}

void Screen::makeControls() {
    // Type falls back in two steps: a row whose type gives nothing takes the screen's, and a
    // screen whose type gives nothing takes kDefaultFace.
    const TypeFace screenFace = parseType(layout_.type, kDefaultFace).value_or(kDefaultFace);
    controls_.reserve(layout_.rows.size());
    index_.reserve(layout_.rows.size());

    // Rows in stored order: each new widget lies above the ones before it,
    // which is the drawing order of lines, shapes, images and labels.
    for (const ControlRow& row : layout_.rows) {
        // This is a local that is moved into controls_ at the end of the round, so nothing called
        // before then may keep its address.
        Control control;
        control.row = &row;
        control.look = parseLook(row.kind, row.look).look;
        control.face = parseType(row.type, screenFace).value_or(screenFace);
        // The design-size decisions for lists and buttons measure with face, while placeControl()
        // sets fonts from shownFace; the two start out equal.
        control.shownFace = control.face;
        QWidget* w = makeControlWidget(control, *this, layout_);
        w->setObjectName(qs(row.name));
        control.widget = w;
        control.design = storedBox(row);
        // The size before the push is the position the new entry will get. If two rows share a
        // name, emplace keeps the first: the later control is still made and placed, but cannot be
        // reached by name.
        index_.emplace(row.name, controls_.size());
        controls_.push_back(std::move(control));
    }
}

// Controls inside a frame are placed relative to it.
void Screen::putInFrames() {
    for (Control& control : controls_) {
        if (control.look.container.empty()) continue;
        // A container name that matches no row is passed over without a report: the control stays
        // a child of the screen and is placed from the design area's corner.
        if (const Control* frame = find(control.look.container)) {
            control.container = frame;
            control.widget->setParent(frame->widget);
        }
    }
}

void Screen::stack() {
    // Stacking, bottom to top: pictures; the other drawn controls (labels,
    // lines, shapes) with later rows over earlier ones, so that band labels lie
    // over the resistor and a caption over its framed rectangle; frames; and
    // the other windowed controls, so that options placed over a frame that is
    // stored after them stay in sight.
    const auto isPicture = [](ControlKind kind) { return kind == ControlKind::Image || kind == ControlKind::Picture; };
    // Lowered last row first, so that among pictures a later row stays over an earlier one.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        // With pictures A and B in that order, B goes to the bottom first and A then goes beneath
        // it, so B ends up over A.
        if (isPicture(it->row->kind)) it->widget->lower();
    }
    for (Control& control : controls_) {
        if (control.row->kind == ControlKind::Frame) control.widget->raise();
    }
    for (Control& control : controls_) {
        const ControlKind kind = control.row->kind;
        // raise() reorders a widget among its siblings only: a control inside a frame rises within
        // that frame, one on the screen itself rises over the frames. Labels, lines and shapes are
        // not touched in any pass and keep the order they were made in.
        if (!isGraphic(kind) && !isPicture(kind) && kind != ControlKind::Frame) control.widget->raise();
    }
}

void Screen::orderFocus() {
    // Focus: the controls that take it, in the order of their tab positions.
    for (Control& control : controls_) {
        const ControlKind kind = control.row->kind;
        const bool takesFocus = kind == ControlKind::Field || kind == ControlKind::Button ||
                                kind == ControlKind::Option || kind == ControlKind::Combo ||
                                kind == ControlKind::List || kind == ControlKind::HScroll ||
                                kind == ControlKind::VScroll;
        if (takesFocus) {
            control.widget->setFocusPolicy(Qt::StrongFocus);
        } else if (kind != ControlKind::Label || !(control.look.border || control.look.autosize)) {
            // A label with a border or autosize is skipped by both branches and keeps the focus
            // policy it was made with.
            control.widget->setFocusPolicy(Qt::NoFocus);
        }
    }
    // tabOrder() reads the policies just set. Each setTabOrder() call puts its second widget right
    // after its first, so the chain is linked from the front: for A, B, C first A to B, then B to
    // C. With fewer than two controls the loop does not run.
    const auto order = tabOrder();
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1]->widget, order[i]->widget);
}

// The layout is decided once, at the design size; every scale only draws it.
void Screen::decideAtDesignSize() {
    const LabelFit labels(controls_);
    for (Control& control : controls_) {
        if (control.row->kind == ControlKind::Label) labels.decide(control);
        if (control.row->kind == ControlKind::List) decideList(control);
        if (auto* button = dynamic_cast<WrappingButton*>(control.widget)) {
            // The button gets the type and box of the design size, not those of the present scale,
            // so that what it settles from them does not vary with the window.
            button->setDesign(scaledFont(control.face, 1.0), control.design.size());
        }
        if (auto* field = qobject_cast<QLineEdit*>(control.widget)) {
            // The handler refers to this entry of controls_ itself, which must therefore stay
            // where it is. The scale is read from grid_ when the text changes, so a field edited
            // after a resize is fitted at the new scale.
            connect(field, &QLineEdit::textChanged, field,
                    [this, field, &control] { fitFieldType(*field, control, grid_.scale()); });
        }
    }
}

std::vector<const Control*> Screen::tabOrder() const {
    std::vector<const Control*> order;
    for (const Control& control : controls_) {
        // A negative tab position keeps a control out of the order, as does a policy without tab
        // focus.
        if (control.row->tab >= 0 && (control.widget->focusPolicy() & Qt::TabFocus) != 0) order.push_back(&control);
    }
    // Stable, so that equal positions keep their row order: rows with tabs 2, 0, 2 come out as the
    // second, the first, the third.
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->row->tab < b->row->tab; });
    return order;
}

// Prefers a control that takes input to a button or list ahead of it: with a button at tab 0 and a
// field at tab 1, the field is chosen. If there is none of those kinds the first in tab order is
// returned, and null if the order is empty.
const Control* Screen::firstFocus() const {
    const auto order = tabOrder();
    for (const Control* control : order) {
        const ControlKind kind = control->row->kind;
        if (kind == ControlKind::Field || kind == ControlKind::HScroll || kind == ControlKind::VScroll ||
            kind == ControlKind::Option || kind == ControlKind::Combo) {
            return control;
        }
    }
    return order.empty() ? nullptr : order.front();
}

void Screen::place(Fit fit) {
    const DesignGrid grid(fit);
    // placed_ lets the first call through even if its grid equals the one grid_ started with;
    // after that, an unchanged grid costs nothing.
    if (placed_ && grid == grid_) return;
    placed_ = true;
    // First, so that the style answers every control for this scale.
    grid_ = grid;
    for (const Control& control : controls_) placeControl(control);
    // What draws at the scale without being moved (a line, a picture whose
    // box came out the same) is drawn again too.
    update();
}

// Also called by setText() for a single label, so it must depend only on the control and on grid_,
// not on a full pass of place().
void Screen::placeControl(const Control& control) {
    const ControlRow& row = *control.row;
    QWidget* w = control.widget;
    // Controls in a frame lie relative to it.
    const QPoint shift = control.container == nullptr ? grid_.offset() : QPoint();
    if (row.kind == ControlKind::Line) {
        auto* line = static_cast<LineWidget*>(w);
        // The box depends on the pen width as well as on the row, so a line does not take the
        // common path through grid_.box(). Box and ends come from one call and belong together.
        const auto placed = placeLine(row, line->penWidth(), grid_);
        w->setGeometry(placed.box.translated(shift));
        line->setEnds(placed.from, placed.to);
        return;
    }
    if (auto* field = qobject_cast<QLineEdit*>(w)) {
        // A field's type is fitted again at each change of its text, so it is not simply set from
        // shownFace like that of the others.
        placeField(*field, control, grid_);
    } else {
        w->setFont(scaledFont(control.shownFace, grid_.scale()));
    }
    QRect box = grid_.box(control.design).translated(shift);
    if (auto* list = dynamic_cast<EntryList*>(w)) {
        // The frame's width follows the style, which answers for the new scale.
        list->setFrameStyle(list->frameStyle());
        // For a box 100 pixels high, a frame of 2 and entries of 13, the inside is 96 and holds 7
        // entries. If the design size showed 6, then 6 are kept and 96 - 78 = 18 pixels stay blank
        // below, so the list does not show more entries at one scale than at the design size.
        const int inside = box.height() - 2 * list->frameWidth();
        // Measured from the list's font, which was set above for the new scale. Inside this block
        // the name row means this height and hides the ControlRow.
        const int row = listRowHeight(list, list->font());
        const int rows = std::min(control.listRows, inside / std::max(1, row));
        // A box smaller than its frame makes the inside negative; the blank is then held at 0.
        list->setBlankBelow(std::max(0, inside - rows * row));
    }
    if (row.kind == ControlKind::Label) return LabelFit::place(control, box, grid_);
    w->setGeometry(box);
}

void Screen::decideList(Control& control) const {
    // A list shows whole entries: it keeps as many as its stored height holds.
    const QFont font = scaledFont(control.face, 1.0);
    // Asked without a widget, for which drawingScale() answers 1: the frame is wanted at the
    // design size, whatever the screen's present fit.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, nullptr);
    const int row = listRowHeight(control.widget, font);
    // A design height of 100 with a frame of 2 and entries of 13 gives 96 / 13, cut down to 7. A
    // list too low for one entry still counts as one.
    control.listRows = std::max(1, static_cast<int>((control.design.height() - 2 * frame) / row));
}

// Gives null for an unknown name without reporting it, which suits putInFrames(); calls from
// program code go through widget(), which reports.
const Control* Screen::find(std::string_view control) const {
    const auto it = index_.find(control);
    return it == index_.end() ? nullptr : &controls_[it->second];
}

// The string in use names the calling method in the report. If the handler returns, the caller
// gets null, on which every qobject_cast gives null too: reading then yields an empty or zero
// value, and setters do nothing.
QWidget* Screen::widget(std::string_view control, const char* use) const {
    const Control* c = find(control);
    if (c == nullptr) {
        missingControl(layout_.name, control, use);
        return nullptr;
    }
    return c->widget;
}

std::string Screen::text(std::string_view control) const {
    QWidget* w = widget(control, "text");
    QString out;
    if (qobject_cast<QLabel*>(w) != nullptr) {
        // Read from the control's entry, where setText() stores the full value, and not from the
        // label, whose shown text is left to LabelFit. The look-up cannot fail here, since the
        // widget came from the same name.
        out = find(control)->text;
    } else if (auto* field = qobject_cast<QLineEdit*>(w)) {
        out = field->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        out = button->text();
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
        out = frame->title();
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        out = combo->currentText();
    } else if (auto* list = qobject_cast<ListBox*>(w)) {
        out = list->currentText();
    }
    return out.toStdString();
}

void Screen::setText(std::string_view control, std::string_view text) {
    notePressWrite(*this, control, text);  // the working's record of the press
    QWidget* w = widget(control, "setText");
    const QString value = qs(text);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // at() cannot throw: a label was found under this name.
        Control& c = controls_[index_.at(control)];
        // Must be read before the label is decided anew, since announceChange() compares against
        // what was shown until now.
        const QString before = label->text();
        c.text = value;
        LabelFit(controls_).decide(c);
        placeControl(c);
        if (auto* result = dynamic_cast<ResultLabel*>(label)) {
            result->announceChange(before);
        } else {
            captionChanged(*label, value);
        }
    } else if (auto* field = qobject_cast<QLineEdit*>(w)) {
        // If this changes the text, textChanged fires and the type is fitted through the
        // connection made in decideAtDesignSize().
        field->setText(value);
        // setText() leaves the cursor at the end; moving it to the start shows the beginning of a
        // value too long for the field.
        field->setCursorPosition(0);
        // A field the program writes shows a result, spoken with its name.
        if (auto* edit = dynamic_cast<FieldEdit*>(field)) edit->setResult(!value.isEmpty());
        // Clearing a field is not announced.
        if (!value.isEmpty()) Announcer::of(field).add(field, field->accessibleName(), value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(value);
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
        frame->setTitle(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->setEditText(value);
    }
}

bool Screen::checked(std::string_view option) const {
    auto* button = qobject_cast<QRadioButton*>(widget(option, "checked"));
    return button != nullptr && button->isChecked();
}

void Screen::setChecked(std::string_view option, bool on) {
    auto* button = qobject_cast<QRadioButton*>(widget(option, "setChecked"));
    if (button == nullptr) return;
    if (on) return button->setChecked(true);
    // Qt keeps one option of a group selected; these groups may be left with
    // none, so the option leaves its group for the moment it is cleared.
    button->setAutoExclusive(false);
    // This emits toggled(false), which handlers bound by onClick() ignore.
    button->setChecked(false);
    button->setAutoExclusive(true);
}

int Screen::value(std::string_view scrollBar) const {
    auto* bar = qobject_cast<QScrollBar*>(widget(scrollBar, "value"));
    // The thumb's position, which can be ahead of value() during a drag if the bar does not track.
    return bar == nullptr ? 0 : bar->sliderPosition();
}

void Screen::setValue(std::string_view scrollBar, int value) {
    // Qt holds the value within the bar's range and signals only a real change; such a change runs
    // the onChange() handler just as a user's step does.
    if (auto* bar = qobject_cast<QScrollBar*>(widget(scrollBar, "setValue"))) bar->setValue(value);
}

void Screen::setBack(std::string_view control, Rgb colour) {
    if (QWidget* w = widget(control, "setBack")) setBackground(w, QPalette::Window, colour);
}

void Screen::setControlVisible(std::string_view control, bool visible) {
    if (QWidget* w = widget(control, "setControlVisible")) w->setVisible(visible);
}

void Screen::addItem(std::string_view comboOrList, std::string_view text) {
    QWidget* w = widget(comboOrList, "addItem");
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // Filling the list must neither pick an entry nor touch the edit line.
        const QSignalBlocker blocker(combo);
        const QString edit = combo->currentText();
        const int current = combo->currentIndex();
        combo->addItem(qs(text));
        // Qt makes the first entry added to an empty combo current. Going back to -1 empties the
        // edit line, so the saved text is put back after it, not before.
        if (current < 0) {
            combo->setCurrentIndex(-1);
            combo->setEditText(edit);
        }
    } else if (auto* list = qobject_cast<ListBox*>(w)) {
        list->addItems({qs(text)});
        Announcer::of(list).addLines(list, {qs(text)});
    }
}

void Screen::addItems(std::string_view comboOrList, const std::vector<std::string>& texts) {
    auto* list = qobject_cast<ListBox*>(widget(comboOrList, "addItems"));
    if (list == nullptr) {
        // A combo takes its entries one at a time, so that addItem() guards its edit line each
        // time. A list, below, takes them all at once with a single announcement.
        for (const std::string& text : texts) addItem(comboOrList, text);
        return;
    }
    QStringList items;
    items.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) items.append(qs(text));
    list->addItems(items);
    Announcer::of(list).addLines(list, items);
}

void Screen::clearItems(std::string_view comboOrList) {
    QWidget* w = widget(comboOrList, "clearItems");
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        const QSignalBlocker blocker(combo);
        const QString edit = combo->currentText();
        combo->clear();
        // clear() empties the edit line along with the entries; what was typed there is kept.
        combo->setEditText(edit);
    } else if (auto* list = qobject_cast<ListBox*>(w)) {
        list->clear();
    }
}

void Screen::message(std::string_view text) { showMessage(window(), text); }

void Screen::messages(const std::vector<std::string_view>& texts) {
    for (const auto text : texts) message(text);
}

void Screen::onClick(std::string_view control, std::function<void()> handler) {
    handler = asPress(*this, std::move(handler));  // recorded for the working
    QWidget* w = widget(control, "onClick");
    // Tested first because a radio button is also a QAbstractButton; in the other branch a
    // selection made by setChecked() would not run the handler.
    if (auto* option = qobject_cast<QRadioButton*>(w)) {
        // An option's click comes with its selection, by hand or by code.
        connect(option, &QRadioButton::toggled, this, [handler = std::move(handler)](bool on) {
            // Picking one option also toggles the previous one off; only the one turned on runs
            // its handler.
            if (on) handler();
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        connect(button, &QAbstractButton::clicked, this, [handler = std::move(handler)] { handler(); });
    } else {
        // A missing control ends here too, since widget() gives null for it: binding to a wrong
        // name stops the program.
        qFatal("onClick on %.*s, which is no button", int(control.size()), control.data());
    }
}

void Screen::onChange(std::string_view scrollBar, std::function<void(int)> handler) {
    handler = asPress(*this, std::move(handler));  // recorded for the working
    auto* bar = qobject_cast<QScrollBar*>(widget(scrollBar, "onChange"));
    if (bar == nullptr) qFatal("onChange on %.*s, which is no scroll bar", int(scrollBar.size()), scrollBar.data());
    // Two connections below run the same handler, so they share one copy, and any state it
    // carries.
    auto shared = std::make_shared<std::function<void(int)>>(std::move(handler));
    auto pressedAt = std::make_shared<int>(bar->value());
    connect(bar, &QScrollBar::valueChanged, this, [bar, shared](int v) {
        // Steps by key, arrow or code run the handler at once; while the thumb is held it waits
        // for the release.
        if (!bar->isSliderDown()) (*shared)(v);
    });
    connect(bar, &QScrollBar::sliderPressed, this, [bar, pressedAt] { *pressedAt = bar->value(); });
    connect(bar, &QScrollBar::sliderReleased, this, [this, bar, shared, pressedAt] {
        // Pressed at 10 and released at 30, the handler runs once with 30; brought back to 10, it
        // does not run. releasingDrag_ keeps it from running at the end of dragThumb().
        if (!releasingDrag_ && bar->value() != *pressedAt) (*shared)(bar->value());
    });
}

void Screen::onTrack(std::string_view scrollBar, std::function<void(int)> handler) {
    handler = asPress(*this, std::move(handler));  // recorded for the working
    auto* bar = qobject_cast<QScrollBar*>(widget(scrollBar, "onTrack"));
    if (bar == nullptr) qFatal("onTrack on %.*s, which is no scroll bar", int(scrollBar.size()), scrollBar.data());
    connect(bar, &QScrollBar::valueChanged, this, [bar, handler = std::move(handler)](int v) {
        // The counterpart of onChange(): a change runs this handler while the thumb is held and
        // that one while it is not, so one valueChanged does not run both.
        if (bar->isSliderDown()) handler(v);
    });
}

void Screen::onSelect(std::string_view comboOrList, std::function<void()> handler) {
    handler = asPress(*this, std::move(handler));  // recorded for the working
    QWidget* w = widget(comboOrList, "onSelect");
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // The user's pick, even of the entry already shown.
        connect(combo, &QComboBox::activated, this, [handler = std::move(handler)](int index) {
            if (index >= 0) handler();
        });
    } else if (auto* list = qobject_cast<ListBox*>(w)) {
        // Unlike a combo's activated, this fires when code moves the current row too, and not when
        // the current entry is clicked again. It is bound to the selection model the list has now.
        connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [handler = std::move(handler)](const QModelIndex& row) {
                    if (row.isValid()) handler();
                });
    } else {
        qFatal("onSelect on %.*s, which is no list", int(comboOrList.size()), comboOrList.data());
    }
}

// Plays a drag in code: pressing notes the start value, and the move changes the value with the
// thumb down, so onTrack() handlers run and onChange() handlers do not.
void Screen::dragThumb(std::string_view scrollBar, int value) {
    auto* bar = qobject_cast<QScrollBar*>(widget(scrollBar, "dragThumb"));
    if (bar == nullptr) return;
    bar->setSliderDown(true);
    bar->setSliderPosition(value);
    // sliderReleased is emitted inside the next call, so the flag must be up before it, and down
    // right after, or a user's own drags would no longer reach onChange().
    releasingDrag_ = true;
    bar->setSliderDown(false);
    releasingDrag_ = false;
}

}  // namespace kobrix
