/*
 * Gives a built screen its keyboard behaviour and collects its results as text.
 * addKeyboardHandling runs once the controls have their widgets: it fills the fields, then hangs
 * one event filter on the horizontal scroll bars and on the fields that have an Enter button, has
 * program writes to fields announced, and adds the shortcut that copies the results. The filter
 * belongs to the screen and goes with it. Copying starts from a widget, climbs to its screen and
 * puts the labelled results on the clipboard in reading order.
 */
#include "layout/keys.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

#include "layout/accessible_names.h"
#include "layout/announcer.h"
#include "layout/screen.h"
#include "layout/widgets.h"

namespace kobrix {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The texts a screen is built with are no results.
bool filling = false;

// A field that a press writes into (a converted temperature, a triangle's
// other sides) is a result too: heard as one, with its caption. What the user
// types comes with its own edit signal first and is left to the reader's echo.
void announceWrites(QLineEdit* field, QObject* context) {
    // Shared by both handlers, so it has to outlive this function.
    auto edited = std::make_shared<bool>(false);
    QObject::connect(field, &QLineEdit::textEdited, context, [edited] { *edited = true; });
    QObject::connect(field, &QLineEdit::textChanged, context, [field, edited](const QString& text) {
        // The exchange stands first so that the mark is used up by the very change it belongs to.
        // Typing sets it and the change that follows clears it; a later write by the program finds
        // it false and is announced. Writing the text a field already holds emits no change and is
        // not heard.
        if (std::exchange(*edited, false) || filling || text.isEmpty()) return;
        Announcer::of(field).add(field, field->accessibleName() + QLatin1Char(' ') + text);
    });
}

class KeyHandling : public QObject {
public:
    explicit KeyHandling(Screen& screen) : QObject(&screen) {}

    void pressesOnEnter(QObject* field, QAbstractButton* button) {
        // emplace keeps the first button given for a field; a second call for the same field would
        // not replace it.
        enterButtons_.emplace(field, button);
        field->installEventFilter(this);
    }

protected:
    // Returning true swallows the key, while false lets the widget handle it as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys of the numeric keypad carry this modifier, so its Enter and arrows count as plain
        // ones. With Shift, Ctrl or Alt held, the key goes on to the widget.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::NoModifier) return false;
        if (auto* bar = qobject_cast<QScrollBar*>(watched)) return moveBar(*bar, key->key());
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        const auto button = enterButtons_.find(watched);
        if (button == enterButtons_.end()) return false;
        // A key held down presses once.
        if (!key->isAutoRepeat() && button->second->isEnabled()) button->second->click();
        // Swallowed even if the button is disabled or the key is repeating, so that Enter does not
        // travel on to the field or a surrounding dialog.
        return true;
    }

private:
    // Qt's horizontal scroll bars take Left as a step up and Right as a step down.
    static bool moveBar(QScrollBar& bar, int key) {
        // A bar at 10 goes to 11 on Right or Up and to 9 on Left or Down, as makeScrollBar sets a
        // single step of 1. Other keys, such as Home or Page Up, stay with Qt.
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

// The search begins at the widget itself, so a screen finds itself; null gives null.
const Screen* screenOf(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (const auto* screen = dynamic_cast<const Screen*>(w)) return screen;
    }
    return nullptr;
}

void fillFields(Screen& screen) {
    const QuietText quiet;
    filling = true;
    for (const Control& control : screen.controls()) {
        if (control.row->kind != ControlKind::Field) continue;
        auto* field = static_cast<QLineEdit*>(control.widget);
        // Set before the text, which Qt would otherwise cut at its default limit of 32767
        // characters.
        field->setMaxLength(65535);
        field->setText(qs(control.row->text));
        // setText leaves the cursor at the end, which would scroll a long text to its tail.
        field->setCursorPosition(0);
    }
    filling = false;
}

}  // namespace

void addKeyboardHandling(Screen& screen) {
    // Comes before announceWrites connects its handlers, so they do not see these first texts.
    fillFields(screen);
    auto* keys = new KeyHandling(screen);
    for (const Control& control : screen.controls()) {
        const ControlRow& row = *control.row;
        if (row.kind == ControlKind::HScroll) control.widget->installEventFilter(keys);
        if (row.kind != ControlKind::Field) continue;
        announceWrites(static_cast<QLineEdit*>(control.widget), keys);
        if (const ControlRow* button = screen.layout().enterButton(row)) {
            if (const Control* pressed = screen.find(button->name)) {
                // The cast relies on enterButton naming a row that is built as a button.
                keys->pressesOnEnter(control.widget, static_cast<QAbstractButton*>(pressed->widget));
            }
        }
    }
    auto* copy = new QShortcut(copyAllResultsKey(), &screen);
    // Active only while the focus is within this screen; with Qt's window-wide default, two
    // screens in one window would make the key ambiguous.
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(copy, &QShortcut::activated, &screen, [&screen] { copyAllResults(&screen); });
}

QKeySequence copyAllResultsKey() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C); }

QString resultsText(const Screen& screen) {
    std::vector<const Control*> results;
    for (const Control& control : screen.controls()) {
        if (isResultLabel(control) && !control.text.isEmpty()) results.push_back(&control);
    }
    // Top to bottom in the design; results whose tops lie within half a
    // result's height share a line and are read left to right.
    const auto place = [](const Control* c) {
        QPointF at = c->design.topLeft();
        // A control inside a container is placed relative to it, so the container's own position
        // is added to compare all results on one scale.
        if (c->container != nullptr) at += c->container->design.topLeft();
        return at;
    };
    std::stable_sort(results.begin(), results.end(),
                     [&](const Control* a, const Control* b) { return place(a).y() < place(b).y(); });
    for (auto line = results.begin(); line != results.end();) {
        // Measured from the topmost result of the line: with tops at 100, 104 and 130 and a height
        // of 20, the reach is 110, so the first two share a line and the third starts the next.
        const double reach = place(*line).y() + (*line)->design.height() / 2;
        const auto next = std::find_if(line, results.end(), [&](const Control* c) { return place(c).y() >= reach; });
        std::stable_sort(line, next, [&](const Control* a, const Control* b) { return place(a).x() < place(b).x(); });
        line = next;
    }
    QStringList lines;
    for (const Control* result : results) {
        lines.append(result->widget->accessibleName() + QStringLiteral(": ") + result->text);
    }
    return lines.join(QLatin1Char('\n'));
}

void copyAllResults(const QWidget* widget) {
    const Screen* screen = screenOf(widget);
    if (screen == nullptr) return;
    const QString text = resultsText(*screen);
    // With no results to copy, the clipboard keeps what it holds.
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

}  // namespace kobrix
