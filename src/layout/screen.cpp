#include "layout/screen.h"

#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/message_box.h"
#include "layout/accessible_names.h"
#include "layout/fonts.h"
#include "layout/widgets.h"

namespace kobrix {

namespace {

constexpr TypeFace kDefaultFace{8.25, true, false};
constexpr double kTwipsPerPixel = 15.0;

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QColor colourOf(Rgb rgb) { return QColor::fromRgb(rgb); }

int px(double twipValue, double scale) { return static_cast<int>(std::lround(twipValue * scale / kTwipsPerPixel)); }

bool isGraphic(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Line || kind == ControlKind::Shape ||
           kind == ControlKind::Image;
}

void setColour(QWidget* widget, QPalette::ColorRole role, Rgb rgb) {
    QPalette palette = widget->palette();
    palette.setColor(role, colourOf(rgb));
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, QPalette::ColorRole role, Rgb rgb) {
    setColour(widget, role, rgb);
    widget->setAutoFillBackground(true);
}

// A label breaks its text into lines at blanks only: a number too wide for
// its box is cut off at the edge, never broken at its decimal point.
void setLabelText(QLabel* label, const Look& look, const QString& text) {
    label->setWordWrap((!look.autosize || look.wrap) && text.contains(QLatin1Char(' ')));
    label->setText(text);
}

const PictureArt* pictureFor(const ScreenLayout& layout, std::string_view control) {
    for (const auto& art : layout.pictures) {
        if (art.control == control) return &art;
    }
    return nullptr;
}

}  // namespace

Screen::Screen(const ScreenLayout& layout, ScreenHost& host) : layout_(layout), host_(host) {
    setAutoFillBackground(true);
    if (const auto background = parseColour(layout.background)) setColour(this, QPalette::Window, *background);
    setWindowTitle(qs(layout.title));
    build();
}

Screen::~Screen() = default;

void Screen::build() {
    const TypeFace screenFace = parseType(layout_.type, kDefaultFace).value_or(kDefaultFace);
    controls_.reserve(layout_.rows.size());
    index_.reserve(layout_.rows.size());

    // Rows in stored order: each new widget lies above the ones before it,
    // which is the drawing order of lines, shapes, images and labels.
    for (const ControlRow& row : layout_.rows) {
        Control control;
        control.row = &row;
        control.look = parseLook(row.kind, row.look).look;
        control.face = parseType(row.type, screenFace).value_or(screenFace);
        const Look& look = control.look;
        const QString text = qs(row.text);
        QWidget* w = nullptr;
        switch (row.kind) {
            case ControlKind::Label: {
                auto* label = new QLabel(this);
                label->setTextFormat(Qt::PlainText);
                label->setIndent(0);
                label->setMargin(0);
                setLabelText(label, look, text);
                const Qt::Alignment horizontal = look.centred ? Qt::AlignHCenter
                                                 : look.right ? Qt::AlignRight
                                                              : Qt::AlignLeft;
                label->setAlignment(horizontal | Qt::AlignTop);
                if (look.border) label->setFrameStyle(QFrame::Box | QFrame::Plain);
                setColour(label, QPalette::WindowText, look.text.value_or(kBlack));
                if (!look.transparent) {
                    setBackground(label, QPalette::Window,
                                  look.back.value_or(palette().color(QPalette::Button).rgb() & 0xFFFFFF));
                }
                // Results can be selected and copied, never edited.
                if (look.border || look.autosize) label->setTextInteractionFlags(Qt::TextSelectableByMouse);
                w = label;
                break;
            }
            case ControlKind::Field: {
                auto* field = new QLineEdit(this);
                field->setMaxLength(65535);
                field->setText(text);
                field->setCursorPosition(0);
                if (look.centred) field->setAlignment(Qt::AlignCenter);
                if (look.right) field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                setColour(field, QPalette::Base, look.back.value_or(kWhite));
                setColour(field, QPalette::Text, look.text.value_or(kBlack));
                w = field;
                break;
            }
            case ControlKind::Button: {
                auto* button = new WrappingButton(text, this);
                button->setAutoDefault(false);
                w = button;
                break;
            }
            case ControlKind::Frame: {
                auto* frame = new QGroupBox(text, this);
                if (look.back) setBackground(frame, QPalette::Window, *look.back);
                if (look.text) setColour(frame, QPalette::WindowText, *look.text);
                w = frame;
                break;
            }
            case ControlKind::Option: {
                auto* option = new QRadioButton(text, this);
                // A button fills from the button face; an option's back colour is its window colour.
                option->setBackgroundRole(QPalette::Window);
                if (look.back) setBackground(option, QPalette::Window, *look.back);
                if (look.text) setColour(option, QPalette::WindowText, *look.text);
                option->setChecked(look.selected);
                w = option;
                break;
            }
            case ControlKind::Combo: {
                auto* combo = new QComboBox(this);
                combo->setEditable(true);
                combo->setInsertPolicy(QComboBox::NoInsert);
                // What the user types stays as typed: no completion to a list entry.
                combo->setCompleter(nullptr);
                combo->setEditText(text);
                w = combo;
                break;
            }
            case ControlKind::List: {
                auto* list = new ListBox(this);
                setColour(list, QPalette::Base, look.back.value_or(kWhite));
                setColour(list, QPalette::Text, look.text.value_or(kBlack));
                w = list;
                break;
            }
            case ControlKind::HScroll:
            case ControlKind::VScroll: {
                auto* bar = new QScrollBar(row.kind == ControlKind::HScroll ? Qt::Horizontal : Qt::Vertical, this);
                bar->setRange(look.min, look.max);
                bar->setSingleStep(1);
                bar->setPageStep(look.largeStep);
                bar->setValue(look.value);
                w = bar;
                break;
            }
            case ControlKind::Shape:
                w = new ShapeWidget(this, look);
                break;
            case ControlKind::Line:
                w = new LineWidget(this, look.lineColour.value_or(kBlack), look.lineWidth);
                break;
            case ControlKind::Image:
            case ControlKind::Picture:
                w = new PictureWidget(this, pictureFor(layout_, row.name), look.stretched, look.border);
                break;
        }
        w->setObjectName(qs(row.name));
        control.widget = w;
        index_.emplace(row.name, controls_.size());
        controls_.push_back(std::move(control));
    }

    // Controls inside a frame are placed relative to it.
    for (Control& control : controls_) {
        if (control.look.container.empty()) continue;
        if (const Control* frame = find(control.look.container)) {
            control.container = frame;
            control.widget->setParent(frame->widget);
        }
    }

    // Stacking, bottom to top: pictures; the other drawn controls (labels,
    // lines, shapes) with later rows over earlier ones, so that band labels lie
    // over the resistor and a caption over its framed rectangle; frames; and
    // the other windowed controls, so that options placed over a frame that is
    // stored after them stay in sight.
    const auto isPicture = [](ControlKind kind) { return kind == ControlKind::Image || kind == ControlKind::Picture; };
    // Lowered last row first, so that among pictures a later row stays over an earlier one.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        if (isPicture(it->row->kind)) it->widget->lower();
    }
    for (Control& control : controls_) {
        if (control.row->kind == ControlKind::Frame) control.widget->raise();
    }
    for (Control& control : controls_) {
        const ControlKind kind = control.row->kind;
        if (!isGraphic(kind) && !isPicture(kind) && kind != ControlKind::Frame) control.widget->raise();
    }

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
            control.widget->setFocusPolicy(Qt::NoFocus);
        }
    }
    const auto order = tabOrder();
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1]->widget, order[i]->widget);

    nameControlsForScreenReaders(controls_);
    place(host_.layoutScale(), host_.layoutOffsetX());
}

