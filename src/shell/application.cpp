#include "shell/application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QResource>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "layout/accessible_names.h"
#include "layout/fonts.h"
#include "layout/scaling.h"

namespace kobrix {

namespace {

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
// and quicker to paint than gradients), drawn at the scale of the screen it
// paints on: every length it measures, and every frame, bevel and mark it
// draws, grows with the layout, so that a screen at twice the size is the
// design with every pixel doubled.
class ScaledStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        const double scale = scaleFor(widget);
        // Zero and the negative answers ("no limit", "overlap") are no lengths.
        if (scale == 1.0 || base <= 0 || metric == PM_MaximumDragDistance) return base;
        return std::max(1, scaled(base, scale));
    }

    // Every control with the keyboard focus shows it, however the focus came.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) {
            const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
            const QColor ground = focus != nullptr && focus->backgroundColor.isValid()
                                      ? focus->backgroundColor
                                      : option->palette.color(QPalette::Window);
            drawFocusRectangle(painter, option->rect, scaleFor(widget), ground);
            return;
        }
        if (!drawnAtDesignSize(element)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        } else {
            atDesignSize(option, painter, widget, [&](QStyleOption* design) {
                // The base style lines a sunken frame with the window's colour,
                // which on these screens is the screen's own: a field's frame is
                // lined with the button face, as the bevels are.
                if (element == PE_Frame || element == PE_FrameLineEdit || element == PE_PanelLineEdit) {
                    design->palette.setColor(QPalette::Window, design->palette.color(QPalette::Button));
                }
                QProxyStyle::drawPrimitive(element, design, painter, widget);
            });
        }
        // A field shows a frame besides its caret, just inside its sunken
        // edge, clear of the text; the edit line of a combo box, which has no
        // edge of its own, shows it at its border.
        if (element == PE_PanelLineEdit && (option->state & State_HasFocus) && designDepth_ == 0) {
            const auto* panel = qstyleoption_cast<const QStyleOptionFrame*>(option);
            const int edge = panel != nullptr ? std::max(0, panel->lineWidth) : 0;
            drawFocusRectangle(painter, option->rect.adjusted(edge, edge, -edge, -edge), scaleFor(widget),
                               option->palette.color(QPalette::Base));
        }
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        // Inside the bevel: its two pixels and one more, at the layout's scale.
        if (element == SE_PushButtonFocusRect) return inset(option->rect, scaleFor(widget), 3);
        return QProxyStyle::subElementRect(element, option, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        // A list marks its focus on its frame, which its entries never cover.
        if (element == CE_ShapedFrame && (option->state & State_HasFocus) && widget != nullptr &&
            widget->inherits("QAbstractItemView")) {
            drawFocusRectangle(painter, option->rect, scaleFor(widget), option->palette.color(QPalette::Window));
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_ComboBox) {
            // A combo box's arrow button has a fixed width in the base style, not a metric.
            atDesignSize(option, painter, widget, [&](QStyleOption* design) {
                QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(design), painter,
                                                widget);
            });
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        // A scroll bar marks its thumb.
        if (control == CC_ScrollBar && (option->state & State_HasFocus)) {
            const double scale = scaleFor(widget);
            const QRect thumb = subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget);
            drawFocusRectangle(painter, inset(thumb, scale, 3), scale, option->palette.color(QPalette::Button));
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const double scale = scaleFor(widget);
        if (control == CC_GroupBox && part == SC_GroupBoxLabel && scale != 1.0) {
            // The base style sets a frame's title in by a fixed 8 pixels.
            constexpr int kTitleIndent = 8;
            const QRect title = QProxyStyle::subControlRect(control, option, part, widget);
            const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
            if (box == nullptr || (box->textAlignment & Qt::AlignHCenter) != 0) return title;
            const int more = scaled(kTitleIndent, scale) - kTitleIndent;
            return title.translated((box->textAlignment & Qt::AlignRight) != 0 ? -more : more, 0);
        }
        if (control != CC_ComboBox || scale == 1.0) return QProxyStyle::subControlRect(control, option, part, widget);
        // The part where it lies at the design size, scaled.
        const QRect rect = option->rect;
        const QRect design = designRect(rect, scale);
        QRect found;
        withRect(option, design, scale, [&](QStyleOption* designOption) {
            ++designDepth_;
            found = QProxyStyle::subControlRect(control, static_cast<const QStyleOptionComplex*>(designOption), part,
                                                widget);
            --designDepth_;
        });
        const double sx = rect.width() / double(std::max(1, design.width()));
        const double sy = rect.height() / double(std::max(1, design.height()));
        const int left = static_cast<int>(std::lround(found.left() * sx));
        const int top = static_cast<int>(std::lround(found.top() * sy));
        const int right = static_cast<int>(std::lround((found.right() + 1) * sx));
        const int bottom = static_cast<int>(std::lround((found.bottom() + 1) * sy));
        return QRect(rect.x() + left, rect.y() + top, right - left, bottom - top);
    }

