#pragma once

namespace kobrix {

// What every program of the project sets up once its QApplication exists:
// the style, the embedded typeface as the application's font, its icon and
// the name of its desktop file.
void setUpApplication();

// What a program does first, before its QApplication exists: fontconfig's
// configuration read on a thread of its own (one that never touches Qt) while
// the display is opened.
void startAhead();

}  // namespace kobrix
