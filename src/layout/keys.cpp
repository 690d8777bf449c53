/*
 * Fills a screen's fields with their starting texts, hooks up its keys and turns the results on
 * show into lines of text. One event filter, a child of the screen, serves both the fields and the
 * horizontal scroll bars. The copy shortcut and the menu action both end in copyAllResults, which
 * climbs from a widget to its screen, takes the lines from resultLines and has their number
 * announced. The screen's controls need their widgets before addKeyboardHandling runs, since it
 * works on them directly.
 */
#include "layout/keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>
#include <unordered_map>

#include "layout/accessible_names.h"
#include "layout/announcer.h"
#include "layout/screen.h"
#include "layout/widgets.h"

namespace kobrix {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// True from the filter swallows a key; false lets the watched widget handle it as usual. The
// screen owns the object as its QObject parent.
class KeyHandling : public QObject {
public:
    explicit KeyHandling(Screen& screen) : QObject(&screen) {}

    void pressesOnEnter(QObject* field, QAbstractButton* button) {
        // emplace keeps the first button if a field is registered again.
        enterButtons_.emplace(field, button);
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries KeypadModifier, so that one is masked out; with any
        // other modifier the key passes through.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::NoModifier) return false;
        if (auto* bar = qobject_cast<QScrollBar*>(watched)) return moveBar(*bar, key->key());
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        const auto button = enterButtons_.find(watched);
        if (button == enterButtons_.end()) return false;
        // A key held down presses once.
        if (!key->isAutoRepeat() && button->second->isEnabled()) button->second->click();
        // Swallowed even for a repeat or a disabled button, so the field itself never sees an
        // Enter that has a button.
        return true;
    }

private:
    // Qt's horizontal scroll bars take Left as a step up and Right as a step down.
    static bool moveBar(QScrollBar& bar, int key) {
        if (bar.orientation() != Qt::Horizontal) return false;
        if (key == Qt::Key_Right || key == Qt::Key_Up) {
            bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        } else if (key == Qt::Key_Left || key == Qt::Key_Down) {
            bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
        } else {
            return false;
        }
        return true;
    }

    std::unordered_map<QObject*, QAbstractButton*> enterButtons_;
};

// The search starts at the widget itself, so a Screen finds itself; null gives null.
const Screen* screenOf(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (const auto* screen = dynamic_cast<const Screen*>(w)) return screen;
    }
    return nullptr;
}

void fillFields(Screen& screen) {
    const QuietText quiet;
    for (const Control& control : screen.controls()) {
        if (control.row->kind != ControlKind::Field) continue;
        auto* field = static_cast<QLineEdit*>(control.widget);
        // Must precede setText: QLineEdit cuts a text to the limit in force, 32767 characters by
        // default.
        field->setMaxLength(65535);
        field->setText(qs(control.row->text));
        // setText leaves the cursor at the end, which would scroll a long text to its tail.
        field->setCursorPosition(0);
    }
}

}  // namespace

void addKeyboardHandling(Screen& screen) {
    fillFields(screen);
    auto* keys = new KeyHandling(screen);
    for (const Control& control : screen.controls()) {
        const ControlRow& row = *control.row;
        if (row.kind == ControlKind::HScroll) control.widget->installEventFilter(keys);
        if (row.kind != ControlKind::Field) continue;
        // Only rows of kind Button come back from enterButton, which the cast below relies on. A
        // field without one is not watched, and its Enter stays Qt's.
        if (const ControlRow* button = screen.layout().enterButton(row)) {
            if (const Control* pressed = screen.find(button->name)) {
                keys->pressesOnEnter(control.widget, static_cast<QAbstractButton*>(pressed->widget));
            }
        }
    }
    // One call per screen: a second shortcut with the same key and context would make the key
    // ambiguous, and Qt then emits activatedAmbiguously instead of activated.
    auto* copy = new QShortcut(copyAllResultsKey(), &screen);
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(copy, &QShortcut::activated, &screen, [&screen] { copyAllResults(&screen); });
    // What the menus of its fields and results trigger.
    auto* fromMenus = new QAction(&screen);
    fromMenus->setObjectName(QLatin1String(kCopyAllResultsAction));
    QObject::connect(fromMenus, &QAction::triggered, &screen, [&screen] { copyAllResults(&screen); });
}

namespace {

// A caption as a line of copied results begins with it: without the blanks
// and "=" that stand between it and its value on the screen.
QString captionOf(const QWidget& control) {
    QString caption = control.accessibleName();
    while (!caption.isEmpty() && (caption.back().isSpace() || caption.back() == QLatin1Char('='))) caption.chop(1);
    return caption;
}

}  // namespace

QStringList resultLines(const Screen& screen) {
    std::vector<const Control*> results;
    for (const Control& control : screen.controls()) {
        const auto* field = dynamic_cast<const FieldEdit*>(control.widget);
        const auto* list = dynamic_cast<const ListBox*>(control.widget);
        if ((isResultLabel(control) && !control.text.isEmpty()) ||
            (field != nullptr && field->isResult() && !field->text().isEmpty()) ||
            (list != nullptr && list->count() > 0)) {
            results.push_back(&control);
        }
    }
    // Top to bottom in the design; results whose tops lie within half a
    // result's height share a line and are read left to right.
    const auto place = [](const Control* c) {
        // A framed control's design position is relative to its frame: (10, 5) in a frame at (100,
        // 40) sorts as (110, 45).
        QPointF at = c->design.topLeft();
        if (c->container != nullptr) at += c->container->design.topLeft();
        return at;
    };
    std::stable_sort(results.begin(), results.end(),
                     [&](const Control* a, const Control* b) { return place(a).y() < place(b).y(); });
    for (auto line = results.begin(); line != results.end();) {
        // Measured from the line's topmost result, not from the previous one, so a staircase
        // cannot chain into one line. With a first height of 20, tops 100 and 106 share a line
        // (reach 110) and 112 starts the next.
        const double reach = place(*line).y() + (*line)->design.height() / 2;
        const auto next = std::find_if(line, results.end(), [&](const Control* c) { return place(c).y() >= reach; });
        std::stable_sort(line, next, [&](const Control* a, const Control* b) { return place(a).x() < place(b).x(); });
        line = next;
    }
    QStringList lines;
    QStringList listLines;
    for (const Control* result : results) {
        // A list's lines name what they give themselves ("HOLE #1 X = ..."),
        // and come after the other results, as they are spoken.
        if (const auto* list = dynamic_cast<const ListBox*>(result->widget)) {
            for (int row = 0; row < list->count(); ++row) listLines.append(list->itemText(row));
            continue;
        }
        // A label fails this cast and gives its control's text; a field gives what it holds now.
        const auto* field = qobject_cast<const QLineEdit*>(result->widget);
        const QString value = field != nullptr ? field->text() : result->text;
        // Line feeds inside a value become blanks, keeping each of these results on one line.
        lines.append(captionOf(*result->widget) + QStringLiteral(": ") +
                     QString(value).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    return lines + listLines;
}

void copyAllResults(const QWidget* widget) {
    const Screen* screen = screenOf(widget);
    if (screen == nullptr) return;
    const QStringList lines = resultLines(*screen);
    // With nothing to copy the clipboard keeps its content, though the count of 0 is still
    // announced.
    if (!lines.isEmpty()) QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
    // Lines are counted, not controls: two labels and a list of three rows make 5.
    Announcer::of(const_cast<Screen*>(screen)).say(QStringLiteral("COPIED %1 RESULTS").arg(lines.size()));
}

}  // namespace kobrix
