/*
 * Works widgets through simulated mouse presses and direct changes to their state, while a timer
 * dismisses the modal windows that open meanwhile. Each action first checks that the control is of
 * a kind it can work, then acts, and returns either nothing or a refusal saying what was expected
 * and what was found. A scroll bar step takes the longest path: a word becomes a bar part, the
 * part a point, the point a press, and then the bar's state is checked. It compares the box
 * answerer's count before and after to learn whether a box interrupted the press.
 */
#include "driver/driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace kobrix::driver {

namespace {

// The offscreen platform's chatter says nothing about the program; anything
// else Qt reports still reaches the terminal.
void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("propagateSizeHints")) || text.contains(QLatin1String("XDG_RUNTIME_DIR"))) return;
    // An installed handler replaces Qt's own output, so whatever is not printed here is lost.
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// The names are views with no promised terminating zero, hence the explicit lengths. qFatal ends
// the program.
void stopOnMissingControl(std::string_view screen, std::string_view control, const char* use) {
    qFatal("screen %.*s has no control %.*s (asked for by %s)", int(screen.size()), screen.data(), int(control.size()),
           control.data(), use);
}

Refusal refusal(std::string expected, std::string_view found) { return {std::move(expected), std::string(found)}; }

}  // namespace

void setUpHeadless(bool force) {
    qInstallMessageHandler(filterMessages);
    // Qt reads this variable when the application object is built, so this has to run before that.
    // The last argument lets `force` overwrite a platform already set.
    if (force || std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    strictControlNames();
}

void strictControlNames() { onMissingControl(stopOnMissingControl); }

std::string inQuotes(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // The backslash goes in before the character it escapes: a"b becomes "a\"b" with its outer
        // quotes.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// ------------------------------------------------------------------ mouse

void click(QAbstractButton& button) {
    QPoint at = button.rect().center();
    // An option may be wider than its mark and text, and a click on the blank rest need not select
    // it, so the centre of the whole widget will not do.
    if (auto* option = qobject_cast<QRadioButton*>(&button)) {
        QStyleOptionButton style;
        style.initFrom(option);
        at = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option).center();
    }
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, at);
}

std::optional<QStyle::SubControl> barPart(std::string_view how) {
    if (how == "line+") return QStyle::SC_ScrollBarAddLine;
    if (how == "line-") return QStyle::SC_ScrollBarSubLine;
    if (how == "page+") return QStyle::SC_ScrollBarAddPage;
    if (how == "page-") return QStyle::SC_ScrollBarSubPage;
    return std::nullopt;
}

std::optional<QPoint> pointOn(const QScrollBar& bar, QStyle::SubControl part) {
    // The bar describes itself to its style only to itself and its kind.
    struct Describe : QScrollBar {
        // initStyleOption is protected in QScrollBar. Naming it through a derived struct gives a
        // member pointer that works on a plain bar, so no Describe object is ever made.
        static QStyleOptionSlider of(const QScrollBar& b) {
            QStyleOptionSlider option;
            (b.*(&Describe::initStyleOption))(&option);
            return option;
        }
    };
    const QStyleOptionSlider option = Describe::of(bar);
    const QRect area = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
    if (area.isEmpty()) return std::nullopt;
    const QPoint at = area.center();
    // A part can have a rectangle and still be covered by another at its centre; the style's own
    // hit test settles which part a click there would reach.
    if (bar.style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, at, &bar) != part) return std::nullopt;
    return at;
}

BarPress pressOnBar(ScrollBar& bar, QPoint at, std::chrono::milliseconds hold,
                    const std::function<std::size_t()>& boxesShown) {
    // Counted before the press, because the press itself may open a box that is answered before
    // mousePress returns.
    const std::size_t before = boxesShown();
    // Handlers run by the press or the wait may destroy the bar; the guarded pointer then turns
    // null.
    const QPointer<ScrollBar> held(&bar);
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, at);
    if (hold.count() > 0) QTest::qWait(static_cast<int>(hold.count()));
    BarPress press;
    press.boxTookRelease = boxesShown() != before;
    if (held == nullptr || press.boxTookRelease) return press;
    // Has to be read before the release, after which the bar is expected to have stopped.
    press.repeatingAtRelease = held->repeating();
    QTest::mouseRelease(held, Qt::LeftButton, Qt::NoModifier, at);
    return press;
}

bool atRest(const ScrollBar& bar) { return !bar.repeating() && !bar.isSliderDown(); }

// ---------------------------------------------------------- message boxes

BoxAnswerer::BoxAnswerer(std::function<void(const std::string&)> seen) : seen_(std::move(seen)) {
    // A zero interval fires whenever the event loop has nothing else to do, including the nested
    // loop a modal box runs, so a box is answered while the code that opened it is still waiting.
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { answer(); });
}

