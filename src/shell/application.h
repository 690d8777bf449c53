#pragma once

namespace kobrix {

// What every program of the project decides before its QApplication exists:
// Qt's plain platform theme on every desktop. The screens draw with their own
// style, palette and type and open no file or colour dialog, so a desktop's
// theme (GTK 3's under GNOME: some 60 more libraries and twice the start-up)
// would change nothing but the time and memory it takes.
void beforeApplication();

// What every program of the project sets up once its QApplication exists:
// the style, the embedded typeface as the application's font, its icon and
// the name of its desktop file.
void setUpApplication();

// What a program does first, before its QApplication exists: fontconfig's
// configuration read on a thread of its own (one that never touches Qt) while
// the display is opened.
void startAhead();

}  // namespace kobrix
