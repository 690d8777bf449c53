#include "shell/application.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "layout/accessible_names.h"
#include "layout/fonts.h"
#include "layout/screen.h"

namespace kobrix {

namespace {

// The scale a control is drawn at: its screen's; outside a screen (a message
// box), the growth of its type over the screens' own 13 pixels.
double scaleOf(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (const auto* screen = dynamic_cast<const Screen*>(w)) return screen->scale();
    }
    if (widget == nullptr) return 1.0;
    return std::max(1.0, widget->font().pixelSize() / 13.0);
}

// The classic focus mark: a dotted rectangle in the colour that stands out
// from the ground, its dots and their spacing as large as the layout's pixels.
void drawFocusRectangle(QPainter* painter, const QRect& rect, double scale, QColor ground) {
    const int dot = std::max(1, static_cast<int>(std::lround(scale)));
    if (rect.width() < dot || rect.height() < dot) return;
    const QColor mark(ground.red() ^ 0xFF, ground.green() ^ 0xFF, ground.blue() ^ 0xFF);
    const int right = rect.right() + 1 - dot;
    const int bottom = rect.bottom() + 1 - dot;
    for (int x = rect.left(); x <= right; x += 2 * dot) {
        painter->fillRect(x, rect.top(), dot, dot, mark);
        painter->fillRect(x, bottom, dot, dot, mark);
    }
    for (int y = rect.top(); y <= bottom; y += 2 * dot) {
        painter->fillRect(rect.left(), y, dot, dot, mark);
        painter->fillRect(right, y, dot, dot, mark);
    }
}

// Inside the frame of a control, `pixels` of the layout in.
QRect inset(const QRect& rect, double scale, int pixels) {
    const int by = static_cast<int>(std::lround(pixels * scale));
    return rect.adjusted(by, by, -by, -by);
}

// The classic Windows style (the plain bevels these screens were drawn for,
// and quicker to paint than gradients), with the marks of option buttons
// growing with their type, so that they keep their size beside the text when
// the screens are scaled up.
class ScaledStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        const bool mark = metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight ||
                          metric == PM_IndicatorWidth || metric == PM_IndicatorHeight;
        if (!mark || widget == nullptr) return base;
        // The screens' option type is 13 pixels high at their own size.
        const int pixels = widget->font().pixelSize();
        if (pixels <= 13) return base;
        return static_cast<int>(std::lround(base * pixels / 13.0));
    }

    // Every control with the keyboard focus shows it, however the focus came.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) {
            const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
            const QColor ground = focus != nullptr && focus->backgroundColor.isValid()
                                      ? focus->backgroundColor
                                      : option->palette.color(QPalette::Window);
            drawFocusRectangle(painter, option->rect, scaleOf(widget), ground);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // A field shows a frame besides its caret, just inside its sunken
        // edge, clear of the text; the edit line of a combo box, which has no
        // edge of its own, shows it at its border.
        if (element == PE_PanelLineEdit && (option->state & State_HasFocus)) {
            const auto* panel = qstyleoption_cast<const QStyleOptionFrame*>(option);
            const int edge = panel != nullptr ? std::max(0, panel->lineWidth) : 0;
            drawFocusRectangle(painter, option->rect.adjusted(edge, edge, -edge, -edge), scaleOf(widget),
                               option->palette.color(QPalette::Base));
        }
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        // Inside the bevel: its two pixels and one more, at the layout's scale.
        if (element == SE_PushButtonFocusRect) return inset(option->rect, scaleOf(widget), 3);
        return QProxyStyle::subElementRect(element, option, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        // A list marks its focus on its frame, which its entries never cover.
        if (element == CE_ShapedFrame && (option->state & State_HasFocus) && widget != nullptr &&
            widget->inherits("QAbstractItemView")) {
            drawFocusRectangle(painter, option->rect, scaleOf(widget), option->palette.color(QPalette::Window));
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        // A scroll bar marks its thumb.
        if (control == CC_ScrollBar && (option->state & State_HasFocus)) {
            const double scale = scaleOf(widget);
            const QRect thumb = subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget);
            drawFocusRectangle(painter, inset(thumb, scale, 3), scale, option->palette.color(QPalette::Button));
        }
    }
};

}  // namespace

void setUpApplication() {
    // One style everywhere, so the screens look alike on every desktop.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(new ScaledStyle(classic));
    }
    installAccessibleInterfaces();
    loadEmbeddedFonts();
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(13);
    QApplication::setFont(font);
}

}  // namespace kobrix