std::vector<const Control*> Screen::tabOrder() const {
    std::vector<const Control*> order;
    for (const Control& control : controls_) {
        if (control.row->tab >= 0 && (control.widget->focusPolicy() & Qt::TabFocus) != 0) order.push_back(&control);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->row->tab < b->row->tab; });
    return order;
}

void Screen::place(double scale, int offsetX) {
    if (placed_ && scale == scale_ && offsetX == offsetX_) return;
    placed_ = true;
    scale_ = scale;
    offsetX_ = offsetX;
    for (const Control& control : controls_) placeControl(control);
}

void Screen::placeControl(const Control& control) {
    const ControlRow& row = *control.row;
    QWidget* w = control.widget;
    const int shiftX = control.container == nullptr ? offsetX_ : 0;
    if (row.kind == ControlKind::Line) {
        auto* line = static_cast<LineWidget*>(w);
        const QPointF from(twips(row.geometry.a) * scale_ / kTwipsPerPixel,
                           twips(row.geometry.b) * scale_ / kTwipsPerPixel);
        const QPointF to(twips(row.geometry.c) * scale_ / kTwipsPerPixel,
                         twips(row.geometry.d) * scale_ / kTwipsPerPixel);
        const double pad = std::ceil(line->penWidth() * scale_ / 2.0) + 1;
        const QRectF bounds = QRectF(from, to).normalized().adjusted(-pad, -pad, pad, pad);
        const QRect box = bounds.toAlignedRect();
        w->setGeometry(box.translated(shiftX, 0));
        line->setEnds(from - box.topLeft(), to - box.topLeft());
        line->setScale(scale_);
        return;
    }
    w->setFont(scaledFont(control.face, scale_));
    w->setGeometry(shiftX + px(twips(row.geometry.a), scale_), px(twips(row.geometry.b), scale_),
                   px(twips(row.geometry.c), scale_), px(twips(row.geometry.d), scale_));
    if (auto* graphic = dynamic_cast<GraphicWidget*>(w)) graphic->setScale(scale_);
    if (control.look.autosize || row.kind == ControlKind::Label) fitToText(control);
}

