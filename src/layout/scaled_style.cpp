#include "layout/scaled_style.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "layout/design_grid.h"

namespace kobrix {

namespace {

// The classic focus mark, at the design size: a dotted rectangle in the
// colour that stands out from the ground.
void drawFocusRectangle(QPainter* painter, const QRect& rect, QColor ground) {
    if (rect.width() < 1 || rect.height() < 1) return;
    const QColor mark(ground.red() ^ 0xFF, ground.green() ^ 0xFF, ground.blue() ^ 0xFF);
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        painter->fillRect(x, rect.top(), 1, 1, mark);
        painter->fillRect(x, rect.bottom(), 1, 1, mark);
    }
    for (int y = rect.top(); y <= rect.bottom(); y += 2) {
        painter->fillRect(rect.left(), y, 1, 1, mark);
        painter->fillRect(rect.right(), y, 1, 1, mark);
    }
}

// Inside the frame of a control, `pixels` of the layout in.
QRect inset(const QRect& rect, double scale, int pixels) {
    const int by = DesignGrid(Fit{scale}).length(pixels);
    return rect.adjusted(by, by, -by, -by);
}

// What the base style draws with lines of fixed width: drawn at the design
// size and magnified, lines and all.
bool drawnAtDesignSize(QStyle::PrimitiveElement element) {
    switch (element) {
        case QStyle::PE_Frame:
        case QStyle::PE_FrameLineEdit:
        case QStyle::PE_PanelLineEdit:
        case QStyle::PE_FrameDefaultButton:
        case QStyle::PE_FrameButtonBevel:
        case QStyle::PE_PanelButtonCommand:
        case QStyle::PE_PanelButtonBevel:
        case QStyle::PE_PanelButtonTool:
        case QStyle::PE_FrameGroupBox:
        case QStyle::PE_IndicatorRadioButton:
        case QStyle::PE_IndicatorCheckBox:
        case QStyle::PE_IndicatorArrowDown:
        case QStyle::PE_IndicatorArrowUp:
        case QStyle::PE_IndicatorArrowLeft:
        case QStyle::PE_IndicatorArrowRight:
            return true;
        default:
            return false;
    }
}

// The pixel ratio of what `painter` paints on (2 under a scale factor of 2).
double pixelRatio(const QPainter* painter) {
    const QPaintDevice* device = painter != nullptr ? painter->device() : nullptr;
    return device != nullptr ? device->devicePixelRatio() : 1.0;
}

double pixelRatio(const QWidget* widget) { return widget != nullptr ? widget->devicePixelRatioF() : 1.0; }

// Where `rect` of `widget` lies on the grid it is drawn at, when it does:
// on the design area's own grid, in the window of the screen it belongs to,
// with no device pixel ratio between. Nothing elsewhere (a message box, a
// drawing under a pixel ratio), where a widget's edges are its own.
std::optional<std::pair<DesignGrid, QPointF>> onTheGrid(const QRect& rect, const QWidget* widget, double ratio) {
    if (widget == nullptr || ratio != 1.0) return std::nullopt;
    const Placed placed = placedOf(widget);
    if (!placed.aligned) return std::nullopt;
    const QPointF step = placed.grid.step();
    return std::pair{placed.grid, placed.corner + QPointF(rect.x() / step.x(), rect.y() / step.y())};
}

// The design size of `rect` of `widget`, `pixels` on the device. On the
// design area's grid its edges are the design's, so it spans the design
// pixels between them: the quotient alone may count one more or less than
// the design has where the grid's rounding of its two edges adds up.
QSize designSizeOf(const QRect& rect, QSize pixels, const QWidget* widget, double ratio, double device) {
    if (const auto grid = onTheGrid(rect, widget, ratio)) return grid->first.designSpan(grid->second, pixels);
    return {DesignGrid::designLength(pixels.width(), device), DesignGrid::designLength(pixels.height(), device)};
}

// `design` magnified to `size` pixels, each of its pixels a block of whole pixels.
QImage magnify(const QImage& design, QSize size, double scale) {
    QImage shown(size, QImage::Format_ARGB32_Premultiplied);
    const std::vector<int> columns = DesignGrid::designPixelsAlong(size.width(), design.width(), scale);
    const std::vector<int> rows = DesignGrid::designPixelsAlong(size.height(), design.height(), scale);
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(design.constScanLine(rows[static_cast<std::size_t>(y)]));
        auto* to = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < size.width(); ++x) to[x] = from[columns[static_cast<std::size_t>(x)]];
    }
    return shown;
}

