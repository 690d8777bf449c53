#pragma once

#include <QProxyStyle>
#include <QRect>

#include <vector>

namespace kobrix {

// The classic Windows style (the plain bevels these screens were drawn for,
// and quicker to paint than gradients), drawn at the scale of the screen it
// paints on: every length it measures grows with the layout, and every
// frame, bevel, arrow and mark it draws is the one it draws at the design
// size, magnified pixel by pixel, so that a screen at twice the size is the
// design with every pixel doubled.
class ScaledStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;

private:
    // Inside a drawing at the design size, everything is measured at it.
    double scaleFor(const QWidget* widget) const;
    // Draws with `draw` at the design size of `rect`, then magnifies that
    // picture onto `rect`; `draw` is given the rectangle to draw in, the
    // scale `rect` was measured at and the painter.
    template <class Draw>
    void magnifiedOn(const QRect& rect, QPainter* painter, const QWidget* widget, Draw&& draw) const;
    // The same for a style option, handed to `draw` at the design size.
    template <class Draw>
    void magnified(const QStyleOption* option, QPainter* painter, const QWidget* widget, Draw&& draw) const;

    // The dotted focus rectangle on `rect`, magnified as the bevels are.
    void focusMark(QPainter* painter, const QRect& rect, const QWidget* widget, QColor ground) const;

    mutable int designDepth_ = 0;
    // What of the drawing at the design size is shown on the design area's
    // own pixel grid instead of magnified from its edges, in its pixels.
    mutable std::vector<QRect> onGrid_;
};

}  // namespace kobrix