void Screen::fitToText(const Control& control) {
    auto* label = static_cast<QLabel*>(control.widget);
    const ControlRow& row = *control.row;
    const int storedWidth = px(twips(row.geometry.c), scale_);
    const int storedHeight = px(twips(row.geometry.d), scale_);
    const int frame = 2 * label->frameWidth();
    if (label->text().isEmpty()) {
        label->resize(storedWidth, storedHeight);
        return;
    }
    const QFontMetrics metrics(label->font());
    if (!control.look.autosize) {
        // A label with room for one line only keeps its text on that line.
        const bool oneLine = storedHeight - frame < 2 * metrics.lineSpacing();
        if (oneLine) label->setWordWrap(false);
        // A caption set in this typeface may need a little more room than its
        // table gives; a transparent one takes it (its size shows nowhere)
        // rather than lose its last word or line.
        if (!control.look.transparent) return;
        if (oneLine) {
            const int needed = metrics.horizontalAdvance(label->text()) + frame + 1;
            if (needed <= storedWidth) return;
            const int left = px(twips(row.geometry.a), scale_) + (control.container == nullptr ? offsetX_ : 0);
            const int grow = needed - storedWidth;
            const int shift = control.look.centred ? grow / 2 : control.look.right ? grow : 0;
            label->setGeometry(left - shift, label->y(), needed, storedHeight);
            return;
        }
        const QRect needed = metrics.boundingRect(QRect(0, 0, storedWidth - frame, 1 << 20),
                                                  Qt::TextWordWrap | int(label->alignment()), label->text());
        // Only a line whose letters would be cut counts: the captions are
        // capitals, which do not reach into the space kept below the baseline.
        if (needed.height() - metrics.descent() + frame > storedHeight) {
            label->resize(storedWidth, needed.height() + frame);
        } else {
            label->resize(storedWidth, storedHeight);
        }
        return;
    }
    if (control.look.wrap) {
        // Keeps its width and grows downward.
        const QRect needed = metrics.boundingRect(QRect(0, 0, storedWidth - frame, 1 << 20),
                                                  Qt::TextWordWrap | int(label->alignment()), label->text());
        label->resize(storedWidth, std::max(storedHeight, needed.height() + frame));
    } else {
        // Grows to the right on one line, from its stored left edge.
        const int width = metrics.horizontalAdvance(label->text()) + frame + std::max(1, px(30, scale_));
        label->resize(width, std::max(storedHeight, metrics.height() + frame));
    }
}

const Control* Screen::find(std::string_view control) const {
    const auto it = index_.find(control);
    return it == index_.end() ? nullptr : &controls_[it->second];
}

QWidget* Screen::widget(std::string_view control, const char* use) const {
    const Control* c = find(control);
    if (c == nullptr) {
        qWarning("screen %s has no control %.*s (%s)", layout_.name.data(), int(control.size()), control.data(), use);
        return nullptr;
    }
    return c->widget;
}

std::string Screen::text(std::string_view control) const {
    QWidget* w = widget(control, "text");
    QString out;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        out = label->text();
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
    QWidget* w = widget(control, "setText");
    const QString value = qs(text);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const Control* c = find(control);
        setLabelText(label, c->look, value);
        fitToText(*c);
        // A screen reader reads a result as its caption, then this value.
        if (isResultLabel(*c)) label->setAccessibleDescription(value);
    } else if (auto* field = qobject_cast<QLineEdit*>(w)) {
        field->setText(value);
        field->setCursorPosition(0);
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
    button->setChecked(false);
    button->setAutoExclusive(true);
}

