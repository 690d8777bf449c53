#include "layout/accessible_names.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

#include "layout/announcer.h"
#include "layout/widgets.h"

namespace kobrix {

namespace {

struct Box {
    long long left, top, right, bottom;
};

Box boxOf(const Control& control) {
    const Geometry& g = control.row->geometry;
    const long long left = twips(g.a);
    const long long top = twips(g.b);
    return {left, top, left + twips(g.c), top + twips(g.d)};
}

long long overlap(long long a1, long long a2, long long b1, long long b2) {
    return std::min(a2, b2) - std::max(a1, b1);
}

constexpr long long kSlack = 120;  // captions may touch or slightly overlap what they name

// A caption on the same row, to the left: read just before the control.
bool leftInRow(const Box& target, const Box& caption) {
    const long long height = target.bottom - target.top;
    return overlap(target.top, target.bottom, caption.top, caption.bottom) * 2 >= height &&
           caption.right <= target.left + kSlack && target.left - caption.right <= 3000;
}

// How far a caption lies from what it names: one above or to the left is read
// first; one below or to the right counts only when nothing else is near.
long long captionDistance(const Box& target, const Box& caption) {
    constexpr long long kBehind = 4000;
    const bool sideBySide = overlap(target.top, target.bottom, caption.top, caption.bottom) > 0;
    const bool stacked = overlap(target.left, target.right, caption.left, caption.right) > 0;
    if (stacked && caption.bottom <= target.top + kSlack) return target.top - caption.bottom;
    if (sideBySide && caption.right <= target.left + kSlack) return target.left - caption.right;
    if (stacked && caption.top >= target.bottom - kSlack) return caption.top - target.bottom + kBehind;
    if (sideBySide && caption.left >= target.right - kSlack) return caption.left - target.right + kBehind;
    // Neither in line nor in column: the nearest corner, far behind.
    const long long dx = std::max({0LL, caption.left - target.right, target.left - caption.right});
    const long long dy = std::max({0LL, caption.top - target.bottom, target.top - caption.bottom});
    return 2 * kBehind + dx + dy;
}

bool namesSomething(const Control& control) {
    return control.row->kind == ControlKind::Label && !isResultLabel(control) && !control.row->text.empty();
}

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The controls a caption names, kept on the caption so that a new caption
// text renames them.
constexpr const char* kNamedByCaption = "kobrixNamedByCaption";
// The caption of a combo box that has none on the screen.
constexpr const char* kUnseenCaption = "kobrixUnseenCaption";

const AccessibleNote* noteFor(const ScreenLayout& layout, std::string_view control) {
    for (const AccessibleNote& note : layout.notes) {
        if (note.control == control) return &note;
    }
    return nullptr;
}

std::string_view partOf(const ScreenLayout& layout, const Box& box) {
    std::string_view description;
    for (const ScreenPart& part : layout.parts) {
        if (box.top >= part.top) description = part.description;
    }
    return description;
}

// The controls each caption names, by caption.
using NamedBy = std::unordered_map<const QWidget*, QObjectList>;

// A menu's explanation stands right beside its button, on the same line.
const Control* explanationOf(const Control& button, const std::vector<Control>& controls, const NamedBy& named) {
    constexpr long long kBeside = 300;
    const Box target = boxOf(button);
    for (const Control& label : controls) {
        if (!namesSomething(label) || label.container != button.container) continue;
        // A caption of a field or result beside a button is no explanation of it.
        if (named.count(label.widget) != 0) continue;
        const Box box = boxOf(label);
        if (box.top >= target.top && box.bottom <= target.bottom && box.left >= target.right - kSlack &&
            box.left - target.right <= kBeside) {
            return &label;
        }
    }
    return nullptr;
}

}  // namespace

bool isResultLabel(const Control& control) {
    return control.row->kind == ControlKind::Label && (control.look.border || control.look.autosize);
}

void nameControlsForScreenReaders(const ScreenLayout& layout, const std::vector<Control>& controls) {
    NamedBy named;
    for (const Control& control : controls) {
        const ControlKind kind = control.row->kind;
        if (kind == ControlKind::Image || kind == ControlKind::Picture) {
            if (const auto* picture = static_cast<const PictureWidget*>(control.widget); picture->art() != nullptr) {
                const auto description = picture->art()->description;
                control.widget->setAccessibleName(
                    QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size())));
            }
            continue;
        }
        const bool needsCaption = kind == ControlKind::Field || kind == ControlKind::Combo ||
                                  kind == ControlKind::List || kind == ControlKind::HScroll ||
                                  kind == ControlKind::VScroll || isResultLabel(control);
        if (!needsCaption) continue;
        const Box target = boxOf(control);
        const Control* best = nullptr;
        long long bestDistance = std::numeric_limits<long long>::max();
        for (const Control& caption : controls) {
            if (&caption == &control || !namesSomething(caption) || caption.container != control.container) continue;
            const Box box = boxOf(caption);
            // A caption in the same row comes before every other.
            const long long distance =
                leftInRow(target, box) ? target.left - box.right - 100000 : captionDistance(target, box);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = &caption;
            }
        }
        if (best != nullptr) {
            // A caption with a name of its own (a letter of a picture, named
            // by what it stands for) gives that name to what it names.
            const AccessibleNote* captionNote = noteFor(layout, best->row->name);
            control.widget->setAccessibleName(captionNote != nullptr && !captionNote->name.empty()
                                                  ? qs(captionNote->name)
                                                  : qs(best->row->text).trimmed());
            named[best->widget].append(control.widget);
            // A caption labels what it names: a reader that finds it related
            // reads it with its control, and not again as loose text.
            static_cast<QLabel*>(best->widget)->setBuddy(control.widget);
        }
    }

    for (const Control& control : controls) {
        if (control.row->kind != ControlKind::Button) continue;
        if (const Control* explanation = explanationOf(control, controls, named)) {
            control.widget->setAccessibleDescription(qs(explanation->row->text).trimmed());
        }
    }

    for (const Control& control : controls) {
        const AccessibleNote* note = noteFor(layout, control.row->name);
        if (note == nullptr) continue;
        if (!note->name.empty()) {
            control.widget->setAccessibleName(qs(note->name));
            control.widget->setProperty(kOwnNameProperty, qs(note->name));
            // A name of its own no longer follows the caption beside it.
            for (auto& [caption, controlsNamed] : named) controlsNamed.removeAll(control.widget);
        }
        if (!note->description.empty()) control.widget->setAccessibleDescription(qs(note->description));
    }
    // An editable combo box is named, on Linux, only by a label that names it:
    // Qt gives it its text as its name, whatever name it is given. One with
    // no caption on the screen gets an unseen one with what it is for, so
    // that a reader says that once and its text once.
    for (const Control& control : controls) {
        if (control.row->kind != ControlKind::Combo) continue;
        QWidget* combo = control.widget;
        const bool captioned = std::any_of(controls.begin(), controls.end(), [&](const Control& other) {
            const auto* label = qobject_cast<const QLabel*>(other.widget);
            return label != nullptr && label->buddy() == combo;
        });
        const QString what =
            combo->accessibleDescription().isEmpty() ? combo->accessibleName() : combo->accessibleDescription();
        if (captioned || what.isEmpty()) continue;
        auto* unseen = new QLabel(what, combo->parentWidget());
        unseen->setObjectName(QLatin1String(kUnseenCaption));
        unseen->setBuddy(combo);
        unseen->hide();
    }
    // Kept on the captions, so that a new caption text renames what they name.
    for (const auto& [caption, controlsNamed] : named) {
        const_cast<QWidget*>(caption)->setProperty(kNamedByCaption, QVariant::fromValue(controlsNamed));
    }

    // Controls that share a name in different parts of one screen.
    struct Heard {
        QString name;
        std::string_view part;
    };
    std::vector<Heard> heard;
    heard.reserve(controls.size());
    for (const Control& control : controls) {
        const QString name = control.widget->accessibleName();
        heard.push_back({name.isEmpty() ? qs(control.row->text).trimmed() : name, partOf(layout, boxOf(control))});
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& control = controls[i];
        if (heard[i].part.empty() || heard[i].name.isEmpty() || !control.widget->accessibleDescription().isEmpty()) {
            continue;
        }
        bool shared = false;
        for (std::size_t j = 0; j < controls.size() && !shared; ++j) {
            shared = controls[j].row->kind == control.row->kind && heard[j].part != heard[i].part &&
                     heard[j].name == heard[i].name;
        }
        if (shared) control.widget->setAccessibleDescription(qs(heard[i].part));
    }
}

