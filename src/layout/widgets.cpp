#include "layout/widgets.h"

#include <QKeyEvent>
#include <QPainter>

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace kobrix {

namespace {
QColor colourOf(Rgb rgb) { return QColor::fromRgb(rgb); }
}  // namespace

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // A narrow margin, so that captions break only where the button is really too small.
    const int margin = std::max(2, height() / 12);
    const QRect area = rect().adjusted(margin, 0, -margin, 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
}

void WrappingButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

GraphicWidget::GraphicWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, width_ > 1 || scale_ != 1.0);
    QPen pen(colourOf(colour_));
    pen.setWidthF(width_ * scale_);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(from_, to_);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double penWidth = look_.lineWidth * scale_;
    // The border lies inside the shape's bounds.
    const QRectF box = QRectF(rect()).adjusted(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2);
    if (look_.fill) painter.fillRect(rect(), colourOf(*look_.fill));
    QPen pen(colourOf(look_.lineColour.value_or(kBlack)));
    pen.setWidthF(penWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setClipRect(rect());
    if (art_ != nullptr) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        if (stretched_) {
            painter.scale(width() / double(art_->width), height() / double(art_->height));
        } else {
            // A bordered picture sits in the middle of its frame.
            if (border_) {
                painter.translate(std::max(0.0, (width() - art_->width * scale_) / 2),
                                  std::max(0.0, (height() - art_->height * scale_) / 2));
            }
            painter.scale(scale_, scale_);
        }
        painter.setClipRect(QRectF(0, 0, art_->width, art_->height), Qt::IntersectClip);
        art_->draw(painter);
        painter.restore();
    }
    if (border_) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace kobrix
