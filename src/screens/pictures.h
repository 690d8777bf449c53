#pragma once

// The pictures of the screens, drawn in code, each in a file of its own
// beside the screen file whose layout shows it (acme_pictures.cpp beside
// acme.cpp). A picture draws in its own pixel co-ordinates, its size given
// in the screen's picture table; the loader scales the painter.

#include <span>
#include <string_view>

class QPainter;

namespace kobrix {

class Screen;

void drawAcmeProfile(QPainter& p);
void drawButtressProfile(QPainter& p);
void drawSquareProfile(QPainter& p);
void drawStandardProfile(QPainter& p);
void drawSharpVProfile(QPainter& p);
void drawWormProfile(QPainter& p);
void drawThreeWires(QPainter& p);
void drawPipe(QPainter& p);
void drawBoltCircle(QPainter& p);
void drawResistor(QPainter& p);

// Paints each of the small-threads table's row labels as cells: every value
// centred under the heading of its column, whatever the typeface does to the
// blanks between them. The labels keep their texts. `headings` are the
// labels over the columns: the size's, the diameter's, and the two whose
// words (FINE, COARSE) head the threads' and the tap drills' columns.
void drawRowsAsCells(Screen& screen, std::span<const std::string_view> rows,
                     std::span<const std::string_view, 4> headings);

}  // namespace kobrix
