#include "layout/widgets.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QPainter>

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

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

class ListBox::Entries : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rows.size()) return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole) return rows.at(index.row());
        return {};
    }
    void append(const QStringList& texts) {
        if (texts.isEmpty()) return;
        const int first = static_cast<int>(rows.size());
        beginInsertRows({}, first, first + static_cast<int>(texts.size()) - 1);
        rows.append(texts);
        endInsertRows();
    }
    void clear() {
        beginResetModel();
        rows.clear();
        endResetModel();
    }

    QStringList rows;
};

ListBox::ListBox(QWidget* parent) : QListView(parent), entries_(new Entries(this)) {
    setModel(entries_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every entry is one line of the same type: measuring one is enough.
    setUniformItemSizes(true);
}

int ListBox::count() const { return static_cast<int>(entries_->rows.size()); }

QString ListBox::itemText(int row) const {
    return row >= 0 && row < entries_->rows.size() ? entries_->rows.at(row) : QString();
}

int ListBox::findText(const QString& text) const { return static_cast<int>(entries_->rows.indexOf(text)); }

void ListBox::addItems(const QStringList& texts) { entries_->append(texts); }

void ListBox::clear() { entries_->clear(); }

void ListBox::setCurrentRow(int row) { setCurrentIndex(entries_->index(row)); }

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

void PictureWidget::draw(QPainter& painter, const PictureArt* art, bool stretched, bool border, QSize size,
                         double scale) {
    const QRect rect(QPoint(0, 0), size);
    painter.setClipRect(rect);
    if (art != nullptr) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        if (stretched) {
            painter.scale(size.width() / double(art->width), size.height() / double(art->height));
        } else {
            // A bordered picture sits in the middle of its frame.
            if (border) {
                painter.translate(std::max(0.0, (size.width() - art->width * scale) / 2),
                                  std::max(0.0, (size.height() - art->height * scale) / 2));
            }
            painter.scale(scale, scale);
        }
        painter.setClipRect(QRectF(0, 0, art->width, art->height), Qt::IntersectClip);
        art->draw(painter);
        painter.restore();
    }
    if (border) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

PictureWidget::Drawing PictureWidget::drawAhead(const PictureArt* art, bool stretched, bool border, QSize size,
                                                double scale, qreal density, QRgb ground) {
    if (stretched) scale = 0;
    const auto drawOnImage = [=] {
        QImage image(size * density, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(density);
        image.fill(QColor::fromRgba(ground));
        QPainter painter(&image);
        draw(painter, art, stretched, border, size, scale);
        return image;
    };
    return {size, scale, density, ground, std::async(std::launch::async, drawOnImage).share()};
}

void PictureWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (drawing_.image.valid()) {
        const QWidget* under = parentWidget();
        const QRgb ground = under != nullptr && under->autoFillBackground()
                                ? under->palette().color(under->backgroundRole()).rgba()
                                : qRgba(0, 0, 0, 0);
        if (drawing_.size == size() && drawing_.scale == (stretched_ ? 0 : scale_) &&
            drawing_.density == devicePixelRatio() && drawing_.ground == ground) {
            painter.drawImage(QPoint(0, 0), drawing_.image.get());
            // Once shown whole, the drawing has served: later paints, which
            // are rare, draw afresh rather than keep its memory.
            if (event->rect().contains(rect())) drawing_ = {};
            return;
        }
        drawing_ = {};
    }
    draw(painter, art_, stretched_, border_, size(), scale_);
}

void PictureWidget::hideEvent(QHideEvent* event) {
    drawing_ = {};
    GraphicWidget::hideEvent(event);
}

std::vector<std::pair<std::string_view, PictureWidget::Drawing>> drawPicturesAhead(const ScreenLayout& layout,
                                                                                   double scale, qreal density) {
    // The loader's rounding of a twip size to pixels; a size that came out
    // otherwise would only leave the drawing unused.
    const auto px = [scale](std::int64_t stored) {
        return static_cast<int>(std::lround(twips(stored) * scale / 15.0));
    };
    // A screen fills its background with its own colour.
    const QRgb ground = parseColour(layout.background).value_or(0) | 0xFF000000u;
    std::vector<std::pair<std::string_view, PictureWidget::Drawing>> drawings;
    for (const ControlRow& row : layout.rows) {
        if (row.kind != ControlKind::Image && row.kind != ControlKind::Picture) continue;
        for (const PictureArt& art : layout.pictures) {
            if (art.control != row.name) continue;
            const Look look = parseLook(row.kind, row.look).look;
            drawings.emplace_back(row.name, PictureWidget::drawAhead(&art, look.stretched, look.border,
                                                                     QSize(px(row.geometry.c), px(row.geometry.d)),
                                                                     scale, density, ground));
        }
    }
    return drawings;
}

}  // namespace kobrix