private:
    // What the base style draws with lines of fixed width: drawn at the design
    // size and magnified, lines and all.
    static bool drawnAtDesignSize(PrimitiveElement element) {
        switch (element) {
            case PE_Frame:
            case PE_FrameLineEdit:
            case PE_PanelLineEdit:
            case PE_FrameDefaultButton:
            case PE_FrameButtonBevel:
            case PE_PanelButtonCommand:
            case PE_PanelButtonBevel:
            case PE_PanelButtonTool:
            case PE_FrameGroupBox:
            case PE_IndicatorRadioButton:
            case PE_IndicatorCheckBox:
                return true;
            default:
                return false;
        }
    }

    // Inside a drawing at the design size, everything is measured at it.
    double scaleFor(const QWidget* widget) const { return designDepth_ > 0 ? 1.0 : drawingScale(widget); }

    static QRect designRect(const QRect& rect, double scale) {
        return QRect(0, 0, std::max(1, static_cast<int>(std::lround(rect.width() / scale))),
                     std::max(1, static_cast<int>(std::lround(rect.height() / scale))));
    }

    // Calls `use` with a copy of `option`, of its own kind, covering `rect`:
    // the option at the design size when `scale` is the one it was made at.
    template <class Use>
    static void withRect(const QStyleOption* option, const QRect& rect, double scale, Use&& use) {
        const auto copy = [&](auto typed) {
            typed.rect = rect;
            use(&typed);
        };
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) return copy(*combo);
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) return copy(*button);
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            // A frame's widths were measured at the scale drawn.
            QStyleOptionFrame design(*frame);
            design.lineWidth = static_cast<int>(std::lround(frame->lineWidth / scale));
            design.midLineWidth = static_cast<int>(std::lround(frame->midLineWidth / scale));
            return copy(design);
        }
        if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option)) return copy(*focus);
        copy(*option);
    }

    // Draws with `draw` at the design size of `option`'s rectangle, magnified
    // to fill that rectangle exactly.
    template <class Draw>
    void atDesignSize(const QStyleOption* option, QPainter* painter, const QWidget* widget, Draw&& draw) const {
        const double scale = scaleFor(widget);
        if (scale == 1.0 || painter == nullptr) return withRect(option, option->rect, 1.0, draw);
        const QRect rect = option->rect;
        const QRect design = designRect(rect, scale);
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / double(design.width()), rect.height() / double(design.height()));
        ++designDepth_;
        withRect(option, design, scale, draw);
        --designDepth_;
        painter->restore();
    }

    mutable int designDepth_ = 0;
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
    // The desktop's name for the program, so that a Wayland compositor matches
    // the window to its entry, and the entry's icon on the window itself.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kobrix.Kobrix"));
    QIcon icon;
    // The sizes the build stores (up to 128 pixels, as large as window managers
    // show it: every size goes to the window system whole). The pixels are
    // stored ready to use: decoding them from PNG files was a third of the
    // work of setting up.
    // Chosen by hand, not by a name filter: a filter is a regular expression,
    // and compiling one brought in half a MiB of the expression library.
    const QDir stored(QStringLiteral(":/icons"));
    for (const QString& file : stored.entryList(QDir::Files, QDir::NoSort)) {
        if (!file.endsWith(QLatin1String(".argb"))) continue;
        const int size = QFileInfo(file).baseName().toInt();
        const QResource pixels(stored.filePath(file));
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || pixels.compressionAlgorithm() != QResource::NoCompression ||
            pixels.size() != image.sizeInBytes())
            continue;
        std::memcpy(image.bits(), pixels.data(), static_cast<std::size_t>(image.sizeInBytes()));
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    QApplication::setWindowIcon(icon);
}

void startAhead() {
    // Only what touches nothing of Qt may go ahead of QApplication: Qt makes
    // the first thread that touches it its main thread, and a window made on
    // another thread stays black. The session bus, which the accessibility
    // bridge connects to as START is built, is left to Qt for that reason.
    readFontconfigAhead();
}

}  // namespace kobrix
