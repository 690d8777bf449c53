// 3 Wire Method For Checking Threads: pitch, best wire and its usable range,
// the measurement over three wires and the pitch diameter of a 60-degree
// external thread; and the same measurement for the wire the user has.

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "calc/threads.h"
#include "layout/fonts.h"
#include "screens/screens.h"
#include "screens/writes.h"

namespace kobrix {

namespace {

using enum ControlKind;

// ---- the diagram, 384 x 240 ----

const QColor kThread(0xFF, 0xFF, 0x00);
const QColor kThreadEdge(0x80, 0x80, 0x00);
const QColor kWire(0x00, 0x00, 0xFF);

constexpr double kLeft = 60;   // left end of the threaded part
constexpr double kPitch = 48;  // five pitches long
constexpr double kRight = kLeft + 5 * kPitch;
constexpr double kTopCrest = 70, kTopRoot = 94;
constexpr double kBottomCrest = 180, kBottomRoot = 156;
// A 60-degree groove: each flank runs tan 30 sideways per unit of depth.
constexpr double kFlank = (kTopRoot - kTopCrest) * 0.57735;
constexpr double kFlat = (kPitch - 2 * kFlank) / 2;
// The best wire, 0.57735 P across, touches the flanks at the pitch line; its
// centre lies twice its radius from the groove's (virtual) sharp bottom.
constexpr double kWireRadius = 0.57735 * kPitch / 2;
constexpr double kWireAboveRoot = 2 * kWireRadius - (kFlat / 2) / 0.57735;

// One side of the thread: crest flats and root flats joined by 60-degree
// flanks. `firstRoot` is the x of the first root flat's centre.
void addProfile(QPainterPath& path, double firstRoot, double crest, double root, bool reverse) {
    QPolygonF side;
    for (double x = firstRoot - kPitch; x <= kRight + kPitch; x += kPitch) {
        side << QPointF(x - kFlat / 2, root) << QPointF(x + kFlat / 2, root);
        side << QPointF(x + kFlat / 2 + kFlank, crest) << QPointF(x + kPitch - kFlat / 2 - kFlank, crest);
    }
    QPolygonF clipped;
    for (const QPointF& point : side) {
        if (point.x() >= kLeft && point.x() <= kRight) clipped << point;
    }
    if (reverse) std::reverse(clipped.begin(), clipped.end());
    for (const QPointF& point : clipped) path.lineTo(point);
}

void arrowHead(QPainter& p, QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    const QPointF u = d / std::hypot(d.x(), d.y());
    const QPointF n(-u.y(), u.x());
    p.drawPolygon(QPolygonF{tip, tip - u * 7 + n * 2.5, tip - u * 7 - n * 2.5});
}

void dimensionLine(QPainter& p, QPointF a, QPointF b) {
    p.drawLine(a, b);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
}

void drawWire(QPainter& p, QPointF centre) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kWire);
    p.drawEllipse(centre, kWireRadius, kWireRadius);
    p.setPen(Qt::white);
    p.drawText(QRectF(centre.x() - kWireRadius, centre.y() - kWireRadius, 2 * kWireRadius, 2 * kWireRadius),
               Qt::AlignCenter, QStringLiteral("W"));
}

void drawThreeWires(QPainter& p) {
    p.fillRect(QRectF(0, 0, 384, 240), Qt::white);

    // The groove on top at the fourth root faces the crest between the two
    // grooves underneath: a thread's two sides are half a pitch apart.
    const double topFirstRoot = kLeft;
    const double bottomFirstRoot = kLeft + kPitch / 2;
    QPainterPath body;
    body.moveTo(kLeft, kTopRoot);
    addProfile(body, topFirstRoot, kTopCrest, kTopRoot, false);
    body.lineTo(kRight, kTopRoot);
    body.lineTo(kRight, kBottomCrest);
    addProfile(body, bottomFirstRoot, kBottomCrest, kBottomRoot, true);
    body.lineTo(kLeft, kBottomCrest);
    body.closeSubpath();
    p.setPen(QPen(kThreadEdge, 1.5));
    p.setBrush(kThread);
    p.drawPath(body);

    // Pitch lines, halfway down the flanks.
    const double topPitch = (kTopCrest + kTopRoot) / 2;
    const double bottomPitch = (kBottomCrest + kBottomRoot) / 2;
    p.setPen(QPen(kWire, 1, Qt::DashLine));
    p.drawLine(QPointF(20, topPitch), QPointF(kRight, topPitch));
    p.drawLine(QPointF(20, bottomPitch), QPointF(kRight, bottomPitch));

    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);

    const double topWireX = topFirstRoot + 3 * kPitch;
    const QPointF topWire(topWireX, kTopRoot - kWireAboveRoot);
    const QPointF bottomWire1(topWireX - kPitch / 2, kBottomRoot + kWireAboveRoot);
    const QPointF bottomWire2(topWireX + kPitch / 2, kBottomRoot + kWireAboveRoot);
    drawWire(p, topWire);
    drawWire(p, bottomWire1);
    drawWire(p, bottomWire2);

    const double overTop = topWire.y() - kWireRadius;
    const double overBottom = bottomWire1.y() + kWireRadius;

    // Extension lines.
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(topWireX + 4, overTop), QPointF(362, overTop));
    p.drawLine(QPointF(bottomWire2.x() + 4, overBottom), QPointF(362, overBottom));
    p.drawLine(QPointF(kRight + 3, kTopCrest), QPointF(326, kTopCrest));
    p.drawLine(QPointF(kRight + 3, kBottomCrest), QPointF(326, kBottomCrest));

    p.setBrush(Qt::black);
    dimensionLine(p, QPointF(34, topPitch), QPointF(34, bottomPitch));
    dimensionLine(p, QPointF(318, kTopCrest), QPointF(318, kBottomCrest));
    dimensionLine(p, QPointF(355, overTop), QPointF(355, overBottom));

    p.setPen(Qt::black);
    p.drawText(QRectF(2, 115, 30, 20), Qt::AlignCenter, QStringLiteral("PD"));
    p.drawText(QRectF(321, 115, 24, 20), Qt::AlignCenter, QStringLiteral("D"));
    p.drawText(QRectF(358, 115, 24, 20), Qt::AlignCenter, QStringLiteral("M"));
}

