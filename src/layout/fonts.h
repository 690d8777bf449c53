#pragma once

#include <QFont>

#include "layout/look.h"

namespace kobrix {

// Registers the typeface the program carries (once; later calls do nothing).
void loadEmbeddedFonts();

// Starts reading fontconfig's configuration and unpacking the typeface's
// files on another thread, for loadEmbeddedFonts to register; needs no
// QApplication, so that the work overlaps the connection to the display.
void readEmbeddedFontsAhead();

// Liberation Sans, renamed as the build embeds it (KOBRIX_FONT_FAMILY there),
// so that an installed Liberation Sans of another version cannot take its
// place and wrap text otherwise.
inline constexpr const char* kFamily = "Kobrix Sans";

// The type of a control at a layout scale: points of a 96-dots-per-inch
// display, so 8.25 points are 11 pixels at scale 1.
QFont scaledFont(const TypeFace& face, double scale);

}  // namespace kobrix
