#pragma once

#include <QImage>
#include <QListView>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <future>
#include <string_view>
#include <utility>
#include <vector>

#include "layout/layout.h"
#include "layout/look.h"

namespace kobrix {

// A push button whose caption breaks onto further lines at blanks when it is
// wider than the button, as the screens' long captions need.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter presses a focused button as Space does.
    void keyPressEvent(QKeyEvent* event) override;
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

private:
    class Entries;
    Entries* entries_;
};

// Lines, rectangles and pictures are drawn on the screen's surface; they
// take no clicks and no focus.
class GraphicWidget : public QWidget {
public:
    explicit GraphicWidget(QWidget* parent);
    void setScale(double scale) {
        scale_ = scale;
        update();
    }

protected:
    double scale_ = 1.0;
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
//
// A drawing can be made ahead, on another thread, while the window appears;
// the picture then copies it until it has painted it whole once. It is drawn
// over the colour its screen fills in beneath it, so that the copy has the
// very pixels a drawing straight onto the screen would have.
class PictureWidget : public GraphicWidget {
public:
    PictureWidget(QWidget* parent, const PictureArt* art, bool stretched, bool border)
        : GraphicWidget(parent), art_(art), stretched_(stretched), border_(border) {}
    const PictureArt* art() const { return art_; }

    // The picture drawn for one size, layout scale and pixel density.
    struct Drawing {
        QSize size;
        double scale = 0;  // 0 for a stretched picture, which does not depend on it
        qreal density = 0;
        QRgb ground = 0;  // the colour under the picture, or transparent
        std::shared_future<QImage> image;
    };
    // Starts drawing on another thread; the art must draw with reentrant
    // classes only (QPainter on an image, paths, fonts), as all of it does.
    static Drawing drawAhead(const PictureArt* art, bool stretched, bool border, QSize size, double scale,
                             qreal density, QRgb ground);
    // Used by the paints while the widget has that size, scale and density,
    // until one has painted all of it, or the widget is hidden.
    void adopt(Drawing drawing) { drawing_ = std::move(drawing); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    static void draw(QPainter& painter, const PictureArt* art, bool stretched, bool border, QSize size, double scale);

    const PictureArt* art_;
    bool stretched_;
    bool border_;
    Drawing drawing_;
};

// Draws the pictures of a screen ahead, on other threads, for the size its
// table gives them at `scale`, before the screen itself is built.
std::vector<std::pair<std::string_view, PictureWidget::Drawing>> drawPicturesAhead(const ScreenLayout& layout,
                                                                                   double scale, qreal density);

}  // namespace kobrix