constexpr PictureArt kPictures[] = {
    {"Image1", 384, 240, drawThreeWires,
     "three wires W in the thread grooves: PD pitch diameter, D outside diameter, M measurement over the wires"}};

constexpr ControlRow kRows[] = {
    {"Command4", Button, {4080, 3840, 1215, 495}, 21, "", "", "RESET"},
    {"Command3", Button, {3240, 4560, 1215, 495}, 3, "", "", "BACK"},
    {"Text6", Field, {8160, 4080, 1215, 495}, 16, "12 b", "c"},
    {"Text5", Field, {8160, 4800, 1215, 495}, 15, "12 b", "c"},
    {"Text4", Field, {8040, 5520, 1215, 495}, 12, "9.75 b"},
    {"Command2", Button, {2400, 6120, 3495, 615}, 14, "", "", "CALCULATE WITH YOUR W  VALUE"},
    {"Text3", Field, {8160, 3240, 1215, 495}, 11, "12 b", "c", " "},
    {"Text2", Field, {360, 6240, 1215, 495}, 1, "9.75 b"},
    {"Text1", Field, {360, 4680, 1215, 495}, 0, "9.75 b"},
    {"Command1", Button, {2520, 3840, 1215, 495}, 2, "", "", "CALCULATE"},
    {"Label12", Label, {6240, 840, 1335, 375}, 20, "13.5 b", "Y, c", "PITCH="},
    {"Label11", Label, {7920, 840, 165, 360}, 19, "12 b", "W, +"},
    {"Shape1", Shape, {2160, 5400, 7335, 1455}, -1, "", "rectangle, border #FFFF00, border width 3"},
    {"Label10", Label, {6120, 4200, 1215, 375}, 18, "13.5 b", "Y, r", "MIN. W ="},
    {"Label9", Label, {6120, 4920, 1215, 375}, 17, "13.5 b", "Y", "MAX. W ="},
    {"Label4",
     Label,
     {2280, 5520, 5175, 495},
     13,
     "9.75 b",
     "Y",
     "ENTER A DIFFERENT VALUE FOR   W.  IT MUST BE BETWEEN MIN AND MAX VALUE"},
    {"Label8", Label, {7920, 1560, 165, 360}, 10, "12 b", "W, +"},
    {"Label7", Label, {6240, 1560, 735, 495}, 9, "13.5 b", "Y, r", "M ="},
    {"Label6", Label, {6360, 2400, 735, 495}, 8, "13.5 b", "Y", "PD ="},
    {"Label5", Label, {7920, 2400, 150, 360}, 7, "12 b", "W, +"},
    {"Label3", Label, {6120, 3240, 1575, 495}, 6, "13.5 b", "Y, r", "BEST W ="},
    {"Label2", Label, {360, 5640, 1215, 495}, 5, "9.75 b", "Y", "OUTSIDE DIAMETER"},
    {"Label1", Label, {240, 3840, 1695, 735}, 4, "9.75 b", "Y, c", "NUMBER OF THREADS PER INCH"},
    {"Image1", Image, {240, 120, 5820, 3660}, -1, "", "picture, border"},
};

constexpr ScreenLayout kLayout{"CHECKTHREADS", "3 WIRE METHOD FOR CHECKING THREADS", "#004040", "", kRows, kPictures};

class CheckThreads : public Screen {
public:
    explicit CheckThreads(ScreenHost& host) : Screen(kLayout, host) {
        onClick("Command1", &CheckThreads::command1Click);
        onClick("Command2", &CheckThreads::command2Click);
        onClick("Command4", &CheckThreads::command4Click);
        onClick("Command3", &CheckThreads::command3Click);
    }

private:
    void command1Click() { showMeasurement(threeWireCheck(text("Text1"), text("Text2"))); }
    // The field of the best wire now shows the user's own; the pitch and
    // the wire range are those of the threads per inch it was used with.
    void command2Click() { showMeasurement(threeWireWithOwnWire(text("Text1"), text("Text2"), text("Text4"))); }
    void command4Click() {
        clearTexts(*this, {"Label11", "Label8", "Label5", "Text3", "Text6", "Text5", "Text4", "Text1", "Text2"});
    }
    // Back to the thread menu, also when the screen was opened from the main menu.
    void command3Click() {
        hideScreen("CHECKTHREADS");
        showScreen("THREAD");
    }

    void showMeasurement(const ThreeWireMeasurement& measured) {
        if (!measured.messages.empty()) return messages(measured.messages);
        writeTexts(*this, {{"Label8", measured.overWires},
                           {"Label5", measured.pitchDiameter},
                           {"Text3", measured.wire},
                           {"Text6", measured.smallestWire},
                           {"Text5", measured.largestWire},
                           {"Label11", measured.pitch}});
    }
};

}  // namespace

std::unique_ptr<Screen> makeCheckThreads(ScreenHost& host) { return makeScreen<CheckThreads>(host); }

}  // namespace kobrix