int Screen::value(std::string_view scrollBar) const {
    auto* bar = qobject_cast<QScrollBar*>(widget(scrollBar, "value"));
    return bar == nullptr ? 0 : bar->sliderPosition();
}

void Screen::setValue(std::string_view scrollBar, int value) {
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
        if (current < 0) {
            combo->setCurrentIndex(-1);
            combo->setEditText(edit);
        }
    } else if (auto* list = qobject_cast<ListBox*>(w)) {
        list->addItems({qs(text)});
    }
}

void Screen::addItems(std::string_view comboOrList, const std::vector<std::string>& texts) {
    auto* list = qobject_cast<ListBox*>(widget(comboOrList, "addItems"));
    if (list == nullptr) {
        for (const std::string& text : texts) addItem(comboOrList, text);
        return;
    }
    QStringList items;
    items.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) items.append(qs(text));
    list->addItems(items);
}

void Screen::clearItems(std::string_view comboOrList) {
    QWidget* w = widget(comboOrList, "clearItems");
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        const QSignalBlocker blocker(combo);
        const QString edit = combo->currentText();
        combo->clear();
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
    QWidget* w = widget(control, "onClick");
    if (auto* option = qobject_cast<QRadioButton*>(w)) {
        // An option's click comes with its selection, by hand or by code.
        connect(option, &QRadioButton::toggled, this, [handler = std::move(handler)](bool on) {
            if (on) handler();
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        connect(button, &QAbstractButton::clicked, this, [handler = std::move(handler)] { handler(); });
    } else {
        qFatal("onClick on %.*s, which is no button", int(control.size()), control.data());
    }
}

void Screen::onChange(std::string_view scrollBar, std::function<void(int)> handler) {
    auto* bar = qobject_cast<QScrollBar*>(widget(scrollBar, "onChange"));
    if (bar == nullptr) qFatal("onChange on %.*s, which is no scroll bar", int(scrollBar.size()), scrollBar.data());
    auto shared = std::make_shared<std::function<void(int)>>(std::move(handler));
    auto pressedAt = std::make_shared<int>(bar->value());
    connect(bar, &QScrollBar::valueChanged, this, [bar, shared](int v) {
        if (!bar->isSliderDown()) (*shared)(v);
    });
    connect(bar, &QScrollBar::sliderPressed, this, [bar, pressedAt] { *pressedAt = bar->value(); });
    connect(bar, &QScrollBar::sliderReleased, this, [this, bar, shared, pressedAt] {
        if (!releasingDrag_ && bar->value() != *pressedAt) (*shared)(bar->value());
    });
}

void Screen::onTrack(std::string_view scrollBar, std::function<void(int)> handler) {
    auto* bar = qobject_cast<QScrollBar*>(widget(scrollBar, "onTrack"));
    if (bar == nullptr) qFatal("onTrack on %.*s, which is no scroll bar", int(scrollBar.size()), scrollBar.data());
    connect(bar, &QScrollBar::valueChanged, this, [bar, handler = std::move(handler)](int v) {
        if (bar->isSliderDown()) handler(v);
    });
}

void Screen::onSelect(std::string_view comboOrList, std::function<void()> handler) {
    QWidget* w = widget(comboOrList, "onSelect");
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // The user's pick, even of the entry already shown.
        connect(combo, &QComboBox::activated, this, [handler = std::move(handler)](int index) {
            if (index >= 0) handler();
        });
    } else if (auto* list = qobject_cast<ListBox*>(w)) {
        connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [handler = std::move(handler)](const QModelIndex& row) {
                    if (row.isValid()) handler();
                });
    } else {
        qFatal("onSelect on %.*s, which is no list", int(comboOrList.size()), comboOrList.data());
    }
}

void Screen::dragThumb(std::string_view scrollBar, int value) {
    auto* bar = qobject_cast<QScrollBar*>(widget(scrollBar, "dragThumb"));
    if (bar == nullptr) return;
    bar->setSliderDown(true);
    bar->setSliderPosition(value);
    releasingDrag_ = true;
    bar->setSliderDown(false);
    releasingDrag_ = false;
}

}  // namespace kobrix