void captionChanged(const QLabel& caption, const QString& text) {
    const QVariant named = caption.property(kNamedByCaption);
    if (!named.isValid()) return;
    const QString name = text.trimmed();
    // An emptied caption leaves its controls the name they had: none goes nameless.
    if (name.isEmpty()) return;
    for (QObject* object : named.value<QObjectList>()) static_cast<QWidget*>(object)->setAccessibleName(name);
}

namespace {

// One line of text as assistive technology reads it: a line, a paragraph
// or a sentence is the whole text, a word runs to the start of the next
// one. Qt 6.4's own answers for a field cut its line one character short
// when asked at its last character (Orca asks there when the caret is at
// the end), so that "40" was read as "4"; and a word or line asked for at
// the text's end made it spin. Here every offset past the text has an empty
// answer.
class OneLineText : public QAccessibleTextInterface {
public:
    QString text(int startOffset, int endOffset) const override {
        const QString whole = lineText();
        const int count = static_cast<int>(whole.size());
        const int start = std::clamp(startOffset, 0, count);
        const int end = std::clamp(endOffset < 0 ? count : endOffset, start, count);
        return whole.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(lineText().size()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        return unit(unitAt(offset, type), startOffset, endOffset);
    }
    // The unit that ends where the one at `offset` starts.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        if (offset == -2) offset = cursorPosition();
        const int count = characterCount();
        const int at = offset >= count ? count : unitAt(offset, type).start;
        return unit(at <= 0 ? Span{0, 0} : unitAt(at - 1, type), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        if (offset == -2) offset = cursorPosition();
        const Span at = unitAt(offset, type);
        const int count = characterCount();
        return unit(at.end >= count ? Span{count, count} : unitAt(at.end, type), startOffset, endOffset);
    }
    // No attributes: one run over the whole text.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = std::max(offset, characterCount());
        return {};
    }

protected:
    virtual QString lineText() const = 0;

private:
    struct Span {
        int start, end;
    };

