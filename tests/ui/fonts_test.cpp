// The typeface the program carries is the one its text is drawn with, on any
// machine: no installed font answers to its family name.

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/fonts.h"
#include "shell/registry.h"
#include "support.h"

namespace kobrix {
namespace {

// QFontInfo reports the font Qt really matched, not the one asked for, so a substitute for a
// missing face shows up in the family or style name.
TEST(Typeface, EachOfTheFourFacesIsTheEmbeddedOne) {
    const QString family = QString::fromLatin1(kFamily);
    struct Case {
        bool bold, italic;
        const char* style;
    };
    for (const Case c : {Case{false, false, "Regular"}, Case{true, false, "Bold"}, Case{false, true, "Italic"},
                         Case{true, true, "Bold Italic"}}) {
        // Qt can thicken or slant a regular face when the real one is missing, so bold and italic
        // alone could pass; the style has to be listed by name as well.
        EXPECT_TRUE(QFontDatabase::styles(family).contains(QLatin1String(c.style))) << c.style;
        QFont font(family);
        font.setPixelSize(20);
        font.setBold(c.bold);
        font.setItalic(c.italic);
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), family) << c.style;
        EXPECT_EQ(info.bold(), c.bold) << c.style;
        EXPECT_EQ(info.italic(), c.italic) << c.style;
        EXPECT_EQ(info.styleName(), QLatin1String(c.style));
    }
}

TEST(Typeface, EveryControlOfEveryScreenDrawsWithIt) {
    test::NoHost host;
    for (const ScreenEntry& entry : screenRegistry()) {
        const auto screen = entry.create(host);
        for (const Control& control : screen->controls()) {
            const ControlKind kind = control.row->kind;
            if (kind == ControlKind::Line || kind == ControlKind::Shape || kind == ControlKind::Image ||
                kind == ControlKind::Picture) {
                continue;
            }
            const std::string where = std::string(entry.name) + "." + std::string(control.row->name);
            // The widget's font is resolved first, then held to the bold and italic recorded in
            // the control's own face.
            const QFontInfo info(control.widget->font());
            EXPECT_EQ(info.family().toStdString(), kFamily) << where;
            EXPECT_EQ(info.bold(), control.face.bold) << where;
            EXPECT_EQ(info.italic(), control.face.italic) << where;
        }
    }
}

// Lines set as the design size sets them: there exactly as Qt draws them,
// and at any other scale on the same baselines, magnified.
TEST(Typeface, LinesKeepTheDesignSizesPlacesAtEveryScale) {
    // Capitals without descenders or dots: each line is one unbroken run of inked rows with blank
    // rows around it, which lineTops relies on to count lines.
    const QString text = QStringLiteral("ENTER THE NUMBERS\nIN THE BOXES\nAND PRESS");
    struct Case {
        TypeFace face;
        int flags;
    };
    // Between them the cases cover left, centred and right text, top and middle placing, and point
    // sizes that are not whole.
    const Case cases[] = {
        {{12, true, false}, Qt::AlignLeft | Qt::AlignTop},
        {{8.25, false, false}, Qt::AlignHCenter | Qt::AlignVCenter},
        {{9.75, true, false}, Qt::AlignRight | Qt::AlignTop},
    };
    // The rows of ink in `picture`, top to bottom, as the first row of each run.
    const auto lineTops = [](const QImage& picture) {
        std::vector<int> tops;
        // Starting without ink lets a line that touches row 0 count too. Ink on rows 10 to 18 and
        // 24 to 32 gives 10 and 24.
        bool inked = false;
        for (int y = 0; y < picture.height(); ++y) {
            bool any = false;
            // Pixels paler than mid-grey, such as the soft edges of letters, are not ink; one dark
            // pixel settles the row.
            for (int x = 0; x < picture.width() && !any; ++x) any = qGray(picture.pixel(x, y)) < 128;
            if (any && !inked) tops.push_back(y);
            inked = any;
        }
        return tops;
    };
    // The picture grows with the scale, 300 by 90 becoming 600 by 180 at 2, while the design font
    // stays at scale 1 to give the places to be magnified.
    const auto draw = [&](const Case& c, double scale, bool ours) {
        QImage picture(QSize(300, 90) * scale, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setFont(scaledFont(c.face, scale));
        const QFont design = scaledFont(c.face, 1.0);
        if (ours) {
            drawLinesAsDesigned(painter, picture.rect(), c.flags, text, design, scale);
        } else {
            drawAsDesigned(painter, picture.rect(), c.flags, text, design, scale);
        }
        return picture;
    };
    for (const Case& c : cases) {
        const QImage design = draw(c, 1.0, false);
        // At the design size the two drawing functions have to agree pixel for pixel.
        EXPECT_EQ(draw(c, 1.0, true), design) << c.face.points;
        const std::vector<int> atDesign = lineTops(design);
        // Three tops are needed before the indexing below; a failure here ends the whole test.
        ASSERT_EQ(atDesign.size(), 3u) << c.face.points;
        for (const double scale : {2.0, 3.0}) {
            const std::vector<int> tops = lineTops(draw(c, scale, false));
            ASSERT_EQ(tops.size(), 3u) << c.face.points << " at " << scale;
            // The pitch is the design's, magnified; the first line within a
            // pixel of the design's place.
            EXPECT_EQ(tops[1] - tops[0], (atDesign[1] - atDesign[0]) * scale) << c.face.points << " at " << scale;
            EXPECT_EQ(tops[2] - tops[1], (atDesign[2] - atDesign[1]) * scale) << c.face.points << " at " << scale;
            // With tops at 10, 24 and 38, scale 3 needs pitches of exactly 42, but the first top
            // may lie anywhere from 27 to 33.
            EXPECT_NEAR(tops[0], atDesign[0] * scale, scale) << c.face.points << " at " << scale;
        }
    }
}

}  // namespace
}  // namespace kobrix
