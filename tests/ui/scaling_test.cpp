// One picture at every window size: a screen laid out at 640 x 480 and drawn
// larger or smaller keeps its lines, its places and its pixels.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "layout/design_grid.h"
#include "layout/message_box.h"
#include "shell/registry.h"
#include "shell/shell.h"
#include "support.h"

namespace kobrix {
namespace {

using test::NoHost;

// Window sizes a user meets, and the scales they give (the design is 640 x 480).
constexpr double kScales[] = {800 / 640.0, 1024 / 640.0, 2.0, 1080 / 480.0, 1440 / 480.0, 2160 / 480.0, 0.75};

std::string where(const Screen& screen, const Control& control, double scale) {
    return std::string(screen.name()) + "." + std::string(control.row->name) + " at scale " + std::to_string(scale);
}

// Every label of every screen shows the same words on the same lines at
// every scale, none of them wider than its label, and every control lies
// where the design puts it, times the scale.
TEST(Scaling, EveryScreenKeepsItsLinesAndPlacesAtEveryScale) {
    NoHost host;
    for (const ScreenEntry& entry : screenRegistry()) {
        const auto screen = entry.create(host);
        screen->place({1.0, 0});
        struct Seen {
            QString text;
            QRect geometry;
        };
        std::vector<Seen> design;
        for (const Control& control : screen->controls()) {
            const auto* label = qobject_cast<const QLabel*>(control.widget);
            design.push_back({label != nullptr ? label->text() : QString(), control.widget->geometry()});
        }
        for (const double scale : kScales) {
            screen->place({scale, 0});
            for (std::size_t i = 0; i < screen->controls().size(); ++i) {
                const Control& control = screen->controls()[i];
                const QRect at = control.widget->geometry();
                const QRect was = design[i].geometry;
                const std::string name = where(*screen, control, scale);
                // Each edge rounds on its own, and a line's box keeps a pixel of room around the pen.
                const double slack = control.row->kind == ControlKind::Line ? 2 + 2 * scale : 1.5;
                // A caption that takes a pixel more keeps its centre or right edge.
                const double widened = std::max(0.0, at.width() - was.width() * scale);
                EXPECT_NEAR(at.x(), was.x() * scale, slack + widened) << name;
                EXPECT_NEAR(at.y(), was.y() * scale, slack) << name;
                EXPECT_NEAR(at.height(), was.height() * scale, slack) << name;
                const auto* label = qobject_cast<const QLabel*>(control.widget);
                if (label == nullptr) {
                    EXPECT_NEAR(at.width(), was.width() * scale, slack) << name;
                    continue;
                }
                EXPECT_EQ(label->text(), design[i].text) << name;
                EXPECT_FALSE(label->wordWrap()) << name;
                if (!control.look.transparent) continue;
                // A caption may take a pixel more than its scaled width, never lose a letter.
                const QFontMetricsF metrics(label->font());
                for (const QString& line : label->text().split(QLatin1Char('\n'))) {
                    EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width())
                        << name << " " << line.toStdString();
                }
                EXPECT_GE(at.width(), std::floor(was.width() * scale)) << name;
                EXPECT_LE(at.width(), was.width() * scale + 2 + 0.02 * at.width()) << name;
            }
        }
    }
}

// A caption and a result decided at the design size, whatever the window's
// size when they were set.
TEST(Scaling, TextSetAtAnyScaleBreaksAsAtTheDesignSize) {
    NoHost host;
    const auto index = findScreen("INDEX")->create(host);
    const auto broken = [&](double scale, const char* text) {
        index->place({scale, 0});
        index->setText("Label6", text);
        index->setText("Label2", "0.666666666666667");
        const auto* label = static_cast<const QLabel*>(index->find("Label6")->widget);
        const auto* result = static_cast<const QLabel*>(index->find("Label2")->widget);
        index->place({1.0, 0});
        return std::make_pair(label->text(), result->geometry());
    };
    const char* caption = "NUMBER OF DIVISIONS TO BE CUT AT ONCE";
    const auto design = broken(1.0, caption);
    for (const double scale : kScales) EXPECT_EQ(broken(scale, caption), design) << scale;
    EXPECT_EQ(index->text("Label6"), caption);
}

// Drawn at 640 x 480, then at 1280 x 960, then at 640 x 480 again: the same pixels as the first time.
TEST(Scaling, AWindowReturnedToASizeShowsTheSamePicture) {
    Shell shell({.onEnd = [] {}, .openPrinter = nullptr});
    shell.start();
    shell.window().show();
    const auto grabAt = [&](int width, int height) {
        shell.window().resize(width, height);
        QCoreApplication::processEvents();
        shell.fitToWindow();
        return shell.window().grab().toImage();
    };
    for (const ScreenEntry& entry : screenRegistry()) {
        shell.show(entry.name);
        const QImage first = grabAt(640, 480);
        grabAt(1280, 960);
        grabAt(1024, 768);
        EXPECT_TRUE(grabAt(640, 480) == first) << entry.name;
    }
}

// A result wider than its field shows whole, in type just small enough, at
// every size; a text that fits again has the field's own type back.
TEST(Scaling, AFieldShowsAllOfAResultWiderThanItself) {
    NoHost host;
    const auto converter = findScreen("CONVERTER")->create(host);
    // Wider than the field, not so much that its type would fall below 60 %
    // of its own (a value wider still scrolls: ResultRoom).
    const QString wide = QStringLiteral("785397484.2921");
    for (const double scale : {1.0, 461 / 480.0, 1061 / 480.0, 2141 / 480.0}) {
        converter->place({scale, 0});
        auto* area = static_cast<QLineEdit*>(converter->find("Text2")->widget);
        const QFont own = area->font();
        converter->setText("Text2", wide.toStdString());
        // Inside the frame (2 pixels), Qt's margin (2) and the layout's (2), each side, and the caret.
        const double room = area->width() - 13 * scale;
        const double shown = QFontMetricsF(area->font()).horizontalAdvance(wide);
        EXPECT_LE(shown, room + 1) << scale;
        // Just enough: not a great deal smaller than the room.
        EXPECT_GE(shown, 0.9 * room) << scale;
        converter->setText("Text2", "3.14159");
        EXPECT_EQ(area->font(), own) << scale;
    }
}

// A message box is placed by the window manager, off the screen's grid: its
// OK button's focus mark is magnified from the button's own edges, its dots
// along the bottom as along the top.
TEST(Scaling, AMessageBoxsFocusMarkIsAlikeOnEverySide) {
    struct Window : QWidget, GridOwner {
        const DesignGrid& designGrid() const override { return grid; }
        DesignGrid grid{Fit{1061 / 480.0}};
    } window;
    std::vector<int> top, bottom;
    test::messagesDuring([&] { showMessage(&window, "YOU MUST ENTER A VALUE IN THE BOX'S"); },
                         [&](const QMessageBox& shown) {
                             auto* ok = shown.buttons().front();
                             QApplication::setActiveWindow(const_cast<QMessageBox*>(&shown));
                             ok->setFocus();
                             QApplication::processEvents();
                             const QImage button = ok->grab().toImage();
                             // The lengths of the runs of dark and light pixels along a row.
                             const auto runs = [&](int y) {
                                 std::vector<int> lengths;
                                 bool dark = false;
                                 for (int x = 0; x < button.width(); ++x) {
                                     const bool now = qGray(button.pixel(x, y)) < 64;
                                     if (lengths.empty() || now != dark) lengths.push_back(0);
                                     ++lengths.back();
                                     dark = now;
                                 }
                                 return lengths;
                             };
                             // The mark's rows: the first and last rows that are mostly dots.
                             std::vector<int> rows;
                             for (int y = 0; y < button.height(); ++y) {
                                 int dark = 0;
                                 for (int x = 0; x < button.width(); ++x) dark += qGray(button.pixel(x, y)) < 64;
                                 if (dark > button.width() / 4) rows.push_back(y);
                             }
                             ASSERT_FALSE(rows.empty());
                             top = runs(rows.front());
                             bottom = runs(rows.back());
                         });
    EXPECT_GT(top.size(), 10u);
    EXPECT_EQ(top, bottom);
}

// A combo's list drops down in a frame as wide as the design's magnified.
TEST(Scaling, AComboDropsItsListDownInAFrameOfTheScreensScale) {
    NoHost host;
    const auto resist = findScreen("RESIST")->create(host);
    for (const auto& [height, width] : {std::pair{480, 1}, std::pair{1061, 2}, std::pair{2141, 4}}) {
        resist->resize(height * 4 / 3, height);
        resist->place(DesignGrid::forWindow(height * 4 / 3, height).fit());
        resist->show();
        auto* combo = static_cast<QComboBox*>(resist->find("COMBO1")->widget);
        combo->showPopup();
        EXPECT_EQ(static_cast<QFrame*>(combo->view()->parentWidget())->lineWidth(), width) << height;
        combo->hidePopup();
    }
}

// A field's caret is the design's one pixel magnified, as every line is:
// two pixels at 2.2 times the size, four at 4.5.
TEST(Scaling, AFieldsCaretIsAsWideAsTheDesignsMagnified) {
    NoHost host;
    const auto temp = findScreen("TEMP")->create(host);
    for (const auto& [height, width] : {std::pair{480, 1}, std::pair{1061, 2}, std::pair{2141, 4}}) {
        const Fit fit = DesignGrid::forWindow(height * 4 / 3, height).fit();
        temp->resize(height * 4 / 3, height);
        temp->place(fit);
        temp->show();
        QApplication::setActiveWindow(temp.get());
        auto* field = static_cast<QLineEdit*>(temp->find("Text1")->widget);
        field->setFocus();
        // Blanks put the caret well inside the field, clear of its frames:
        // it is all that is dark on the field's middle row there.
        field->setText(QStringLiteral("        "));
        QApplication::processEvents();
        const QImage shown = field->grab().toImage();
        const int y = shown.height() / 2;
        int dark = 0;
        for (int x = shown.width() / 8; x < shown.width() * 7 / 8; ++x) dark += qGray(shown.pixel(x, y)) < 64;
        EXPECT_EQ(dark, width) << height;
    }
}

// A result label that grows to the right edge of the window grows on to the
// left: CEMENT's cubic yards start at 504 of the 640 pixels.
TEST(Scaling, AGrowingResultStaysInsideTheWindow) {
    NoHost host;
    const auto cement = findScreen("CEMENT")->create(host);
    const Control& yards = *cement->find("Label1");
    cement->setText("Label1", "3703662963");
    const double left = yards.design.left();
    EXPECT_DOUBLE_EQ(left, 504);  // 7560 twips: it fits where it stands
    cement->setText("Label1", "370366296296296296");
    EXPECT_LE(yards.design.right(), kDesignWidth);
    EXPECT_LT(yards.design.left(), left);
    for (const double scale : {1.0, 1061 / 480.0}) {
        cement->place({scale, 0});
        EXPECT_LE(yards.widget->geometry().right() + 1, std::lround(kDesignWidth * scale)) << scale;
    }
}

// A message box at twice the size is the same box with every length doubled.
TEST(Scaling, MessageBoxesGrowWithTheirWindow) {
    // A window that lays out its design at `scale`, as the program's does.
    struct Window : QWidget, GridOwner {
        explicit Window(double scale) : grid(Fit{scale}) {}
        const DesignGrid& designGrid() const override { return grid; }
        DesignGrid grid;
    };
    const auto boxAt = [](double scale) {
        Window window(scale);
        QSize size;
        QRect text;
        QRect button;
        const auto seen = test::messagesDuring([&] { showMessage(&window, "YOU MUST ENTER A VALUE IN THE BOX'S"); },
                                               [&](const QMessageBox& box) {
                                                   size = box.size();
                                                   for (auto* label : box.findChildren<QLabel*>()) {
                                                       if (label->isVisible()) text = label->geometry();
                                                   }
                                                   const QAbstractButton* ok = box.buttons().front();
                                                   button = QRect(ok->mapTo(&box, QPoint(0, 0)), ok->size());
                                               });
        EXPECT_EQ(seen.size(), 1U);
        return std::make_tuple(size, text, button);
    };
    const auto [size1, text1, button1] = boxAt(1.0);
    const auto [size2, text2, button2] = boxAt(2.0);
    EXPECT_NEAR(size2.width(), 2 * size1.width(), 4);
    EXPECT_NEAR(size2.height(), 2 * size1.height(), 4);
    EXPECT_EQ(button2.size(), 2 * button1.size());
    // No icon: the text stands in the middle, over the button.
    for (const auto& [size, text, button] : {std::tie(size1, text1, button1), std::tie(size2, text2, button2)}) {
        EXPECT_NEAR(text.center().x(), size.width() / 2.0, 1.5);
        EXPECT_NEAR(button.center().x(), size.width() / 2.0, 1.5);
    }
}

// An option frame's etched edge shows both its lines on every side at every
// size: across a row near its foot, the lines at its right end are those at
// its left, in the same order.
TEST(Scaling, AFramesEtchedLinesShowOnBothSidesAtEverySize) {
    Shell shell({.onEnd = [] {}, .openPrinter = nullptr});
    shell.start();
    shell.window().show();
    struct Case {
        const char* screen;
        const char* frame;
    };
    const Case cases[] = {
        {"MMTOINCH", "Frame1"}, {"MMTOINCH", "Frame2"}, {"INCHTOMM", "Frame1"}, {"INCHTOMM", "Frame2"}};
    for (const Case& c : cases) {
        shell.show(c.screen);
        // The client areas of maximised windows.
        for (const auto& [width, height] : {std::pair{640, 461}, std::pair{800, 581}, std::pair{1024, 749},
                                            std::pair{1280, 941}, std::pair{1920, 1061}, std::pair{3840, 2141}}) {
            shell.window().resize(width, height);
            QCoreApplication::processEvents();
            shell.fitToWindow();
            const double scale = DesignGrid::forWindow(width, height).fit().scale;
            const QImage picture = shell.screen(c.screen)->find(c.frame)->widget->grab().toImage();
            const int y = picture.height() - 1 - static_cast<int>(std::lround(8 * scale));
            std::vector<QRgb> colours;  // one for each run of a colour along the row
            for (int x = 0; x < picture.width(); ++x) {
                if (colours.empty() || colours.back() != picture.pixel(x, y)) colours.push_back(picture.pixel(x, y));
            }
            if (colours.size() < 4) {
                ADD_FAILURE() << c.screen << "." << c.frame << " at " << width << "x" << height << ": no edges";
                continue;
            }
            const std::vector<QRgb> left(colours.begin(), colours.begin() + 2);
            const std::vector<QRgb> right(colours.end() - 2, colours.end());
            EXPECT_EQ(left, right) << c.screen << "." << c.frame << " at " << width << "x" << height;
        }
    }
}

// Under a device pixel ratio (run so by ctest, at QT_SCALE_FACTOR=2), a
// widget's edges lie on whole logical pixels: its bevel is measured from its
// own edges, its outer line as many device pixels wide at the bottom and the
// right as at the top and the left.
TEST(Scaling, UnderAPixelRatioABevelIsAsWideOnEverySide) {
    NoHost host;
    const auto thread = findScreen("THREAD")->create(host);
    if (thread->devicePixelRatioF() == 1.0) GTEST_SKIP() << "for a device pixel ratio above 1";
    // How far the colour at one end of the picture's middle row or column runs in.
    const auto outerLine = [](const QImage& picture, bool down, bool fromStart) {
        const int length = down ? picture.height() : picture.width();
        const auto at = [&](int i) {
            const int along = fromStart ? i : length - 1 - i;
            return down ? picture.pixel(picture.width() / 2, along) : picture.pixel(along, picture.height() / 2);
        };
        int run = 1;
        while (run < length && at(run) == at(0)) ++run;
        return run;
    };
    for (const double scale : {461 / 480.0, 749 / 480.0, 1061 / 480.0, 2141 / 480.0}) {
        thread->place({scale, 0});
        for (const char* name : {"Command1", "Command5", "Command10"}) {
            const QImage picture = thread->find(name)->widget->grab().toImage();
            EXPECT_EQ(outerLine(picture, true, true), outerLine(picture, true, false)) << name << " at " << scale;
            EXPECT_EQ(outerLine(picture, false, true), outerLine(picture, false, false)) << name << " at " << scale;
        }
    }
}

}  // namespace
}  // namespace kobrix
