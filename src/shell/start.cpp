// The opening screen: banner, emblem, welcome texts, START / ABOUT / EXIT.

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "layout/design_grid.h"
#include "layout/fonts.h"
#include "layout/screen.h"

namespace kobrix {

namespace {

using enum ControlKind;

// The banner's rows on the design area's pixels: where a row of the banner
// lies in the design as the design size places it, and where a row of the
// design lies in the banner's units at the scale drawn. So the lettering can
// put its level edges on whole pixels of the design, the same ones at every
// scale, and be as sharp at one size as at another.
class DesignRows {
public:
    DesignRows(const QPainter& p, double unitsHigh) : toDevice_(p.worldTransform()) {
        const auto* widget = dynamic_cast<const QWidget*>(p.device());
        if (widget == nullptr) {
            perUnit_ = toDevice_.m22();
            return;
        }
        const Placed placed = placedOf(widget);
        grid_ = placed.grid;
        corner_ = placed.corner.y();
        top_ = DesignGrid::rowEdge(corner_);
        perUnit_ = grid_.rowsIn(widget->height()) / unitsHigh;
    }
    double row(double units) const { return top_ + units * perUnit_; }
    friend bool operator==(const DesignRows&, const DesignRows&) = default;
    // A whole row's edge at the whole pixel the design area's grid puts it
    // on, as a box's edge; a half row half way between its two edges.
    double units(double row) const {
        return (grid_.row(row) - corner_ * grid_.step().y() - toDevice_.dy()) / toDevice_.m22();
    }

private:
    QTransform toDevice_;
    DesignGrid grid_;
    double corner_ = 0, top_ = 0, perUnit_ = 1;
};

// `path` with the ends of its level edges moved to the nearest rows of the
// design `rows` places a `half` row (0 or 1/2) below a whole one: its curves
// and slopes between them follow.
QPainterPath onRows(const QPainterPath& path, const DesignRows& rows, double half) {
    const int count = path.elementCount();
    std::vector<bool> level(static_cast<std::size_t>(count), false);
    for (int i = 1; i < count; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (e.isLineTo() && std::abs(path.elementAt(i - 1).y - e.y) < 1e-9) {
            level[static_cast<std::size_t>(i)] = level[static_cast<std::size_t>(i - 1)] = true;
        }
    }
    QPainterPath out = path;
    for (int i = 0; i < count; ++i) {
        if (!level[static_cast<std::size_t>(i)]) continue;
        const QPainterPath::Element& e = path.elementAt(i);
        out.setElementPositionAt(i, e.x, rows.units(DesignGrid::nearestRow(rows.row(e.y), half)));
    }
    return out;
}

// The lettering of the banner: its shadow, its outline and its letters, on
// the rows of the design.
struct Lettering {
    QPainterPath shadow, outline, letters;
};

Lettering letteringOn(const DesignRows& rows) {
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(96);
    font.setBold(true);
    font.setItalic(true);
    QPainterPath name;
    name.addText(0, 0, font, QStringLiteral("KOBRIX"));
    // Fit the lettering inside the border with room for its shadow.
    QRectF bounds = name.boundingRect();
    const double shrink = std::min(1.0, 320.0 / bounds.width());
    name = QTransform::fromScale(shrink, shrink).map(name);
    bounds = name.boundingRect();
    name.translate((384 - bounds.width()) / 2 - bounds.left() - 3, (272 - bounds.height()) / 2 - bounds.top());
    // The letters' level edges on half rows of the design, so that their
    // outline, one row high, has its edges on whole ones; the shadow's, four
    // and a half rows below, on whole rows.
    const double row = rows.units(1) - rows.units(0);
    Lettering lettering;
    lettering.shadow = onRows(name.translated(6, 4.5 * row), rows, 0);
    name = onRows(name, rows, 0.5);
    // The outline is the band a pen one row wide draws along the letters'
    // edges, set as the letters and it under the letters less it: so that
    // each of its level edges lies on a whole row, as wide as the grid makes
    // that row.
    QPainterPathStroker pen;
    pen.setWidth(row);
    const QPainterPath band = pen.createStroke(name);
    lettering.outline = onRows(name.united(band), rows, 0);
    lettering.letters = onRows(name.subtracted(band), rows, 0);
    return lettering;
}

// Banner: the program's name in red lettering with a yellow outline and
// shadow on a blue field.
void drawBanner(QPainter& p) {
    p.fillRect(QRectF(0, 0, 384, 288), QColor(0x00, 0x00, 0xC0));
    p.setPen(QPen(QColor(0x40, 0x40, 0xFF), 3));
    p.drawRect(QRectF(6, 6, 372, 276));
    // Set once for the rows it is drawn on: a window drawn again at the
    // same size takes it as it is.
    static std::optional<std::pair<DesignRows, Lettering>> last;
    const DesignRows rows(p, 288);
    if (!last || last->first != rows) last.emplace(rows, letteringOn(rows));
    const Lettering& lettering = last->second;
    p.fillPath(lettering.shadow, QColor(0xFF, 0xFF, 0x00));
    p.fillPath(lettering.outline, QColor(0xFF, 0xFF, 0x00));
    p.fillPath(lettering.letters, QColor(0xE0, 0x00, 0x00));
    p.setPen(QPen(QColor(0xFF, 0xFF, 0x00), 4));
    p.drawLine(QLineF(40, 232, 344, 232));
    p.setPen(QPen(QColor(0xE0, 0x00, 0x00), 4));
    p.drawLine(QLineF(40, 244, 344, 244));
}

// Emblem: a small red five-pointed star.
void drawEmblem(QPainter& p) {
    QPolygonF star;
    const QPointF centre(10.5, 9.8);
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? 9.4 : 3.7;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    p.setPen(QPen(QColor(0x80, 0x00, 0x00), 0.8));
    p.setBrush(QColor(0xFF, 0x00, 0x00));
    p.drawPolygon(star);
}

constexpr PictureArt kPictures[] = {
    {"Image1", 384, 288, drawBanner, "KOBRIX title banner"},
    {"Image2", 21, 18, drawEmblem, "red star emblem"},
};

constexpr ControlRow kRows[] = {
    {"Command4", Button, {8040, 2520, 1215, 495}, 10, "9.75 b", "", "EXIT"},
    {"Command3", Button, {8040, 1080, 1215, 495}, 9, "9.75 b", "", "ABOUT"},
    {"Command1", Button, {8040, 480, 1215, 495}, 7, "9.75 b", "", "START", 0, "LIST"},
    {"Image2", Image, {4080, 3840, 315, 270}, -1, "", "picture"},
    {"Label8", Label, {1800, 3240, 5895, 495}, 11, "24 b i", "text #00FF00, transparent", "WELCOME TO KOBRIX !"},
    {"Label7",
     Label,
     {240, 6240, 8655, 495},
     6,
     "9.75 b",
     "Y",
     "AN EXCELLENT REFERENCE FOR APPRENTICES AND JOURNEYMEN ALIKE !"},
    {"Label6", Label, {240, 5880, 4455, 255}, 5, "9.75 b", "Y", "ALSO HAS BUILT IN ERROR MESSAGES."},
    {"Label5", Label, {240, 5520, 5055, 255}, 4, "9.75 b", "Y", "FAST,EASY TO USE ."},
    {"Label4",
     Label,
     {240, 5160, 9135, 255},
     3,
     "9.75 b",
     "Y",
     "CAN ALSO BE OF USE AT HOME FOR THOSE WHO TINKER IN THE WORKSHOP."},
    {"Label3",
     Label,
     {240, 4560, 8655, 495},
     2,
     "9.75 b",
     "Y",
     "HAS THE FEATURES MOST USED BY TRADESMEN SUCH AS MACHINISTS,TOOLMAKERS,ELECTRICIANS,AND OTHERS."},
    {"Label2",
     Label,
     {240, 4200, 7695, 255},
     1,
     "9.75 b",
     "Y",
     "AN INDUSTRIAL STRENGTH PROGRAM  TO SAVE TIME IN THE SHOP."},
    {"Image1", Image, {360, 120, 7455, 3015}, -1, "", "picture, stretched"},
};

constexpr ScreenLayout kLayout{"START", "KOBRIX", "#804040", "", kRows, kPictures};

constexpr std::string_view kDisclaimer =
    "THIS PROGRAM WAS DESIGNED AND WRITTEN BY A HOLVEC SKILLED TRADESMAN TO HELP TRADESMEN WITH THE EVERYDAY MATH "
    "CALCULATIONS THAT ARE PART OF THEIR JOB. ALL PRECAUTIONS HAVE BEEN MADE TO INSURE THE ACCURACY OF THE "
    "DATA.HOWEVER NO RESPONSIBILITY WILL BE ACCEPTED FOR ANY ERRORS OR DAMAGE EITHER REAL OR IMAGINED.";

class Start : public ScreenOf<kLayout> {
public:
    explicit Start(ScreenHost& host) : ScreenOf(host) {
        onClick("Command1", &Start::start);
        onClick("Command3", &Start::about);
        onClick("Command4", &Start::exit);
    }

private:
    void start() {
        showScreen("LIST");
        hideScreen("START");
    }
    void about() { message(kDisclaimer); }
    void exit() { endProgram(); }
};

}  // namespace

std::unique_ptr<Screen> makeStart(ScreenHost& host) { return makeScreen<Start>(host); }
const ScreenLayout& startLayout() { return kLayout; }

}  // namespace kobrix