// A rectangle of a design drawing of `design` pixels, where it lies in the
// same drawing magnified onto `rect` (logical pixels at `ratio` device pixels each).
QRect magnifiedRect(const QRect& found, QSize design, const QRect& rect, double scale, double ratio) {
    const QSize pixels = DesignGrid::devicePixels(rect.size(), ratio);
    const double device = scale * ratio;
    const auto edge = [&](int at, int designLength, int length) {
        return DesignGrid::logicalPixels(DesignGrid::edgeFromEnds(at, designLength, length, device), ratio);
    };
    const int left = edge(found.left(), design.width(), pixels.width());
    const int top = edge(found.top(), design.height(), pixels.height());
    const int right = edge(found.right() + 1, design.width(), pixels.width());
    const int bottom = edge(found.bottom() + 1, design.height(), pixels.height());
    return QRect(rect.x() + left, rect.y() + top, right - left, bottom - top);
}

// Calls `use` with a copy of `option`, of its own kind, covering `rect`:
// the option at the design size when `scale` is the one it was made at.
template <class Use>
void withRect(const QStyleOption* option, const QRect& rect, double scale, Use&& use) {
    const auto copy = [&](auto typed) {
        typed.rect = rect;
        use(&typed);
    };
    if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) return copy(*combo);
    if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) return copy(*slider);
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) return copy(*button);
    if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
        // A frame's widths were measured at the scale drawn.
        QStyleOptionFrame design(*frame);
        design.lineWidth = DesignGrid::designLineWidth(frame->lineWidth, scale);
        design.midLineWidth = DesignGrid::designLineWidth(frame->midLineWidth, scale);
        return copy(design);
    }
    if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option)) return copy(*focus);
    copy(*option);
}

// The pixels of `shown` that show `part` of `design`, each the design pixel
// under its middle on the grid of the whole design area, where design pixel
// x of `design` lies under (x - start.x) * grid.x to (x + 1 - start.x) *
// grid.x of `shown`: a pattern of single pixels (a scroll bar's checkered
// trough) then keeps its pixels' places, as every whole pixel of the design
// area does.
void showOnGrid(const QImage& design, QImage& shown, const QRect& part, QPointF start, QPointF grid) {
    const QRect inside = part & design.rect();
    if (inside.isEmpty()) return;
    const auto [left, right] = DesignGrid::pixelsOver(inside.left(), inside.right() + 1, start.x(), grid.x());
    const auto [top, bottom] = DesignGrid::pixelsOver(inside.top(), inside.bottom() + 1, start.y(), grid.y());
    const auto under = [](int pixel, double first, double step, int low, int high) {
        return std::clamp(DesignGrid::designPixelUnder(pixel, first, step), low, high);
    };
    // Every row takes its pixels from the same columns: worked out once.
    const int firstX = std::max(0, left);
    const int endX = std::min(shown.width(), right);
    if (endX <= firstX) return;
    std::vector<int> columns(static_cast<std::size_t>(endX - firstX));
    for (int x = firstX; x < endX; ++x) {
        columns[static_cast<std::size_t>(x - firstX)] = under(x, start.x(), grid.x(), inside.left(), inside.right());
    }
    for (int y = std::max(0, top); y < std::min(shown.height(), bottom); ++y) {
        const int row = under(y, start.y(), grid.y(), inside.top(), inside.bottom());
        const auto* from = reinterpret_cast<const QRgb*>(design.constScanLine(row));
        auto* to = reinterpret_cast<QRgb*>(shown.scanLine(y)) + firstX;
        for (const int column : columns) *to++ = from[column];
    }
}

}  // namespace

double ScaledStyle::scaleFor(const QWidget* widget) const { return designDepth_ > 0 ? 1.0 : drawingScale(widget); }

