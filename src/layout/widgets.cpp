#include "layout/widgets.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "layout/announcer.h"
#include "layout/design_grid.h"
#include "layout/fonts.h"

namespace kobrix {

namespace {
QColor colourOf(Rgb rgb) { return QColor::fromRgb(rgb); }

// A border `line` design pixels wide just inside `widget`, on the grid.
void drawGridBorder(QPainter& painter, const QWidget& widget, int line, QColor colour) {
    const Placed placed = placedOf(&widget);
    const QMargins border = placed.grid.border(placed.corner, widget.size(), line);
    const int width = widget.width(), height = widget.height();
    painter.fillRect(QRect(0, 0, width, border.top()), colour);
    painter.fillRect(QRect(0, height - border.bottom(), width, border.bottom()), colour);
    painter.fillRect(QRect(0, 0, border.left(), height), colour);
    painter.fillRect(QRect(width - border.right(), 0, border.right(), height), colour);
}
}  // namespace

QString ownName(const QLabel& caption) { return caption.property(kOwnNameProperty).toString(); }

void addCopyAllResults(QMenu& menu, QWidget& widget) {
    QAction* results = menu.addAction(QStringLiteral("Copy All &Results"), &widget, [at = &widget]() mutable {
        for (; at != nullptr; at = at->parentWidget()) {
            if (auto* copy = at->findChild<QAction*>(QLatin1String(kCopyAllResultsAction), Qt::FindDirectChildrenOnly))
                return copy->trigger();
        }
    });
    results->setShortcut(copyAllResultsKey());
}

void WrappingButton::setDesign(const QFont& font, QSizeF size) {
    designFont_ = font;
    designSize_ = size;
    brokenFrom_.clear();
    update();
}

// A narrow margin, so that captions break only where the button is really too small.
double WrappingButton::designMargin() const { return std::max(2.0, std::floor(designSize_.height() / 12)); }

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        focus.backgroundColor = palette().color(QPalette::Button);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    if (brokenFrom_ != text() || lines_.isEmpty()) {
        brokenFrom_ = text();
        lines_ =
            designSize_.isEmpty() ? text() : breakLines(text(), designFont_, designSize_.width() - 2 * designMargin());
    }
    const DesignGrid grid = placedOf(this).grid;
    const double scale = grid.scale();
    const int margin = grid.length(designMargin());
    const QRect area = rect().adjusted(margin, 0, -margin, 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    if (designSize_.isEmpty()) {
        painter.drawText(area, Qt::AlignCenter, lines_);
    } else {
        drawAsDesigned(painter, area, Qt::AlignCenter, lines_, designFont_, scale);
    }
}

void TextLabel::setBorder(int width, QMargins padding) {
    border_ = width;
    setContentsMargins(padding + QMargins(width, width, width, width));
    update();
}

void TextLabel::paintEvent(QPaintEvent* event) {
    const double scale = drawingScale(this);
    // Text that can be selected is drawn by Qt's own text control; text with
    // an ampersand may show a mnemonic: both as Qt draws them.
    if (scale == 1.0 || !designFont_ || (textInteractionFlags() & Qt::TextSelectableByMouse) || !isEnabled() ||
        text().contains(QLatin1Char('&'))) {
        QLabel::paintEvent(event);
    } else {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        drawAsDesigned(painter, contentsRect(), int(QStyle::visualAlignment(layoutDirection(), alignment())), text(),
                       *designFont_, scale);
    }
    if (border_ <= 0) return;
    QPainter painter(this);
    drawGridBorder(painter, *this, 1, Qt::black);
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

void ListBox::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    if (count() == 0) return;
    if (!currentIndex().isValid()) selectionModel()->setCurrentIndex(entries_->index(0), QItemSelectionModel::NoUpdate);
    if (!selectionModel()->hasSelection())
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    // The view tells of its current entry before the focus reaches the
    // list itself, and a reader then hears only the list: the entry follows.
    QTimer::singleShot(0, this, [this] {
        if (!hasFocus() || !currentIndex().isValid() || !QAccessible::isActive()) return;
        QAccessibleEvent focused(this, QAccessible::Focus);
        focused.setChild(currentRow());
        QAccessible::updateAccessibility(&focused);
    });
}

bool ScrollBar::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked && (repeating() || isSliderDown())) {
        // Quietly: the user released nothing, and the press has notified
        // what it moved already.
        const QSignalBlocker quiet(this);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), mapToGlobal(QPointF()), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        mouseReleaseEvent(&release);
        setRepeatAction(SliderNoAction);
        setSliderDown(false);
    }
    return QScrollBar::event(event);
}

