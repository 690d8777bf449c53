// Bolt circle: X and Y of every hole of an evenly spaced pattern, the angle
// between holes and the wall left between neighbouring holes; PRINT sends the
// co-ordinates to the printer.

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "calc/geometry.h"
#include "common/result.h"
#include "layout/fonts.h"
#include "screens/screens.h"

namespace kobrix {

namespace {

using enum ControlKind;

// ------------------------------------------------------------------ picture

// The picture is 384 x 240 pixels, but it sits 32 pixels left of the screen's
// edge, so everything drawn keeps to the right of x = 32.
constexpr double kVisibleLeft = 32;
constexpr QPointF kCentre(150, 122);
constexpr double kBoltRadius = 72;
constexpr double kHoleRadius = 10;

const QColor kGround(0x00, 0x00, 0x00);
const QColor kBolt(0xFF, 0xFF, 0x00);
const QColor kAxis(0xC0, 0xC0, 0xC0);
const QColor kDimension(0x00, 0xFF, 0xFF);
const QColor kLettering(0xFF, 0xFF, 0xFF);

// Angles as on the screen: from +Y towards +X, clockwise on the drawing.
QPointF onCircle(double degrees, double radius) {
    const double r = degrees * M_PI / 180;
    return kCentre + QPointF(radius * std::sin(r), -radius * std::cos(r));
}

QFont lettering(int pixels) {
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

void drawArrowHead(QPainter& p, QPointF tip, QPointF from) {
    const QLineF back(tip, from);
    const QLineF unit = back.unitVector();
    const QPointF along = (unit.p2() - unit.p1()) * 6;
    const QPointF across(-along.y() / 2, along.x() / 2);
    p.setBrush(kDimension);
    p.drawPolygon(QPolygonF{tip, tip + along + across, tip + along - across});
}

// The key to a letter of the drawing: the letter over its meaning, wrapped
// into the box.
void drawLegend(QPainter& p, QRectF box, QString letter, QString text) {
    p.setPen(kDimension);
    p.setFont(lettering(16));
    p.drawText(QRectF(box.left(), box.top(), box.width(), 18), Qt::AlignHCenter | Qt::AlignTop, letter);
    p.setPen(kLettering);
    p.setFont(lettering(11));
    p.drawText(QRectF(box.left(), box.top() + 20, box.width(), box.height() - 20),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
}

void drawBoltCircle(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, 384, 240), kGround);

    // Centre lines through the pattern, dash-dot as on a drawing.
    QPen axisPen(kAxis, 1, Qt::DashDotLine);
    p.setPen(axisPen);
    p.drawLine(QLineF(kCentre.x(), 26, kCentre.x(), 218));
    p.drawLine(QLineF(62, kCentre.y(), 238, kCentre.y()));
    p.setPen(kLettering);
    p.setFont(lettering(13));
    p.drawText(QRectF(kCentre.x() - 20, 4, 40, 20), Qt::AlignCenter, QStringLiteral("+Y"));
    p.drawText(QRectF(kCentre.x() - 20, 219, 40, 20), Qt::AlignCenter, QStringLiteral("-Y"));
    p.drawText(QRectF(kVisibleLeft + 2, kCentre.y() - 10, 28, 20), Qt::AlignCenter, QStringLiteral("-X"));
    p.drawText(QRectF(240, kCentre.y() - 10, 28, 20), Qt::AlignCenter, QStringLiteral("+X"));

    // The bolt circle and its eight holes.
    p.setPen(QPen(kBolt, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kCentre, kBoltRadius, kBoltRadius);
    p.setBrush(kGround);
    for (int k = 0; k < 8; ++k) p.drawEllipse(onCircle(k * 45.0, kBoltRadius), kHoleRadius, kHoleRadius);

    // Centre mark.
    p.setPen(QPen(kLettering, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kCentre, 4, 4);
    p.drawLine(QLineF(kCentre - QPointF(7, 0), kCentre + QPointF(7, 0)));
    p.drawLine(QLineF(kCentre - QPointF(0, 7), kCentre + QPointF(0, 7)));

    // A: the angle between the holes at 0 and 45 degrees.
    p.setPen(QPen(kDimension, 1.2));
    p.drawLine(QLineF(kCentre, onCircle(0, kBoltRadius - kHoleRadius)));
    p.drawLine(QLineF(kCentre, onCircle(45, kBoltRadius - kHoleRadius)));
    const double arcRadius = 36;
    p.drawArc(QRectF(kCentre.x() - arcRadius, kCentre.y() - arcRadius, 2 * arcRadius, 2 * arcRadius), 45 * 16, 45 * 16);
    drawArrowHead(p, onCircle(45, arcRadius), onCircle(36, arcRadius));
    drawArrowHead(p, onCircle(0, arcRadius), onCircle(9, arcRadius));
    p.setPen(kDimension);
    p.setFont(lettering(13));
    const QPointF a = onCircle(22.5, arcRadius - 12);
    p.drawText(QRectF(a.x() - 8, a.y() - 8, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
    drawLegend(p, QRectF(276, 16, 104, 70), QStringLiteral("A"), QStringLiteral("DEGREES BETWEEN HOLES"));

    // B: the material between the edges of the holes at 90 and 135 degrees.
    const QPointF h1 = onCircle(90, kBoltRadius);
    const QPointF h2 = onCircle(135, kBoltRadius);
    const QLineF chord(h1, h2);
    const QPointF unit = (chord.unitVector().p2() - chord.unitVector().p1());
    const QPointF edge1 = h1 + unit * kHoleRadius;
    const QPointF edge2 = h2 - unit * kHoleRadius;
    p.setPen(QPen(kDimension, 1.2));
    p.drawLine(QLineF(edge1, edge2));
    drawArrowHead(p, edge1, edge2);
    drawArrowHead(p, edge2, edge1);
    p.setPen(kDimension);
    p.setFont(lettering(13));
    const QPointF b = onCircle(112.5, kBoltRadius + 17);
    p.drawText(QRectF(b.x() - 8, b.y() - 8, 16, 16), Qt::AlignCenter, QStringLiteral("B"));
    drawLegend(p, QRectF(276, 158, 104, 70), QStringLiteral("B"), QStringLiteral("WALL THICKNESS"));
}

constexpr PictureArt kPictures[] = {
    {"Image1", 384, 240, drawBoltCircle,
     "bolt circle with eight holes: A, the degrees between holes; B, the wall thickness"},
};

// ------------------------------------------------------------------- layout

// clang-format off
constexpr ControlRow kRows[] = {
    {"Text4", Field, {7080, 1200, 1215, 495}, 16, "", "", "0"},
    {"Text3", Field, {5400, 2760, 1215, 495}, 12, "8.25 b"},
    {"Command3", Button, {3000, 3960, 1215, 495}, 10, "8.25 b", "", "PRINT"},
    {"List1", List, {240, 4680, 5295, 1830}, 9, "", "white, black text"},
    {"Command1", Button, {240, 3960, 1215, 495}, 2, "8.25", "", "CALCULATE"},
    {"Text2", Field, {8280, 2760, 1215, 495}, 1, "8.25"},
    {"Command4", Button, {4320, 3960, 1095, 495}, 4, "8.25", "", "BACK"},
    {"Text1", Field, {6840, 2760, 1215, 495}, 0, "8.25"},
    {"Command2", Button, {1680, 3960, 1215, 495}, 3, "8.25", "", "RESET"},
    {"Label9", Label, {6120, 240, 3375, 855}, 17, "8.25 b", "Y, c",
     "IF YOU WOULD LIKE TO PLACE THE FIRST HOLE AT AN ANGLE OTHER THAN 0 DEGREES THEN ENTER THAT ANGLE HERE."},
    {"Label8", Label, {5760, 6000, 1215, 495}, 15, "8.25 b", "Y, c", "WALL THICKNESS"},
    {"Label7", Label, {7080, 6000, 165, 420}, 14, "13.5 b", "W, +"},
    {"Label6", Label, {5400, 2160, 1215, 495}, 13, "8.25 b", "Y, c", "HOLE DIAMETER"},
    {"Image1", Image, {-480, 0, 5760, 3600}, -1, "", "picture"},
    {"Label3", Label, {6000, 3360, 3495, 1215}, 11, "8.25 b", "Y",
     "ENTER THE NUMBER OF HOLES,THE HOLE DIAMETER, AND THE CIRCLE DIAMETER  THEN PRESS CALCULATE TO GET THE X AND "
     "Y CO-ORDINATES FOR EACH HOLE AND THE WALL THICKNESS"},
    {"Label5", Label, {8400, 2160, 1095, 495}, 8, "8.25 b", "Y", "CIRCLE DIAMETER"},
    {"Label4", Label, {6840, 2160, 1215, 495}, 7, "8.25 b", "Y, c", "NUMBER OF HOLES"},
    {"Label2", Label, {5640, 4680, 1365, 855}, 6, "8.25 b", "Y, c", "NUMBER OF DEGREES BETWEEN HOLES"},
    {"Label1", Label, {7080, 4800, 195, 420}, 5, "13.5 b", "W, +"},
};
// clang-format on

constexpr ScreenLayout kLayout{"BOLTCIRCLE", "BOLT CIRCLE", "#004040", "12 b", kRows, kPictures};

// ----------------------------------------------------------------- handlers

class BoltCircle : public Screen {
public:
    explicit BoltCircle(ScreenHost& host) : Screen(kLayout, host) {
        onClick("Command1", &BoltCircle::command1Click);
        onClick("Command2", &BoltCircle::command2Click);
        onClick("Command3", &BoltCircle::command3Click);
        onClick("Command4", &BoltCircle::command4Click);
    }

private:
    void command1Click() {
        const BoltCircleCalculation result =
            boltCircleCalculate(text("Text1"), text("Text2"), text("Text3"), text("Text4"));
        // The step and the hole lines go up before the hole-size check, whose
        // message may follow; they stay when it fails.
        if (result.degreesBetweenHoles) {
            setText("Label1", *result.degreesBetweenHoles);
            addItems("List1", result.holeLines);
        }
        messages(result.messages);
        if (result.wallThickness) setText("Label7", *result.wallThickness);
    }
    void command2Click() {
        clearItems("List1");
        setText("Text1", "");
        setText("Text2", "");
        setText("Text3", "");
        setText("Label7", "");
        setText("Label1", "");
        setText("Text4", "");
    }
    void command3Click() {
        const BoltCirclePrintout printout = boltCirclePrint(text("Text1"), text("Text2"), text("Text4"));
        if (!printout.messages.empty()) return messages(printout.messages);
        const std::unique_ptr<LinePrinter> printer = openPrinter();
        if (!printer) return message(kNoPrinter);
        if (printout.degreesBetweenHoles) setText("Label1", *printout.degreesBetweenHoles);
        for (const std::string& line : printout.lines) printer->printLine(line);
        printer->endDocument();
    }
    void command4Click() {
        hideScreen("BOLTCIRCLE");
        showScreen("LIST");
    }
};

}  // namespace

std::unique_ptr<Screen> makeBoltCircle(ScreenHost& host) { return makeScreen<BoltCircle>(host); }

}  // namespace kobrix