void BoxAnswerer::answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    // Counted for any modal window, message box or not, so pressOnBar notices either kind.
    ++answered_;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
        problem_ = "a modal window that is no message box";
        modal->close();
        return;
    }
    const auto buttons = box->buttons();
    // Each check overwrites the one before: a box with both a wrong title and an icon is reported
    // only for its icon.
    if (box->windowTitle() != QStringLiteral("KOBRIX")) problem_ = "a box titled " + box->windowTitle().toStdString();
    if (buttons.size() != 1 || buttons.front()->text() != QStringLiteral("OK")) {
        problem_ = "a box with buttons other than one OK";
    }
    if (box->icon() != QMessageBox::NoIcon) problem_ = "a box with an icon";
    seen_(box->text().toStdString());
    if (!buttons.isEmpty()) QTest::mouseClick(buttons.front(), Qt::LeftButton);
    // A box with no buttons, or one its click did not close, is ended here; otherwise the next
    // tick would answer it again.
    if (box->isVisible()) box->done(0);
}

// ---------------------------------------------------------------- actions

Refused press(const Screen& screen, const Control& control, std::string_view target) {
    auto* button = qobject_cast<QAbstractButton*>(control.widget);
    if (button == nullptr) return refusal("a button or option", target);
    // Visibility is judged relative to the screen, so a control counts as visible even if the
    // screen itself is not shown.
    if (!button->isVisibleTo(&screen) || !button->isEnabled()) return refusal("a visible, enabled control", target);
    click(*button);
    return std::nullopt;
}

Refused type(const Control& control, std::string_view text, std::string_view target) {
    QLineEdit* edit = qobject_cast<QLineEdit*>(control.widget);
    // A combo that is not editable has no edit line, so it ends in the refusal below.
    if (auto* combo = qobject_cast<QComboBox*>(control.widget)) edit = combo->lineEdit();
    if (edit == nullptr) return refusal("a field or combo", target);
    const QString typed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    edit->setFocus();
    edit->selectAll();
    edit->insert(typed);
    // insert respects the field's maximum length and validator, so the text may not arrive whole:
    // with a maximum of 3, "1234" leaves "123" and is refused.
    if (edit->text() != typed) return refusal("the field to take the text", target);
    return std::nullopt;
}

Refused choose(const Control& control, std::string_view text, std::string_view target) {
    const QString entry = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const auto noEntry = [&] {
        return refusal("an entry " + inQuotes(text) + " in " + std::string(target), "no such entry");
    };
    if (auto* combo = qobject_cast<QComboBox*>(control.widget)) {
        const int index = combo->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) return noEntry();
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a user's choice. Emitting it
        // here also reaches handlers when the entry picked was already current.
        Q_EMIT combo->activated(index);
        return std::nullopt;
    }
    if (auto* list = qobject_cast<ListBox*>(control.widget)) {
        const int found = list->findText(entry);
        if (found < 0) return noEntry();
        list->setCurrentRow(found);
        return std::nullopt;
    }
    return refusal("a combo or list", target);
}

Refused scroll(const Control& control, int value, std::string_view target) {
    auto* bar = qobject_cast<QScrollBar*>(control.widget);
    if (bar == nullptr) return refusal("a scroll bar", target);
    // Qt clamps the value to the bar's range without a refusal: 150 on a bar from 0 to 100 sets
    // 100.
    bar->setValue(value);
    return std::nullopt;
}

Refused drag(Screen& screen, const Control& control, int value, std::string_view target) {
    if (qobject_cast<QScrollBar*>(control.widget) == nullptr) return refusal("a scroll bar", target);
    screen.dragThumb(control.row->name, value);
    return std::nullopt;
}

Refused step(const Screen& screen, const Control& control, std::string_view how, std::chrono::milliseconds hold,
             const BoxAnswerer& boxes, std::string_view target) {
    auto* bar = dynamic_cast<ScrollBar*>(control.widget);
    if (bar == nullptr) return refusal("a scroll bar", target);
    const auto part = barPart(how);
    if (!part) return refusal("line+, line-, page+ or page-", how);
    if (!bar->isVisibleTo(&screen) || !bar->isEnabled()) return refusal("a visible, enabled control", target);
    const auto at = pointOn(*bar, *part);
    if (!at) {
        // A thumb against its end leaves no trough beyond it: there is
        // nothing to click, and the bar stays where it is.
        if (*part == QStyle::SC_ScrollBarAddPage || *part == QStyle::SC_ScrollBarSubPage) return std::nullopt;
        return refusal("room on " + std::string(target) + " for its arrows", "a bar too small to click them");
    }
    const QPointer<ScrollBar> pressed(bar);
    const auto press = pressOnBar(*bar, *at, hold, [&boxes] { return boxes.answered(); });
    // The press led to the bar's destruction, so nothing is left to check and the step counts as
    // carried out.
    if (pressed == nullptr) return std::nullopt;
    // Holding the button down repeats the step, unless a message box came up
    // in between.
    if (!press.boxTookRelease && !press.repeatingAtRelease) {
        return refusal(std::string(target) + " repeating its step while the button is held", "it stopped at once");
    }
    // Checked even when a box took the release: the bar must have come to rest without seeing the
    // button go up.
    if (!atRest(*bar)) {
        return refusal(std::string(target) + " at rest once the click is over",
                       bar->isSliderDown() ? "its thumb still held" : "it goes on stepping by itself");
    }
    return std::nullopt;
}

}  // namespace kobrix::driver