EntryList::EntryList(QWidget* parent) : ListBox(parent) {
    // A click still selects one entry; Ctrl+A, Shift and Ctrl select more.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

QStringList EntryList::selectedLines() const {
    QModelIndexList picked = selectionModel()->selectedRows();
    if (picked.isEmpty() && currentIndex().isValid()) picked.append(currentIndex());
    std::sort(picked.begin(), picked.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList lines;
    lines.reserve(picked.size());
    for (const QModelIndex& index : picked) lines.append(index.data(Qt::DisplayRole).toString());
    return lines;
}

QStringList EntryList::allLines() const {
    const QAbstractItemModel* entries = model();
    const int rows = entries->rowCount(rootIndex());
    QStringList lines;
    lines.reserve(rows);
    for (int row = 0; row < rows; ++row)
        lines.append(entries->index(row, 0, rootIndex()).data(Qt::DisplayRole).toString());
    return lines;
}

void EntryList::copy(const QStringList& lines) {
    if (!lines.isEmpty()) QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void EntryList::keyPressEvent(QKeyEvent* event) {
    // The view alone copies only the entry with the focus mark.
    if (event->matches(QKeySequence::Copy)) {
        copy(selectedLines());
        event->accept();
        return;
    }
    ListBox::keyPressEvent(event);
}

void EntryList::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QStringList selected = selectedLines();
    QAction* some = menu->addAction(QStringLiteral("&Copy"), this, [selected] { copy(selected); });
    some->setShortcut(QKeySequence::Copy);
    some->setEnabled(!selected.isEmpty());
    QAction* all = menu->addAction(QStringLiteral("Copy &All"), this, [this] { copy(allLines()); });
    all->setEnabled(model()->rowCount(rootIndex()) > 0);
    event->accept();
    menu->popup(event->globalPos());
}

namespace {

// The text events of a result, as it sends them itself (announceChange).
bool resultSpeaking = false;
int quietText = 0;
// A field or combo box taking the focus.
int focusing = 0;

// A field's selection and caret, when it does not have the focus or is only
// taking it: Qt deselects a field the focus leaves ("text unselected") and
// selects one that Tab reaches before the focus itself is told.
bool selectionNobodyNeeds(QAccessibleEvent* event) {
    const auto type = event->type();
    if (type != QAccessible::TextSelectionChanged && type != QAccessible::TextCaretMoved) return false;
    const auto* field = qobject_cast<const QLineEdit*>(event->object());
    return field != nullptr && (focusing > 0 || !field->hasFocus());
}

// A label whose text can be selected keeps its text in a text control that
// reports every new text again, as a delete of blanks and an insert, once
// for each time the label is laid out: a result sends its own event instead.
void dropTextNobodyNeeds(QAccessibleEvent* event) {
    const auto type = event->type();
    const bool text =
        type == QAccessible::TextInserted || type == QAccessible::TextRemoved || type == QAccessible::TextUpdated;
    if (text && !resultSpeaking && dynamic_cast<ResultLabel*>(event->object()) != nullptr) return;
    if (quietText > 0 && (text || type == QAccessible::TextCaretMoved)) return;
    if (selectionNobodyNeeds(event)) return;
    // The platform's own handling, which an installed handler replaces.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(dropTextNobodyNeeds);
}

void filterTextEvents() {
    static const bool installed = (QAccessible::installUpdateHandler(dropTextNobodyNeeds), true);
    (void)installed;
}

}  // namespace

QuietText::QuietText() {
    filterTextEvents();
    ++quietText;
}

QuietText::~QuietText() { --quietText; }

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] { result_ = false; });
}

void FieldEdit::setResult(bool result) { result_ = result; }

void FieldEdit::focusInEvent(QFocusEvent* event) {
    filterTextEvents();
    ++focusing;
    QLineEdit::focusInEvent(event);
    --focusing;
}

void FieldEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    addCopyAllResults(*menu, *this);
    event->accept();
    menu->popup(event->globalPos());
}

void ComboBox::showPopup() {
    if (auto* frame = qobject_cast<QFrame*>(view()->parentWidget())) frame->setLineWidth(placedOf(this).grid.stroke(1));
    QComboBox::showPopup();
}

void ComboBox::focusInEvent(QFocusEvent* event) {
    filterTextEvents();
    ++focusing;
    QComboBox::focusInEvent(event);
    --focusing;
}

ResultLabel::ResultLabel(QWidget* parent) : TextLabel(parent) {
    filterTextEvents();
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void ResultLabel::announceChange(const QString& before) {
    const QString now = text();
    if (!now.isEmpty()) Announcer::of(this).add(this, accessibleName(), now);
    if (now == before) return;
    // A result broken over lines is still one value.
    const QString spoken =
        accessibleName() + QLatin1Char(' ') + QString(now).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Reviewing the screen line by line, a reader meets the caption and the
    // value apart, often on different lines: the caption says both.
    for (QObject* sibling : parent()->children()) {
        auto* caption = qobject_cast<QLabel*>(sibling);
        if (caption != nullptr && caption->buddy() == this)
            caption->setAccessibleName(now.isEmpty() ? ownName(*caption) : spoken);
    }
    if (!QAccessible::isActive()) return;
    // One event a change: the bridge turns an update into a delete and an
    // insert, and reports a delete of nothing as a change too.
    resultSpeaking = true;
    if (before.isEmpty()) {
        QAccessibleTextInsertEvent inserted(this, 0, now);
        QAccessible::updateAccessibility(&inserted);
    } else if (now.isEmpty()) {
        QAccessibleTextRemoveEvent removed(this, 0, before);
        QAccessible::updateAccessibility(&removed);
    } else {
        QAccessibleTextUpdateEvent updated(this, 0, before, now);
        QAccessible::updateAccessibility(&updated);
    }
    resultSpeaking = false;
    QAccessibleValueChangeEvent valueChange(this, now);
    QAccessible::updateAccessibility(&valueChange);
}

void ResultLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // A result is one number: a word of it would be the digits on one side of its point.
    if (event->button() == Qt::LeftButton && !text().isEmpty()) {
        setSelection(0, static_cast<int>(text().size()));
        event->accept();
        return;
    }
    TextLabel::mouseDoubleClickEvent(event);
}

void ResultLabel::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QStringLiteral("&Copy"), this, [this] {
        if (hasSelectedText()) QGuiApplication::clipboard()->setText(selectedText());
    });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(hasSelectedText());
    menu->addSeparator();
    QAction* all = menu->addAction(QStringLiteral("Select All"), this,
                                   [this] { setSelection(0, static_cast<int>(text().size())); });
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(!text().isEmpty());
    addCopyAllResults(*menu, *this);
    event->accept();
    menu->popup(event->globalPos());
}

GraphicWidget::GraphicWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double scale = drawingScale(this);
    painter.setRenderHint(QPainter::Antialiasing, width_ > 1 || scale != 1.0);
    QPen pen(colourOf(colour_));
    pen.setWidthF(width_ * scale);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    drawSnappedLine(painter, from_, to_);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (look_.fill) painter.fillRect(rect(), colourOf(*look_.fill));
    // The border lies inside the shape's bounds.
    drawGridBorder(painter, *this, look_.lineWidth, colourOf(look_.lineColour.value_or(kBlack)));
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
            // On the design area's own pixel grid, as the boxes are: the
            // picture's edges where the design's pixels put them, from the
            // widget's design edges (a bordered picture in the middle of its
            // frame, a whole pixel from it at least), each at a whole pixel
            // so that they are as sharp as the box's.
            const Placed placed = placedOf(this);
            const QRectF at = placed.grid.artPlace(placed.corner, size(), QSizeF(art_->width, art_->height), border_);
            painter.translate(at.topLeft());
            painter.scale(at.width() / art_->width, at.height() / art_->height);
        }
        painter.setClipRect(QRectF(0, 0, art_->width, art_->height), Qt::IntersectClip);
        art_->draw(painter);
        painter.restore();
    }
    if (border_) drawGridBorder(painter, *this, 1, Qt::black);
}

}  // namespace kobrix
