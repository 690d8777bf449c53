#pragma once

#include <QPushButton>
#include <QWidget>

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
