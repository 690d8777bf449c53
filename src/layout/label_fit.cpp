#include "layout/label_fit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineF>
#include <QMarginsF>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>

#include "layout/controls.h"
#include "layout/design_grid.h"
#include "layout/fonts.h"
#include "layout/widgets.h"

namespace kobrix {

namespace {

// Room between a result's border and its digits, in pixels of the design.
constexpr QMarginsF kResultPadding{2, 1, 2, 1};

// A label's border and padding, on a grid.
QMarginsF labelInsets(const Look& look, const DesignGrid& grid) {
    if (!look.border) return {};
    const double border = grid.stroke(1);
    return QMarginsF(border, border, border, border) + kResultPadding * grid.scale();
}

// A label widened to `width`, keeping its left edge, its centre or its right edge as it is aligned.
template <class Box, class Length>
Box widened(const Box& box, Length width, const Look& look) {
    const Length grow = width - box.width();
    const Length shift = look.centred ? grow / 2 : look.right ? grow : 0;
    return {box.x() - shift, box.y(), width, box.height()};
}

// The height of `lines` one below another, as a label draws them.
double heightOfLines(const QString& lines, const QFontMetricsF& metrics) {
    return metrics.height() + lines.count(QLatin1Char('\n')) * metrics.lineSpacing();
}

double widestLine(const QString& lines, const QFontMetricsF& metrics) {
    double widest = 0;
    for (const auto& line : lines.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

std::array<QLineF, 4> edgesOf(const QRectF& box) {
    return {{{box.topLeft(), box.topRight()},
             {box.topRight(), box.bottomRight()},
             {box.bottomRight(), box.bottomLeft()},
             {box.bottomLeft(), box.topLeft()}}};
}

bool segmentCrosses(const QRectF& box, const QLineF& segment) {
    if (box.contains(segment.p1()) || box.contains(segment.p2())) return true;
    const auto edges = edgesOf(box);
    return std::any_of(edges.begin(), edges.end(), [&](const QLineF& edge) {
        return segment.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

void addEdges(std::vector<QLineF>& out, const QRectF& box) {
    const auto edges = edgesOf(box);
    out.insert(out.end(), edges.begin(), edges.end());
}

// Whether the widest line of a label's text surely fits `room` pixels in
// `font`, judged without laying the text out. Letters keep their unhinted
// widths, which grow with the type's size but for rounding to 1/64 of a pixel
// (each letter's width and its kerning, at either size).
bool surelyFits(const Control& control, const QFont& font, double scale, double room) {
    if (control.shownEms < 0) return false;
    // The size the type is drawn at: Qt rounds the size asked to whole pixels;
    // the larger of the two holds whether it does or not.
    const double pixels =
        std::max<double>(QFontInfo(font).pixelSize(), pointsToPixels(control.shownFace.points, scale));
    return control.shownEms * pixels + control.shownLetters / 128.0 <= room;
}

// The longest line of `lines`, in letters.
int mostLetters(const QString& lines) {
    qsizetype most = 0;
    for (const auto& line : QStringView(lines).split(QLatin1Char('\n'))) most = std::max(most, line.size());
    return static_cast<int>(most);
}

}  // namespace

void LabelFit::place(const Control& control, QRect box, const DesignGrid& grid) {
    auto* label = static_cast<TextLabel*>(control.widget);
    const Look& look = control.look;
    const double scale = grid.scale();
    const QMarginsF insets = labelInsets(look, grid);
    if (look.border) {
        const int border = grid.stroke(1);
        label->setBorder(border, (insets - QMarginsF(border, border, border, border)).toMargins());
    }
    if (label->text() != control.shown) label->setText(control.shown);
    label->setDesignFont(scaledFont(control.shownFace, 1.0));
    // Type at another size is not exactly as much wider as the layout: a
    // caption that would lose the edge of a letter to that takes the pixel it
    // needs (its size shows nowhere).
    // Judged first with a pixel to spare; measured only when that is not sure.
    if (look.transparent && !control.shown.isEmpty() &&
        !surelyFits(control, label->font(), scale, box.width() - 1 - insets.left() - insets.right())) {
        const QFontMetricsF metrics(label->font());
        const int needed =
            DesignGrid::pixelsToHold(widestLine(control.shown, metrics) + insets.left() + insets.right());
        if (needed > box.width()) box = widened(box, needed, look);
    }
    label->setGeometry(box);
}

bool LabelFit::crossesNewLine(const Control& label, const QRectF& from, const QRectF& to) const {
    std::vector<QLineF> barriers;
    if (label.container != nullptr) addEdges(barriers, QRectF(QPointF(0, 0), label.container->design.size()));
    for (const Control& other : controls_) {
        if (other.container != label.container) continue;
        const ControlRow& row = *other.row;
        if (row.kind == ControlKind::Line) {
            barriers.emplace_back(designPixels(twips(row.geometry.a)), designPixels(twips(row.geometry.b)),
                                  designPixels(twips(row.geometry.c)), designPixels(twips(row.geometry.d)));
        } else if (row.kind == ControlKind::Shape || row.kind == ControlKind::Frame) {
            addEdges(barriers, other.design);
        }
    }
    return std::any_of(barriers.begin(), barriers.end(), [&](const QLineF& barrier) {
        return segmentCrosses(to, barrier) && !segmentCrosses(from, barrier);
    });
}

std::pair<double, double> LabelFit::roomOnRow(const Control& label) const {
    const QRectF stored = storedBox(*label.row);
    double left = 0;
    double right = label.container != nullptr ? label.container->design.width() : kDesignWidth;
    for (const Control& other : controls_) {
        if (&other == &label || other.container != label.container || other.widget->isHidden()) continue;
        // Lines, shapes and frames are drawn around and under controls, not beside them.
        const ControlKind kind = other.row->kind;
        if (kind == ControlKind::Line || kind == ControlKind::Shape || kind == ControlKind::Frame) continue;
        const QRectF& box = other.design;
        if (box.bottom() <= stored.top() || box.top() >= stored.bottom() || box.isEmpty()) continue;
        if (box.right() <= stored.left()) {
            left = std::max(left, box.right());
        } else if (box.left() >= stored.right()) {
            right = std::min(right, box.left());
        }
    }
    return {left, std::max(left, right)};
}

void LabelFit::growInRoom(Control& control, QRectF wanted, double needed, double textWidth) const {
    const auto [left, right] = roomOnRow(control);
    if (needed <= right - left) {
        if (wanted.left() < left) wanted.moveLeft(left);
        if (wanted.right() > right) wanted.moveRight(right);
        control.design = wanted;
        return;
    }
    // No room for all of it on its row: all the room there is, and type
    // that fits it (the border, padding and a pixel to spare aside).
    control.design = QRectF(left, wanted.top(), right - left, wanted.height());
    const double room = needed - textWidth;
    if (textWidth > 0 && right - left > room) control.shownFace.points *= (right - left - room) / textWidth;
}

void LabelFit::decide(Control& control) const {
    const Look& look = control.look;
    const QRectF stored = storedBox(*control.row);
    control.design = stored;
    control.shownFace = control.face;
    control.shown = control.text;
    control.shownEms = -1;
    if (control.text.isEmpty()) return;
    // Whole-pixel metrics: the design size is drawn at whole pixels.
    const QFont font = scaledFont(control.face, 1.0);
    const QFontMetrics metrics(font);
    const QFontMetricsF exact(font);
    const QMarginsF insets = labelInsets(look, DesignGrid());
    const double frameWidth = insets.left() + insets.right();
    const double frameHeight = insets.top() + insets.bottom();
    // A label breaks its text into lines at blanks only: a number is never
    // broken at its decimal point.
    const bool mayWrap = (!look.autosize || look.wrap) && control.text.contains(QLatin1Char(' '));
    // The smaller of the size asked and the size drawn: a width divided by it
    // is never fewer ems than the type's.
    const double typePixels = std::min<double>(QFontInfo(font).pixelSize(), pointsToPixels(control.face.points, 1.0));
    // What a line measured at this size may be short of its width at another:
    // each letter's width and kerning rounded to 1/64 of a pixel here.
    const auto bound = [&](double width, int letters) {
        control.shownLetters = letters;
        control.shownEms = (width + letters * 3 / 128.0) / typePixels;
    };
    const auto wrap = [&] {
        double widest = 0;
        control.shown = breakLines(control.text, font, stored.width() - frameWidth, &widest);
        // A line measured alone loses the kerning of its last letter with the
        // blank it broke at: far less than a tenth of the type's size.
        bound(widest + typePixels / 10, mostLetters(control.shown));
    };
    const auto linesHeight = [&] { return heightOfLines(control.shown, exact); };

    if (look.autosize) {
        if (look.wrap) {
            // Keeps its width and grows downward.
            if (mayWrap) wrap();
            control.design.setHeight(std::max(stored.height(), std::ceil(linesHeight()) + frameHeight));
        } else {
            // Grows to the right on one line, from its stored left edge, and
            // once it reaches the next control or the edge of the window, to
            // the left.
            const double textWidth = metrics.horizontalAdvance(control.text);
            const double needed = textWidth + frameWidth + designPixels(30);
            control.design.setWidth(needed);
            control.design.setHeight(std::max(stored.height(), metrics.height() + frameHeight));
            if (look.border) {
                growInRoom(control, control.design, needed, textWidth);
            } else {
                const double beyond = control.design.right() - kDesignWidth;
                if (control.container == nullptr && beyond > 0) {
                    control.design.moveLeft(std::max(0.0, control.design.left() - beyond));
                }
            }
        }
        return;
    }
    // A caption set in this typeface may need a little more room than its
    // table gives; a transparent one takes it (its size shows nowhere) rather
    // than lose its last word or line, and so does a result, whose digits are
    // never cut.
    const bool grows = look.transparent || look.border;
    const auto growDown = [&] {
        wrap();
        // Only a line whose letters would be cut counts: the captions are
        // capitals, which do not reach into the space kept below the baseline.
        const double needed = std::ceil(linesHeight());
        if (grows && needed - metrics.descent() + frameHeight > stored.height()) {
            control.design.setHeight(needed + frameHeight);
        }
    };
    // A label with room for one line only keeps its text on that line.
    const bool oneLine = stored.height() - frameHeight < 2 * metrics.lineSpacing();
    if (mayWrap && !oneLine) return growDown();
    const double width = exact.horizontalAdvance(control.text);
    bound(width, static_cast<int>(control.text.size()));
    // In whole pixels, as the design size is drawn.
    const double needed = std::floor(width + 0.5) + frameWidth + 1;
    if (needed <= stored.width() || !grows) return;
    const QRectF wider = widened(stored, needed, look);
    // Never across a line or frame it was drawn clear of: it takes another line instead.
    if (look.transparent && mayWrap && crossesNewLine(control, stored, wider)) return growDown();
    // A result never covers its neighbours.
    if (look.border) return growInRoom(control, wider, needed, std::floor(width + 0.5));
    control.design = wider;
    // What grows past the edge of its screen or frame moves back inside it.
    const double edge = control.container != nullptr ? control.container->design.width() : kDesignWidth;
    if (control.design.right() > edge) control.design.moveRight(std::max(edge, control.design.width()));
}

}  // namespace kobrix