template <class Draw>
void ScaledStyle::magnifiedOn(const QRect& rect, QPainter* painter, const QWidget* widget, Draw&& draw) const {
    const double scale = scaleFor(widget);
    const double ratio = pixelRatio(painter);
    const double device = scale * ratio;
    // Only a painter that places whole pixels where the widget's are can take
    // a magnified picture pixel for pixel.
    if (painter == nullptr || device == 1.0 || painter->transform().type() > QTransform::TxTranslate) {
        return draw(rect, 1.0, painter);
    }
    const QSize pixels = DesignGrid::devicePixels(rect.size(), ratio);
    if (pixels.isEmpty()) return;
    QImage design(designSizeOf(rect, pixels, widget, ratio, device), QImage::Format_ARGB32_Premultiplied);
    design.fill(Qt::transparent);
    {
        QPainter designPainter(&design);
        designPainter.setFont(painter->font());
        ++designDepth_;
        draw(design.rect(), scale, &designPainter);
        --designDepth_;
    }
    QImage shown = magnify(design, pixels, device);
    // Larger than the design, every pixel of it lies on the design area's
    // grid, as the boxes do, so that a bevel's lines fall where the design's
    // pixels fall, each edge at its nearest pixel on every side alike.
    // Smaller, the lines are kept from the edges in, so that none is lost;
    // and so is every part off the grid: under a device pixel ratio, where a
    // widget's edges lie on whole logical pixels, off the grid of device
    // pixels by up to a pixel, and in a message box, which the window
    // manager places.
    const auto grid = onTheGrid(rect, widget, ratio);
    if (!grid) {
        onGrid_.clear();
    } else if (device > 1.0) {
        onGrid_ = {design.rect()};
    }
    if (!onGrid_.empty()) {
        // Where the design lies under these pixels, to the fraction of a pixel.
        const QPointF start = DesignGrid::offGrid(grid->second);
        for (const QRect& part : onGrid_) showOnGrid(design, shown, part, start, grid->first.step());
    }
    onGrid_.clear();
    shown.setDevicePixelRatio(ratio);
    painter->drawImage(rect.topLeft(), shown);
}

template <class Draw>
void ScaledStyle::magnified(const QStyleOption* option, QPainter* painter, const QWidget* widget, Draw&& draw) const {
    magnifiedOn(option->rect, painter, widget, [&](const QRect& rect, double scale, QPainter* on) {
        withRect(option, rect, scale, [&](QStyleOption* atDesign) { draw(atDesign, on); });
    });
}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    // A field asks its caret's width as it paints with only its option, which
    // names the field as the object it is for.
    if (widget == nullptr && option != nullptr) widget = qobject_cast<const QWidget*>(option->styleObject);
    const double scale = scaleFor(widget);
    // Zero and the negative answers ("no limit", "overlap") are no lengths.
    if (scale == 1.0 || base <= 0 || metric == PM_MaximumDragDistance) return base;
    return DesignGrid(Fit{scale}).stroke(base);
}

// Every control with the keyboard focus shows it, however the focus came.
void ScaledStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
        QColor ground = focus != nullptr && focus->backgroundColor.isValid() ? focus->backgroundColor
                                                                             : option->palette.color(QPalette::Window);
        // An entry of a list lies on the list's own ground, not the screen's
        // (a combo's list would show its mark in the screen's colour inverted).
        const QWidget* view =
            widget != nullptr && !widget->inherits("QAbstractItemView") ? widget->parentWidget() : widget;
        if (view != nullptr && view->inherits("QAbstractItemView")) {
            ground = option->palette.color((option->state & State_Selected) ? QPalette::Highlight : QPalette::Base);
        }
        focusMark(painter, option->rect, widget, ground);
        return;
    }
    if (!drawnAtDesignSize(element)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    } else {
        const auto* panel = qstyleoption_cast<const QStyleOptionFrame*>(option);
        const int edge =
            panel != nullptr ? std::max(0, DesignGrid::designLineWidth(panel->lineWidth, scaleFor(widget))) : 0;
        magnified(option, painter, widget, [&](QStyleOption* design, QPainter* on) {
            // The base style lines a sunken frame with the window's colour,
            // which on these screens is the screen's own: a field's frame is
            // lined with the button face, as the bevels are.
            if (element == PE_Frame || element == PE_FrameLineEdit || element == PE_PanelLineEdit) {
                design->palette.setColor(QPalette::Window, design->palette.color(QPalette::Button));
            }
            QProxyStyle::drawPrimitive(element, design, on, widget);
            // A frame's etched lines and an option's mark have no sides to
            // keep alike: they keep the design's pixels on its grid instead.
            if (element == PE_FrameGroupBox || element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox) {
                onGrid_.push_back(design->rect);
            }
            // A field shows a frame besides its caret, just inside its sunken
            // edge, clear of the text; the edit line of a combo box, which has
            // no edge of its own, shows it at its border.
            if (element == PE_PanelLineEdit && (option->state & State_HasFocus)) {
                drawFocusRectangle(on, design->rect.adjusted(edge, edge, -edge, -edge),
                                   option->palette.color(QPalette::Base));
            }
        });
    }
}

