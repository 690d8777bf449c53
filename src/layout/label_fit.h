#pragma once

// Fitting a label's text into its box: its lines, its growth and the bound
// that lets another scale skip measuring it are decided once, at the design
// size; at every scale it is only drawn, taking the pixel a caption may need.

#include <QRect>
#include <QRectF>

#include <utility>
#include <vector>

#include "layout/design_grid.h"
#include "layout/screen.h"

namespace kobrix {

class LabelFit {
public:
    // For the labels among `controls`, the controls of one screen.
    explicit LabelFit(const std::vector<Control>& controls) : controls_(controls) {}

    // Decides `label`'s lines and box at the design size.
    void decide(Control& label) const;

    // Places `label` in `box`, its box on `grid`.
    static void place(const Control& label, QRect box, const DesignGrid& grid);

private:
    // Whether growing `label` from `from` to `to` takes it across a line,
    // shape or frame edge that `from` was drawn clear of.
    bool crossesNewLine(const Control& label, const QRectF& from, const QRectF& to) const;
    // The stretch of its row a result may grow across: from the nearest
    // control on its left to the nearest on its right, as they lie now,
    // within its screen or frame.
    std::pair<double, double> roomOnRow(const Control& label) const;
    // A result `needed` design pixels wide, `wanted` where its alignment
    // would put it: there when that leaves its room clear, moved inside its
    // room where it fits, and in type smaller just enough where it does not.
    void growInRoom(Control& label, QRectF wanted, double needed, double textWidth) const;

    const std::vector<Control>& controls_;
};

}  // namespace kobrix
