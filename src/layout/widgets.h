#pragma once

#include <QComboBox>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "layout/layout.h"
#include "layout/look.h"

class QMenu;

namespace kobrix {

// The name a caption has of its own in the layout's notes (kept in its
// property kOwnNameProperty), or "" when its text is its name.
inline constexpr char kOwnNameProperty[] = "kobrixOwnName";
QString ownName(const QLabel& caption);

// Copy All Results: its key, and the item in the menu of a field or result,
// which triggers the action of that name its screen keeps.
inline QKeySequence copyAllResultsKey() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C); }
inline constexpr char kCopyAllResultsAction[] = "kobrixCopyAllResults";
void addCopyAllResults(QMenu& menu, QWidget& widget);

// A push button whose caption breaks onto further lines at blanks when it is
// wider than the button, as the screens' long captions need. Where it breaks
// is decided at the design size, so a caption keeps its lines at every scale.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    // The button's type and size at the design size.
    void setDesign(const QFont& font, QSizeF size);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter presses a focused button as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    double designMargin() const;

    QFont designFont_;
    QSizeF designSize_;
    QString brokenFrom_;
    QString lines_;
};

// A label whose border, when it has one, is black and drawn at the layout's
// scale, with the text kept a little way inside it.
class TextLabel : public QLabel {
public:
    using QLabel::QLabel;
    // The border and the room between it and the text, in pixels at the current scale.
    void setBorder(int width, QMargins padding);
    bool hasBorder() const { return border_ > 0; }
    // Its type at the design size: its text is set as there at every scale.
    void setDesignFont(const QFont& font) { designFont_ = font; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int border_ = 0;
    std::optional<QFont> designFont_;
};

// A list box of one-line entries, kept as plain strings rather than one item
// object an entry, so that the thousands of a bolt circle's holes go in at
// once. A click or the arrow keys make an entry current; Ctrl+C copies it.
class ListBox : public QListView {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent);

    int count() const;
    QString itemText(int row) const;
    // The row of the entry that reads exactly `text`, or -1.
    int findText(const QString& text) const;
    // Appends the entries in one insertion, laid out and announced once.
    void addItems(const QStringList& texts);
    void clear();
    // The current entry's row, or -1.
    int currentRow() const { return currentIndex().row(); }
    void setCurrentRow(int row);
    QString currentText() const { return currentRow() < 0 ? QString() : itemText(currentRow()); }

protected:
    // The focus comes onto an entry: the current one, else the first, which
    // is then selected and told to assistive technology as focused, so that
    // a reader says it and Down goes on to the second.
    void focusInEvent(QFocusEvent* event) override;

private:
    class Entries;
    Entries* entries_;
};

// A list box that shows whole entries only: the room below the last whole
// entry is left blank instead of showing part of the next. Its entries are
// taken elsewhere by copying: Ctrl+C or its menu's Copy takes the selected
// ones, Copy All every one, each as a line of text as shown; Ctrl+A selects
// them all.
class EntryList : public ListBox {
public:
    explicit EntryList(QWidget* parent);
    void setBlankBelow(int pixels) { setViewportMargins(0, 0, 0, pixels); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The desktop's usual menu for lines that can be read but not changed.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The selected entries in the list's order; the one with the focus mark
    // when none is selected.
    QStringList selectedLines() const;
    QStringList allLines() const;
    // Onto the clipboard, one entry a line; nothing copied leaves it as it was.
    static void copy(const QStringList& lines);
};

// A scroll bar that lets go of the mouse when a message box comes up over
// it. A box that its own notification opens comes up while the button is
// still down on an arrow or in the trough, and the release then goes to the
// box: a bar left held would go on repeating its step under the box and
// bring the box back after every OK, to the end of the bar. It rests instead
// where the press's one step left it.
class ScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;
    // Stepping on by itself, as an arrow or the trough held down does.
    bool repeating() const { return repeatAction() != SliderNoAction; }

protected:
    bool event(QEvent* event) override;
};

// While one lives, no text or caret event reaches assistive technology. A
// screen reader that hears of the text and caret of a field that then takes
// the focus takes the field as focused already, and says nothing of the
// focus: the texts a screen is built with are no news.
class QuietText {
public:
    QuietText();
    ~QuietText();
    QuietText(const QuietText&) = delete;
    QuietText& operator=(const QuietText&) = delete;
};

// A field: the desktop's usual menu for text, with every result of the
// screen to copy at once. Its selection and caret are news to assistive
// technology only while it has the focus, and not while it takes it (the
// reader says the text and its selection with the focus itself).
class FieldEdit : public QLineEdit {
public:
    explicit FieldEdit(QWidget* parent);
    // Marks a text the program wrote as a result of a press; what the user
    // types over it is the user's again.
    void setResult(bool result);
    bool isResult() const { return result_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool result_ = false;
};

// An editable combo box that takes the focus quietly, as a field does.
class ComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Its list drops down with a frame as wide as the design's, magnified
    // (Qt gives it one pixel at every size).
    void showPopup() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A label that shows a computed value: its text can be selected and copied,
// never edited, and assistive technology hears of every new value.
class ResultLabel : public TextLabel {
public:
    explicit ResultLabel(QWidget* parent);
    // A press wrote the text shown, which was `before`: it is spoken as a
    // result, changed or not; assistive technology hears of a change.
    void announceChange(const QString& before);

protected:
    // The desktop's usual menu for text that can be read but not changed,
    // with every result of the screen to copy at once.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Selects the whole value.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// Lines, rectangles and pictures are drawn on the screen's surface; they
// take no clicks and no focus.
class GraphicWidget : public QWidget {
public:
    explicit GraphicWidget(QWidget* parent);
};

// A straight line between two points given relative to the widget.
class LineWidget : public GraphicWidget {
public:
    LineWidget(QWidget* parent, Rgb colour, int width) : GraphicWidget(parent), colour_(colour), width_(width) {}
    void setEnds(QPointF from, QPointF to) {
        from_ = from;
        to_ = to;
        update();
    }
    int penWidth() const { return width_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Rgb colour_;
    int width_;
    QPointF from_, to_;
};

class ShapeWidget : public GraphicWidget {
public:
    ShapeWidget(QWidget* parent, const Look& look) : GraphicWidget(parent), look_(look) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
};

// A picture drawn by code: stretched to the widget, or at its natural size
// (times the layout scale) from the upper-left corner and clipped.
class PictureWidget : public GraphicWidget {
public:
    PictureWidget(QWidget* parent, const PictureArt* art, bool stretched, bool border)
        : GraphicWidget(parent), art_(art), stretched_(stretched), border_(border) {}
    const PictureArt* art() const { return art_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PictureArt* art_;
    bool stretched_;
    bool border_;
};

}  // namespace kobrix
