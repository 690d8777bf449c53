#pragma once

// The mouse as a user works it, for the scenario runner and the random
// sessions alike: a click on a button or option, and a press on a scroll
// bar's arrow or trough, clicked or held.

#include <QAbstractButton>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "layout/widgets.h"

namespace kobrix::scenario {

// A click in the middle of a button, or on an option's round mark.
inline void clickButton(QAbstractButton& button) {
    QPoint at = button.rect().center();
    if (auto* option = qobject_cast<QRadioButton*>(&button)) {
        QStyleOptionButton style;
        style.initFrom(option);
        at = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option).center();
    }
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, at);
}

// The part of a scroll bar a step clicks: `line+` and `line-` the arrows
// (a small step), `page+` and `page-` the trough beyond and before the
// thumb (a large step).
inline std::optional<QStyle::SubControl> stepPart(std::string_view how) {
    if (how == "line+") return QStyle::SC_ScrollBarAddLine;
    if (how == "line-") return QStyle::SC_ScrollBarSubLine;
    if (how == "page+") return QStyle::SC_ScrollBarAddPage;
    if (how == "page-") return QStyle::SC_ScrollBarSubPage;
    return std::nullopt;
}

// Where a click on that part of the bar lands, as the bar is drawn now; none
// when the part has no room (the trough beyond a thumb at its end, or arrows
// squeezed out of a bar drawn very small).
inline std::optional<QPoint> pointOn(const QScrollBar& bar, QStyle::SubControl part) {
    // The bar describes itself to its style only to itself and its kind.
    struct Describe : QScrollBar {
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
    if (bar.style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, at, &bar) != part) return std::nullopt;
    return at;
}

// What became of one press on a scroll bar.
struct BarPress {
    // A message box opened while the button was down: the button came up
    // over the box, so the bar never saw the release.
    bool boxTookRelease = false;
    // The bar was repeating its step when the button came up over it.
    bool repeatingAtRelease = false;
};

// Presses the left button at `at` on the bar, holds it there for `hold`
// (the program runs meanwhile, so a held arrow repeats) and lets it go.
// `boxesShown` counts the message boxes answered so far.
inline BarPress pressOnBar(ScrollBar& bar, QPoint at, std::chrono::milliseconds hold,
                           const std::function<std::size_t()>& boxesShown) {
    const std::size_t before = boxesShown();
    const QPointer<ScrollBar> held(&bar);
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, at);
    if (hold.count() > 0) QTest::qWait(static_cast<int>(hold.count()));
    BarPress press;
    press.boxTookRelease = boxesShown() != before;
    if (held == nullptr || press.boxTookRelease) return press;
    press.repeatingAtRelease = held->repeating();
    QTest::mouseRelease(held, Qt::LeftButton, Qt::NoModifier, at);
    return press;
}

// With the mouse up, a bar neither steps by itself nor holds its thumb.
inline bool atRest(const ScrollBar& bar) { return !bar.repeating() && !bar.isSliderDown(); }

}  // namespace kobrix::scenario
