#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include "layout/look.h"

class QPainter;

namespace kobrix {

// Registers the typeface the program carries (once; later calls do nothing).
void loadEmbeddedFonts();

// Starts reading fontconfig's configuration on a thread that touches nothing
// of Qt, so that the work overlaps the connection to the display; safe before
// QApplication exists. loadEmbeddedFonts waits for it.
void readFontconfigAhead();

// Liberation Sans, renamed as the build embeds it (KOBRIX_FONT_FAMILY there),
// so that an installed Liberation Sans of another version cannot take its
// place and wrap text otherwise.
inline constexpr const char* kFamily = "Kobrix Sans";

// The type of a control at a layout scale, asked at the unrounded size the
// scaling rule gives (8.25 points are 11 pixels at scale 1); Qt draws it at
// the nearest whole pixel size.
QFont scaledFont(const TypeFace& face, double scale);

// `text` broken at blanks, with line feeds, where Qt's own word wrap breaks it
// in `width` pixels of this type; a word wider than that keeps a line of its own.
// `widest`, when given, is set to the width of the widest line as laid out in
// the paragraph (a line measured alone may differ by the kerning of its last
// letter with the blank it broke at).
QString breakLines(const QString& text, const QFont& font, double width, double* widest = nullptr);

// Draws `text` in `area` (the painter's pixels) with `flags` as the design
// size sets it in `design`, its type there, magnified `scale` times: every
// line on its design baseline and so the pitch between lines that of the
// design size, in the painter's font (the type at this scale, whose widths
// are the design's magnified), so that a caption or paragraph takes the same
// room at every size. At the design size, Qt's own drawing of the text.
void drawAsDesigned(QPainter& painter, const QRectF& area, int flags, const QString& text, const QFont& design,
                    double scale);
// The same at any scale without Qt's own drawing at the design size, which it
// matches there.
void drawLinesAsDesigned(QPainter& painter, const QRectF& area, int flags, const QString& text, const QFont& design,
                         double scale);

}  // namespace kobrix