    QString unit(Span span, int* startOffset, int* endOffset) const {
        *startOffset = span.start;
        *endOffset = span.end;
        return text(span.start, span.end);
    }

    Span unitAt(int offset, QAccessible::TextBoundaryType type) const {
        const QString whole = lineText();
        const int count = static_cast<int>(whole.size());
        if (offset == -2) offset = cursorPosition();
        if (offset < 0 || offset >= count) {
            const int at = std::clamp(offset, 0, count);
            return {at, at};
        }
        switch (type) {
            case QAccessible::CharBoundary:
                return {offset, offset + 1};
            case QAccessible::WordBoundary: {
                const auto wordStarts = [&](int at) {
                    return at == 0 || (whole[at - 1].isSpace() && !whole[at].isSpace());
                };
                int start = offset;
                while (!wordStarts(start)) --start;
                int end = offset + 1;
                while (end < count && !wordStarts(end)) ++end;
                return {start, end};
            }
            default:
                return {0, count};
        }
    }
};

// A result is read as text: a reader speaks it, lets it be spelt out and
// selected, and hears when it changes. Its value is the same text.
class ResultAccessible : public QAccessibleWidget, public OneLineText, public QAccessibleValueInterface {
public:
    explicit ResultAccessible(ResultLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Value ? label()->text() : QAccessibleWidget::text(type);
    }
    using OneLineText::text;
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !label()->hasSelectedText()) return;
        *startOffset = label()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(label()->selectedText().size());
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { label()->setSelection(0, 0); }
    void setSelection(int, int startOffset, int endOffset) override {
        const int count = characterCount();
        const int start = std::clamp(std::min(startOffset, endOffset), 0, count);
        const int end = std::clamp(std::max(startOffset, endOffset), 0, count);
        label()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Results stand on one line: a character lies where the text before it ends.
    QRect characterRect(int offset) const override {
        const QString shown = label()->text();
        if (offset < 0 || offset >= shown.size()) return {};
        const QFontMetrics metrics(label()->font());
        const QRect area = label()->contentsRect();
        const int width = metrics.horizontalAdvance(shown);
        const Qt::Alignment align = label()->alignment();
        const int left = (align & Qt::AlignHCenter) ? area.left() + (area.width() - width) / 2
                         : (align & Qt::AlignRight) ? area.right() - width
                                                    : area.left();
        const QRect box(left + metrics.horizontalAdvance(shown.left(offset)), area.top(),
                        metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        return QRect(label()->mapToGlobal(box.topLeft()), box.size());
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

    QVariant currentValue() const override { return label()->text(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

protected:
    QString lineText() const override { return label()->text(); }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

// A field is read, selected and edited as Qt's own fields are, but as the
// one whole line it is (OneLineText).
class FieldAccessible : public QAccessibleWidget, public OneLineText, public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Value ? lineText() : QAccessibleWidget::text(type);
    }
    using OneLineText::text;
    void setText(QAccessible::Text type, const QString& text) override {
        if (type != QAccessible::Value) return QAccessibleWidget::setText(type, text);
        if (!field()->isReadOnly()) field()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (field()->isReadOnly()) {
            state.readOnly = true;
        } else {
            state.editable = true;
        }
        state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !field()->hasSelectedText()) return;
        *startOffset = field()->selectionStart();
        *endOffset = *startOffset + field()->selectionLength();
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { field()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        const auto [start, end] = clamped(startOffset, endOffset);
        field()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    // Where the text before a character ends, from where the caret stands.
    QRect characterRect(int offset) const override {
        const QString shown = lineText();
        if (offset < 0 || offset >= shown.size()) return {};
        const QFontMetrics metrics(field()->font());
        const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int origin = caret.center().x() - metrics.horizontalAdvance(shown.left(field()->cursorPosition()));
        const QRect box(origin + metrics.horizontalAdvance(shown.left(offset)), caret.top(),
                        metrics.horizontalAdvance(shown.at(offset)), caret.height());
        return QRect(field()->mapToGlobal(box.topLeft()), box.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int endIndex) override { field()->setCursorPosition(endIndex); }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (field()->isReadOnly()) return;
        const auto [start, end] = clamped(startOffset, endOffset);
        field()->setSelection(start, end - start);
        if (text.isEmpty() && end > start) {
            field()->del();
        } else {
            field()->insert(text);
        }
    }

protected:
    QString lineText() const override { return field()->echoMode() == QLineEdit::Normal ? field()->text() : QString(); }

private:
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
    std::pair<int, int> clamped(int startOffset, int endOffset) const {
        const int count = characterCount();
        return {std::clamp(std::min(startOffset, endOffset), 0, count),
                std::clamp(std::max(startOffset, endOffset), 0, count)};
    }
};

// A screen is a form named after its title: a reader says its name when the
// focus comes back from a message box or menu, where a panel would have it
// read every text on the screen that names nothing. Its controls are read top to
// bottom and left to right, whatever order they are stacked in; the lines and
// rectangles that only divide or frame the screen are left out.
class ScreenAccessible : public QAccessibleWidget {
public:
    explicit ScreenAccessible(Screen* screen) : QAccessibleWidget(screen, QAccessible::Form) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) return widget()->windowTitle();
        return QAccessibleWidget::text(type);
    }
    int childCount() const override { return static_cast<int>(readingOrder().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto order = readingOrder();
        if (index < 0 || index >= static_cast<int>(order.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(order[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        const auto order = readingOrder();
        const auto it = std::find(order.begin(), order.end(), child->object());
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    }
    // The control on top where controls overlap, as the mouse finds it.
    QAccessibleInterface* childAt(int x, int y) const override {
        QWidget* hit = widget()->childAt(widget()->mapFromGlobal(QPoint(x, y)));
        while (hit != nullptr && hit->parentWidget() != widget()) hit = hit->parentWidget();
        if (hit == nullptr || !readable(hit)) return nullptr;
        return QAccessible::queryAccessibleInterface(hit);
    }

private:
    static bool readable(const QWidget* child) {
        return !child->isWindow() && child->objectName() != QLatin1String(kUnseenCaption) &&
               dynamic_cast<const LineWidget*>(child) == nullptr &&
               dynamic_cast<const ShapeWidget*>(child) == nullptr && dynamic_cast<const Announcer*>(child) == nullptr;
    }

    std::vector<QWidget*> readingOrder() const {
        std::vector<QWidget*> order;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && readable(child)) order.push_back(child);
        }
        std::stable_sort(order.begin(), order.end(),
                         [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
        // Controls whose tops lie within half a line of the first one's share
        // that line, read left to right; a line is at most as high as a button.
        const int lineHeight = static_cast<Screen*>(widget())->designGrid().length(designPixels(495));
        for (auto line = order.begin(); line != order.end();) {
            const int reach = (*line)->y() + std::max(1, std::min((*line)->height(), lineHeight) / 2);
            const auto next = std::find_if(line, order.end(), [reach](const QWidget* w) { return w->y() >= reach; });
            std::stable_sort(line, next, [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
            line = next;
        }
        return order;
    }
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String("QLabel")) {
        if (auto* result = dynamic_cast<ResultLabel*>(object)) return new ResultAccessible(result);
    } else if (className == QLatin1String("QLineEdit")) {
        if (auto* field = qobject_cast<QLineEdit*>(object)) return new FieldAccessible(field);
    } else if (className == QLatin1String("QWidget")) {
        if (auto* screen = dynamic_cast<Screen*>(object)) return new ScreenAccessible(screen);
    }
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() { QAccessible::installFactory(accessibleFor); }

}  // namespace kobrix