void ScaledStyle::focusMark(QPainter* painter, const QRect& rect, const QWidget* widget, QColor ground) const {
    magnifiedOn(rect, painter, widget,
                [&](const QRect& design, double, QPainter* on) { drawFocusRectangle(on, design, ground); });
}

QRect ScaledStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    // Inside the bevel: its two pixels and one more, at the layout's scale.
    if (element == SE_PushButtonFocusRect) return inset(option->rect, scaleFor(widget), 3);
    return QProxyStyle::subElementRect(element, option, widget);
}

void ScaledStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        button != nullptr && (element == CE_PushButton || element == CE_PushButtonBevel) &&
        (button->features & (QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton))) {
        // The button Enter presses (a message box's OK) looks as every
        // button does: the same bevel, without a frame of its own.
        QStyleOptionButton plain(*button);
        plain.features &= ~(QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton);
        return drawControl(element, &plain, painter, widget);
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    // A list marks its focus on its frame, which its entries never cover.
    if (element == CE_ShapedFrame && (option->state & State_HasFocus) && widget != nullptr &&
        widget->inherits("QAbstractItemView")) {
        focusMark(painter, option->rect, widget, option->palette.color(QPalette::Window));
    }
}

void ScaledStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const {
    if ((control == CC_ComboBox || control == CC_ScrollBar) && designDepth_ == 0) {
        // Their arrows, buttons and troughs have fixed sizes in the base
        // style: the whole control is drawn at the design size.
        magnified(option, painter, widget, [&](QStyleOption* design, QPainter* on) {
            const auto* atDesign = static_cast<const QStyleOptionComplex*>(design);
            QProxyStyle::drawComplexControl(control, atDesign, on, widget);
            if (control != CC_ScrollBar) return;
            for (const SubControl page : {SC_ScrollBarAddPage, SC_ScrollBarSubPage}) {
                onGrid_.push_back(QProxyStyle::subControlRect(control, atDesign, page, widget));
            }
        });
    } else {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    // A scroll bar marks its thumb.
    if (control == CC_ScrollBar && (option->state & State_HasFocus) && designDepth_ == 0) {
        const double scale = scaleFor(widget);
        const QRect thumb = subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget);
        focusMark(painter, inset(thumb, scale, 3), widget, option->palette.color(QPalette::Button));
    }
}

QRect ScaledStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                  const QWidget* widget) const {
    const double scale = scaleFor(widget);
    if (control == CC_GroupBox && part == SC_GroupBoxLabel && scale != 1.0) {
        // The base style sets a frame's title in by a fixed 8 pixels.
        constexpr int kTitleIndent = 8;
        const QRect title = QProxyStyle::subControlRect(control, option, part, widget);
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (box == nullptr || (box->textAlignment & Qt::AlignHCenter) != 0) return title;
        const int more = DesignGrid(Fit{scale}).length(kTitleIndent) - kTitleIndent;
        return title.translated((box->textAlignment & Qt::AlignRight) != 0 ? -more : more, 0);
    }
    if ((control != CC_ComboBox && control != CC_ScrollBar) || scale == 1.0) {
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
    // The part where it lies in the drawing at the design size, magnified as it is drawn.
    const QRect rect = option->rect;
    const double ratio = pixelRatio(widget);
    const double device = scale * ratio;
    const QSize design = designSizeOf(rect, DesignGrid::devicePixels(rect.size(), ratio), widget, ratio, device);
    QRect found;
    withRect(option, QRect(QPoint(0, 0), design), scale, [&](QStyleOption* designOption) {
        ++designDepth_;
        found =
            QProxyStyle::subControlRect(control, static_cast<const QStyleOptionComplex*>(designOption), part, widget);
        --designDepth_;
    });
    return magnifiedRect(found, design, rect, scale, ratio);
}

}  // namespace kobrix
