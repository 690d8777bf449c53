// CONVERTER's widgets made by plain Qt calls, one block per control, as a
// hand-written window would make them: the yardstick for the loader, which
// builds the same widgets from the screen's table. They are named and
// described for screen readers as the loader names them.

#include "converter_direct.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "layout/fonts.h"

namespace kobrix::bench {

namespace {

// Builds one screen as a plain widget tree with fixed geometry: no layouts and no signal
// connections, only controls parented to a single background widget. Each control's block takes
// positions in twips and font sizes in points, and the three helpers turn these into pixels, fonts
// and palette colours for the given scale. Positions are divided by 15, the twips in a pixel at 96
// dpi, and rounded to the nearest pixel: 1215 twips at scale 1.6 is 129.6, so 130. The finished
// tree is handed to the caller, who shows it and controls how long it lives.
int px(int twips, double scale) { return static_cast<int>(std::lround(twips * scale / 15.0)); }

// Makes a fresh font for one control. The size is set in pixels, not points, so the screen's own
// dpi cannot change it and text grows with the same scale as the geometry.
QFont font(double points, bool bold, double scale) {
    QFont f(QString::fromLatin1(kobrix::kFamily));
    // Points become pixels at 96 dpi before scaling: 8.25 points is 11 pixels, and at scale 1.6
    // that is 17.6, rounded to 18. The lower bound of 1 is there because Qt does not accept a
    // pixel size of zero, which a very small scale would round to.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * scale))));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Changes one colour role and leaves the others as they were, so calls can be stacked on a widget:
// setting Base and then Text keeps both. The role is set for the active, inactive and disabled
// states alike.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    // A copy, because palette() gives a const reference; the change takes effect only when
    // setPalette hands the copy back.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

// The result has two owners in a sense: the unique_ptr and the Qt parent `window`. Destroying the
// screen first detaches it from the window, but a window destroyed first deletes its children and
// leaves the pointer dangling, so the pointer must be reset before the window goes. `window` must
// not be null, since its size is read here. `offsetX` is already in pixels and is added after
// scaling.
std::unique_ptr<QWidget> buildConverterDirect(QWidget* window, double scale, int offsetX) {
    auto screen = std::make_unique<QWidget>(window);
    // A plain child widget does not paint a background of its own; without this the Window colour
    // set next would not show.
    screen->setAutoFillBackground(true);
    // Done before any child exists, and children take over this palette as they are created.
    // Captions draw no background, so this dark colour shows behind them; the white boxes further
    // down must override it.
    setColour(screen.get(), QPalette::Window, QColor(0x00, 0x40, 0x40));
    // The size is read once, at the time of the call. The background covers the whole window
    // including the side margin, while only the controls are shifted by `offsetX`.
    screen->setGeometry(0, 0, window->width(), window->height());
    // The same object as `screen`, as the raw pointer the constructors want. Each control made
    // with it is deleted along with the screen, which is why the blocks never delete or keep `w`.
    QWidget* parent = screen.get();
    {
        // The order of the blocks matters: Qt's default Tab order follows creation, and a later
        // sibling is stacked above an earlier one where they overlap. Moving a block changes both.
        auto* w = new QPushButton(QStringLiteral("BACK"), parent);
        w->setObjectName(QStringLiteral("Command7"));
        // In a dialog, an auto-default button can be pressed by Enter from another control, and a
        // style may give it extra room. Turning it off keeps the button the same whatever kind of
        // window holds it.
        w->setAutoDefault(false);
        w->setFont(font(8.25, true, scale));
        // At scale 1.6 this is x = offsetX + 13, y = 13, 130 wide and 53 high. Each value is
        // rounded by itself, so the right edge falls at 143, though 1335 twips converted in one go
        // would give 142.
        w->setGeometry(offsetX + px(120, scale), px(120, scale), px(1215, scale), px(495, scale));
    }
    {
        auto* w = new QPushButton(QStringLiteral("RESET"), parent);
        w->setObjectName(QStringLiteral("Command6"));
        // Three buttons carry the text RESET. The description tells a screen reader which section
        // this one belongs to; the other two say box and drum.
        w->setAccessibleDescription(QStringLiteral("circle"));
        w->setAutoDefault(false);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(8160, scale), px(240, scale), px(1215, scale), px(495, scale));
    }
    {
        auto* w = new QPushButton(QStringLiteral("RESET"), parent);
        w->setObjectName(QStringLiteral("Command5"));
        w->setAccessibleDescription(QStringLiteral("box"));
        w->setAutoDefault(false);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(8040, scale), px(2880, scale), px(1215, scale), px(495, scale));
    }
    {
        auto* w = new QPushButton(QStringLiteral("RESET"), parent);
        w->setObjectName(QStringLiteral("Command4"));
        w->setAccessibleDescription(QStringLiteral("drum"));
        w->setAutoDefault(false);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(8040, scale), px(5160, scale), px(1215, scale), px(495, scale));
    }
    {
        auto* w = new QLineEdit(parent);
        w->setObjectName(QStringLiteral("Text8"));
        // A line edit has no caption of its own, so the text of the label beside it, Label17, is
        // repeated as the accessible name. If one changes, the other must follow.
        w->setAccessibleName(QStringLiteral("DIAMETER IN INCHES"));
        // Text1 in the circle section has the same accessible name; the description is what tells
        // the two diameters apart.
        w->setAccessibleDescription(QStringLiteral("drum"));
        // QLineEdit stops at 32767 characters unless told otherwise; this raises the limit, and
        // longer text is cut.
        w->setMaxLength(65535);
        // A line edit fills its inside with Base and writes in Text, unlike a label, which uses
        // Window and WindowText. Setting both keeps the field black on white under a dark system
        // theme too.
        setColour(w, QPalette::Base, Qt::white);
        setColour(w, QPalette::Text, Qt::black);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(1320, scale), px(6240, scale), px(1215, scale), px(495, scale));
    }
    {
        auto* w = new QLineEdit(parent);
        w->setObjectName(QStringLiteral("Text7"));
        w->setAccessibleName(QStringLiteral("HEIGHT IN INCHES"));
        w->setAccessibleDescription(QStringLiteral("drum"));
        w->setMaxLength(65535);
        setColour(w, QPalette::Base, Qt::white);
        setColour(w, QPalette::Text, Qt::black);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(4200, scale), px(6240, scale), px(1215, scale), px(495, scale));
    }
    {
        // The box fields are made from right to left: depth at 6240, height at 3840, width at
        // 1680. Tab therefore visits them in that order too, the reverse of how they read.
        auto* w = new QLineEdit(parent);
        w->setObjectName(QStringLiteral("Text6"));
        // No description is needed here, as no other field asks for a depth.
        w->setAccessibleName(QStringLiteral("DEPTH IN INCHES"));
        w->setMaxLength(65535);
        setColour(w, QPalette::Base, Qt::white);
        setColour(w, QPalette::Text, Qt::black);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(6240, scale), px(3720, scale), px(1215, scale), px(495, scale));
    }
    {
        auto* w = new QLineEdit(parent);
        w->setObjectName(QStringLiteral("Text5"));
        w->setAccessibleName(QStringLiteral("HEIGHT IN INCHES"));
        // Sets this height apart from Text7, the drum's height, which has the same accessible
        // name.
        w->setAccessibleDescription(QStringLiteral("box"));
        w->setMaxLength(65535);
        setColour(w, QPalette::Base, Qt::white);
        setColour(w, QPalette::Text, Qt::black);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(3840, scale), px(3720, scale), px(1215, scale), px(495, scale));
    }
    {
        auto* w = new QLineEdit(parent);
        w->setObjectName(QStringLiteral("Text4"));
        w->setAccessibleName(QStringLiteral("WIDTH IN INCHES"));
        w->setMaxLength(65535);
        setColour(w, QPalette::Base, Qt::white);
        setColour(w, QPalette::Text, Qt::black);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(1680, scale), px(3720, scale), px(1215, scale), px(495, scale));
    }
    {
        auto* w = new QLineEdit(parent);
        w->setObjectName(QStringLiteral("Text3"));
        w->setAccessibleName(QStringLiteral("CIRCUMFERENCE IN INCHES"));
        w->setMaxLength(65535);
        setColour(w, QPalette::Base, Qt::white);
        setColour(w, QPalette::Text, Qt::black);
        // The circle's fields use 9.75 points, 13 pixels at scale 1 and 21 at 1.6, where the box
        // and drum fields use 8.25. The field size itself is the same 1215 by 495 twips.
        w->setFont(font(9.75, true, scale));
        w->setGeometry(offsetX + px(7440, scale), px(1680, scale), px(1215, scale), px(495, scale));
    }
    {
        auto* w = new QPushButton(QStringLiteral("CAPACITY"), parent);
        w->setObjectName(QStringLiteral("Command3"));
        w->setAutoDefault(false);
        w->setFont(font(8.25, true, scale));
        // Zero twips stays zero at any scale, so this button starts exactly at `offsetX`, further
        // left than the other controls.
        w->setGeometry(offsetX + px(0, scale), px(5160, scale), px(1215, scale), px(495, scale));
    }
    {
        auto* w = new QPushButton(QStringLiteral("CUBE"), parent);
        w->setObjectName(QStringLiteral("Command2"));
        w->setAutoDefault(false);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(120, scale), px(3720, scale), px(1215, scale), px(495, scale));
    }
    {
        auto* w = new QPushButton(QStringLiteral("CALCULATE"), parent);
        w->setObjectName(QStringLiteral("Command1"));
        w->setAutoDefault(false);
        w->setFont(font(8.25, true, scale));
        // Shares its top, 1680 twips, with the three circle fields. Equal twips always round to
        // equal pixels, 179 at scale 1.6, so the row stays level.
        w->setGeometry(offsetX + px(120, scale), px(1680, scale), px(1215, scale), px(495, scale));
    }
    {
        auto* w = new QLineEdit(parent);
        w->setObjectName(QStringLiteral("Text2"));
        w->setAccessibleName(QStringLiteral("AREA IN SQUARE INCHES"));
        w->setMaxLength(65535);
        setColour(w, QPalette::Base, Qt::white);
        setColour(w, QPalette::Text, Qt::black);
        w->setFont(font(9.75, true, scale));
        w->setGeometry(offsetX + px(4560, scale), px(1680, scale), px(1215, scale), px(495, scale));
    }
    {
        auto* w = new QLineEdit(parent);
        w->setObjectName(QStringLiteral("Text1"));
        w->setAccessibleName(QStringLiteral("DIAMETER IN INCHES"));
        w->setAccessibleDescription(QStringLiteral("circle"));
        w->setMaxLength(65535);
        setColour(w, QPalette::Base, Qt::white);
        setColour(w, QPalette::Text, Qt::black);
        w->setFont(font(9.75, true, scale));
        w->setGeometry(offsetX + px(1920, scale), px(1680, scale), px(1215, scale), px(495, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral("CAPACITY IN GALLONS"), parent);
        w->setObjectName(QStringLiteral("Label22"));
        w->setAccessibleDescription(QStringLiteral("drum"));
        // Left to itself a QLabel guesses whether its text is rich text. Plain text makes it show
        // the characters exactly as given.
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        // The caption is wider than its 1215 twips, so it has to break onto a second line to be
        // seen whole.
        w->setWordWrap(true);
        // A label centres its text vertically by default; AlignTop makes the first line start at
        // the top of the box however many lines follow.
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColour(w, QPalette::WindowText, QColor(QStringLiteral("#FF0000")));
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(6000, scale), px(6480, scale), px(1215, scale), px(495, scale));
    }
    {
        // A result box, empty when built. With no text to read out, it gets its caption's wording
        // as the accessible name below.
        auto* w = new QLabel(QStringLiteral(""), parent);
        w->setObjectName(QStringLiteral("Label21"));
        w->setAccessibleName(QStringLiteral("CAPACITY IN GALLONS"));
        w->setAccessibleDescription(QStringLiteral("drum"));
        w->setTextFormat(Qt::PlainText);
        // Matters more here than on the captions: a label with a frame and no indent set would
        // push its text in by about half the width of an x.
        w->setIndent(0);
        w->setMargin(0);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w->setFrameStyle(QFrame::Box | QFrame::Plain);
        // Lets the user select and copy the result with the mouse. The label takes focus on a
        // click but stays out of the Tab order.
        w->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // This role colours both the text and the frame, because a plain Box frame is drawn in
        // WindowText.
        setColour(w, QPalette::WindowText, Qt::black);
        // Needs the auto-fill on the next line to have any effect; with only one of the two, the
        // box would show the screen's dark colour.
        setColour(w, QPalette::Window, Qt::white);
        w->setAutoFillBackground(true);
        w->setFont(font(9.75, true, scale));
        // At scale 1.6 the empty box is 14 pixels wide and 32 high. No layout manages it, so new
        // text alone does not change its size.
        w->setGeometry(offsetX + px(7560, scale), px(6480, scale), px(135, scale), px(300, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral(""), parent);
        w->setObjectName(QStringLiteral("Label20"));
        // No description, since this wording is used by one result only; the box's result says
        // VOLUME instead of CAPACITY.
        w->setAccessibleName(QStringLiteral("CAPACITY IN CUBIC INCHES"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w->setFrameStyle(QFrame::Box | QFrame::Plain);
        w->setTextInteractionFlags(Qt::TextSelectableByMouse);
        setColour(w, QPalette::WindowText, Qt::black);
        setColour(w, QPalette::Window, Qt::white);
        w->setAutoFillBackground(true);
        w->setFont(font(9.75, true, scale));
        w->setGeometry(offsetX + px(7560, scale), px(5880, scale), px(135, scale), px(300, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral("VOLUME OF A DRUM"), parent);
        w->setObjectName(QStringLiteral("Label19"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setWordWrap(true);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColour(w, QPalette::WindowText, QColor(QStringLiteral("#FF0000")));
        // The three section headings use 13.5 points: 18 pixels at scale 1, 29 at scale 1.6.
        w->setFont(font(13.5, true, scale));
        w->setGeometry(offsetX + px(2520, scale), px(5160, scale), px(3255, scale), px(495, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral("ENTER SIZE BELOW AND PRESS CAPACITY BUTTON"), parent);
        w->setObjectName(QStringLiteral("Label18"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setWordWrap(true);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // White is used for the three instruction lines, one per section.
        setColour(w, QPalette::WindowText, QColor(QStringLiteral("#FFFFFF")));
        w->setFont(font(9.75, true, scale));
        w->setGeometry(offsetX + px(1440, scale), px(5640, scale), px(4215, scale), px(495, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral("DIAMETER IN INCHES"), parent);
        w->setObjectName(QStringLiteral("Label17"));
        w->setAccessibleDescription(QStringLiteral("drum"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setWordWrap(true);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColour(w, QPalette::WindowText, Qt::yellow);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(120, scale), px(6240, scale), px(975, scale), px(495, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral("HEIGHT IN INCHES"), parent);
        w->setObjectName(QStringLiteral("Label16"));
        w->setAccessibleDescription(QStringLiteral("drum"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setWordWrap(true);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColour(w, QPalette::WindowText, Qt::yellow);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(3000, scale), px(6240, scale), px(1095, scale), px(495, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral("CAPACITY IN CUBIC INCHES"), parent);
        w->setObjectName(QStringLiteral("Label15"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setWordWrap(true);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColour(w, QPalette::WindowText, QColor(QStringLiteral("#FF0000")));
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(6000, scale), px(5880, scale), px(1455, scale), px(495, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral("VOLUME OF A CUBE"), parent);
        w->setObjectName(QStringLiteral("Label14"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setWordWrap(true);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColour(w, QPalette::WindowText, QColor(QStringLiteral("#FF0000")));
        w->setFont(font(13.5, true, scale));
        w->setGeometry(offsetX + px(2520, scale), px(2400, scale), px(3255, scale), px(375, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral("PROPERTIES OF A CIRCLE"), parent);
        w->setObjectName(QStringLiteral("Label13"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setWordWrap(true);
        // Centred within its 4935-twip box, unlike the other two section headings, which start at
        // the left edge of theirs.
        w->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setColour(w, QPalette::WindowText, QColor(QStringLiteral("#FF0000")));
        w->setFont(font(13.5, true, scale));
        w->setGeometry(offsetX + px(1920, scale), px(360, scale), px(4935, scale), px(375, scale));
    }
    {
        auto* w = new QFrame(parent);
        w->setObjectName(QStringLiteral("Line2"));
        // Only the shape is set, so the frame keeps QFrame's default plain shadow. That makes it a
        // flat line in the WindowText colour, not a two-tone groove.
        w->setFrameShape(QFrame::HLine);
        // The thickness scales with the screen: 30 twips is 2 pixels at scale 1 and 3 at scale
        // 1.6, inside a frame 60 twips high, which is 4 and 6 pixels.
        w->setLineWidth(px(30, scale));
        setColour(w, QPalette::WindowText, QColor(QStringLiteral("#FF0000")));
        // Divides the box section above from the drum section, whose heading starts at 5160 twips.
        w->setGeometry(offsetX + px(240, scale), px(5010, scale), px(9120, scale), px(60, scale));
    }
    {
        auto* w = new QFrame(parent);
        w->setObjectName(QStringLiteral("Line1"));
        w->setFrameShape(QFrame::HLine);
        w->setLineWidth(px(30, scale));
        setColour(w, QPalette::WindowText, QColor(QStringLiteral("#FF0000")));
        // Divides the circle section from the box section. It is 120 twips longer than Line2, so
        // the two lines end at different points on the right.
        w->setGeometry(offsetX + px(240, scale), px(2250, scale), px(9240, scale), px(60, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral(""), parent);
        w->setObjectName(QStringLiteral("Label12"));
        w->setAccessibleName(QStringLiteral("CAPACITY IN GALLONS"));
        // Label21, the drum's result, has the same accessible name; only the description separates
        // them.
        w->setAccessibleDescription(QStringLiteral("box"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w->setFrameStyle(QFrame::Box | QFrame::Plain);
        w->setTextInteractionFlags(Qt::TextSelectableByMouse);
        setColour(w, QPalette::WindowText, Qt::black);
        setColour(w, QPalette::Window, Qt::white);
        w->setAutoFillBackground(true);
        w->setFont(font(9.75, true, scale));
        // Slightly wider than the other two result boxes: 165 twips against 135, or 18 pixels
        // against 14 at scale 1.6.
        w->setGeometry(offsetX + px(6840, scale), px(4560, scale), px(165, scale), px(300, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral("CAPACITY IN GALLONS"), parent);
        w->setObjectName(QStringLiteral("Label11"));
        w->setAccessibleDescription(QStringLiteral("box"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setWordWrap(true);
        w->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setColour(w, QPalette::WindowText, Qt::yellow);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(4920, scale), px(4440, scale), px(1215, scale), px(375, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral(""), parent);
        w->setObjectName(QStringLiteral("Label10"));
        w->setAccessibleName(QStringLiteral("VOLUME IN CUBIC INCHES"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w->setFrameStyle(QFrame::Box | QFrame::Plain);
        w->setTextInteractionFlags(Qt::TextSelectableByMouse);
        setColour(w, QPalette::WindowText, Qt::black);
        setColour(w, QPalette::Window, Qt::white);
        w->setAutoFillBackground(true);
        w->setFont(font(9.75, true, scale));
        w->setGeometry(offsetX + px(2040, scale), px(4560, scale), px(135, scale), px(300, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral("VOLUME IN CUBIC INCHES"), parent);
        w->setObjectName(QStringLiteral("Label9"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setWordWrap(true);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColour(w, QPalette::WindowText, Qt::yellow);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(120, scale), px(4440, scale), px(1575, scale), px(495, scale));
    }
    {
        // The two spaces after CUBE are part of the caption. Plain text format keeps them, where
        // rich text would fold them into one.
        auto* w = new QLabel(QStringLiteral("ENTER SIZE OF CUBE  BELOW THEN PRESS CUBE BUTTON"), parent);
        w->setObjectName(QStringLiteral("Label8"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setWordWrap(true);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColour(w, QPalette::WindowText, QColor(QStringLiteral("#FFFFFF")));
        w->setFont(font(9.75, true, scale));
        w->setGeometry(offsetX + px(480, scale), px(2880, scale), px(6615, scale), px(255, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral("DEPTH IN INCHES"), parent);
        w->setObjectName(QStringLiteral("Label7"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setWordWrap(true);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColour(w, QPalette::WindowText, Qt::yellow);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(6240, scale), px(3240, scale), px(1455, scale), px(375, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral("HEIGHT IN INCHES"), parent);
        w->setObjectName(QStringLiteral("Label6"));
        // The caption carries the same description as its field, Text5, because the drum section
        // has a caption with this wording too.
        w->setAccessibleDescription(QStringLiteral("box"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setWordWrap(true);
        w->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setColour(w, QPalette::WindowText, Qt::yellow);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(3720, scale), px(3240, scale), px(1575, scale), px(375, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral("WIDTH IN INCHES"), parent);
        w->setObjectName(QStringLiteral("Label5"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setWordWrap(true);
        w->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setColour(w, QPalette::WindowText, Qt::yellow);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(1440, scale), px(3240, scale), px(1575, scale), px(375, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral("ENTER ONE KNOWN VALUE OF THE CIRCLE AND PRESS CALCULATE"), parent);
        w->setObjectName(QStringLiteral("Label4"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setWordWrap(true);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColour(w, QPalette::WindowText, QColor(QStringLiteral("#FFFFFF")));
        w->setFont(font(9.75, true, scale));
        // At scale 1.6 the box is 846 by 27 pixels, with a 21-pixel font: room for one line, so
        // the width has to hold the whole sentence.
        w->setGeometry(offsetX + px(480, scale), px(720, scale), px(7935, scale), px(255, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral("CIRCUMFERENCE IN INCHES"), parent);
        w->setObjectName(QStringLiteral("Label3"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setWordWrap(true);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColour(w, QPalette::WindowText, Qt::yellow);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(7440, scale), px(1200, scale), px(2055, scale), px(375, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral("DIAMETER IN INCHES"), parent);
        w->setObjectName(QStringLiteral("Label2"));
        w->setAccessibleDescription(QStringLiteral("circle"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setWordWrap(true);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColour(w, QPalette::WindowText, Qt::yellow);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(1920, scale), px(1200, scale), px(1455, scale), px(375, scale));
    }
    {
        auto* w = new QLabel(QStringLiteral("AREA IN SQUARE INCHES"), parent);
        w->setObjectName(QStringLiteral("Label1"));
        w->setTextFormat(Qt::PlainText);
        w->setIndent(0);
        w->setMargin(0);
        w->setWordWrap(true);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColour(w, QPalette::WindowText, Qt::yellow);
        w->setFont(font(8.25, true, scale));
        w->setGeometry(offsetX + px(4560, scale), px(1200, scale), px(1815, scale), px(375, scale));
    }
    // The screen and its children are still hidden. None of the children was hidden explicitly, so
    // a single show() on the screen brings them all up, and resetting the pointer removes them
    // all.
    return screen;
}

}  // namespace kobrix::bench
