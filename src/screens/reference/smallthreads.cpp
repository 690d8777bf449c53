// Small Threads: the numbered machine-screw sizes 0 to 12 with their outside
// diameters, fine and coarse threads per inch and tap drills.

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>

#include <array>
#include <cstdlib>

#include "screens/screens.h"

namespace kobrix {

namespace {

using enum ControlKind;

// The captions line up as the columns of the table: one row a line.
// clang-format off
constexpr ControlRow kRows[] = {
    {"Command1", Button, {7800, 6000, 1215, 495}, 16, "", "", "BACK"},
    {"Line4", Line, {1440, 120, 1440, 5760}, -1, "", "colour black, width 3"},
    {"Line2", Line, {4440, 120, 4440, 5760}, -1, "", "colour black, width 3"},
    {"Line1", Line, {7320, 120, 7320, 5760}, -1, "", "colour black, width 3"},
    {"Label16", Label, {7440, 720, 2175, 495}, 15, "12 b", "transparent", " FINE    COARSE"},
    {"Label15", Label, {4560, 720, 2655, 495}, 14, "12 b", "transparent", "FINE            COARSE"},
    {"Label14", Label, {120, 5400, 9495, 255}, 13, "12 b", "back #00FFFF",
     "    12                  .216                            28                       24       .182           .177"},
    {"Label13", Label, {120, 4920, 9495, 255}, 12, "12 b", "back #FFFF80",
     "    10                  .190                            32                       24       .161           .1495"},
    {"Label12", Label, {120, 4440, 9495, 255}, 11, "12 b", "back #00FFFF",
     "      8                  .164                            36                       32       .136           .136"},
    {"Label11", Label, {120, 3960, 9495, 255}, 10, "12 b", "back #FFFF80",
     "      6                  .138                            40                       32       .116          .1065"},
    {"Line3", Line, {120, 600, 9600, 600}, -1, "", "colour black, width 1"},
    {"Label10", Label, {120, 3480, 9495, 255}, 9, "12 b", "back #00FFFF",
     "      5                  .125                            44                       40       .1065        .1015"},
    {"Label9", Label, {120, 3000, 9495, 255}, 8, "12 b", "back #FFFF80",
     "      4                  .112                            48                       40       .0935        .089"},
    {"Label8", Label, {120, 2520, 9495, 255}, 7, "12 b", "back #00FFFF",
     "      3                  .099                            56                       48       .086          .0785     "},
    {"Label7", Label, {120, 2040, 9495, 255}, 6, "12 b", "back #FFFF80",
     "      2                  .086                            64                       56       .073          .070    "},
    {"Label6", Label, {120, 1560, 9495, 255}, 5, "12 b", "back #00FFFF",
     "      1                  .073                            72                       64       .0625        .0595"},
    {"Label5", Label, {120, 1080, 9495, 255}, 4, "12 b", "back #FFFF80",
     "      0                  .060                            80                                 .0469             "},
    {"Label4", Label, {240, 120, 1215, 495}, 3, "12 b", "transparent, c", "SIZE"},
    {"Label3", Label, {7440, 120, 2175, 495}, 2, "12 b", "transparent, c", "TAP DRILL SIZE"},
    {"Label2", Label, {4320, 120, 3135, 495}, 1, "12 b", "transparent, c", "THREADS PER INCH"},
    {"Label1", Label, {1680, 120, 2775, 495}, 0, "12 b", "transparent, c", "OUTSIDE DIAMETER"},
};
// clang-format on

constexpr ScreenLayout kLayout{"SMALLTHREADS", "SMALL THREADS", "#FFFF80", "", kRows};

constexpr std::array kTableRows = {"Label5",  "Label6",  "Label7",  "Label8",  "Label9",
                                   "Label10", "Label11", "Label12", "Label13", "Label14"};

// The row texts set their values apart with runs of blanks, which put each
// value under its heading only in the typeface the table was typed in. So a
// row label keeps its text but is drawn as cells: each value goes to the
// column its place in the text gives it, centred under that column's heading
// as this program's typeface sets the heading.
class RowCells : public QObject {
public:
    explicit RowCells(Screen& screen) : QObject(&screen), screen_(screen) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto* row = static_cast<QLabel*>(watched);
        const std::array<double, 6> anchors = columnCentres();
        QPainter painter(row);
        painter.setFont(row->font());
        painter.setPen(row->palette().color(QPalette::WindowText));
        static const QRegularExpression kValue(QStringLiteral("\\S+"));
        for (auto it = kValue.globalMatch(row->text()); it.hasNext();) {
            const QRegularExpressionMatch value = it.next();
            const double centre = anchors[columnAt(value.capturedStart())] - row->x();
            painter.drawText(QRectF(centre - 200, 0, 400, row->height()), Qt::AlignHCenter | Qt::AlignTop,
                             value.captured());
        }
        return true;
    }

private:
    // Character positions at which the rows with all six values start each
    // value; a value belongs to the column whose start is nearest. Size 0's
    // tap drill (position 92) is thus its fine one, as it has no coarse thread.
    static std::size_t columnAt(qsizetype position) {
        constexpr std::array<int, 6> kStarts{6, 25, 57, 82, 91, 105};
        std::size_t best = 0;
        for (std::size_t i = 1; i < kStarts.size(); ++i) {
            if (std::abs(kStarts[i] - position) < std::abs(kStarts[best] - position)) best = i;
        }
        return best;
    }

    // x of each column's centre on the screen, in pixels: the centred size and
    // diameter headings, and the words FINE and COARSE of the two sub-headings.
    std::array<double, 6> columnCentres() const {
        const auto centreOf = [this](const char* name) {
            const QWidget* heading = screen_.find(name)->widget;
            return heading->x() + heading->width() / 2.0;
        };
        const auto words = [this](const char* name) {
            const auto* heading = static_cast<const QLabel*>(screen_.find(name)->widget);
            const QFontMetricsF metrics(heading->font());
            const QString text = heading->text();
            std::array<double, 2> centres{};
            std::size_t n = 0;
            static const QRegularExpression kWord(QStringLiteral("\\S+"));
            for (auto it = kWord.globalMatch(text); it.hasNext() && n < centres.size(); ++n) {
                const QRegularExpressionMatch word = it.next();
                centres[n] = heading->x() + metrics.horizontalAdvance(text.left(word.capturedStart())) +
                             metrics.horizontalAdvance(word.captured()) / 2;
            }
            return centres;
        };
        const auto threads = words("Label15");
        const auto drills = words("Label16");
        return {centreOf("Label4"), centreOf("Label1"), threads[0], threads[1], drills[0], drills[1]};
    }

    Screen& screen_;
};

class SmallThreads : public Screen {
public:
    explicit SmallThreads(ScreenHost& host) : Screen(kLayout, host) {
        auto* cells = new RowCells(*this);
        for (const char* row : kTableRows) find(row)->widget->installEventFilter(cells);
        onClick("Command1", &SmallThreads::command1Click);
    }

private:
    void command1Click() {
        hideScreen("SMALLTHREADS");
        showScreen("THREAD");
    }
};

}  // namespace

std::unique_ptr<Screen> makeSmallThreads(ScreenHost& host) { return makeScreen<SmallThreads>(host); }

}  // namespace kobrix
