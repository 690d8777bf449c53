#pragma once

namespace kobrix {

// What every program of the project sets up once its QApplication exists:
// the style, the embedded typeface as the application's font, its icon and
// the name of its desktop file.
void setUpApplication();

// Connects to the desktop's session bus on another thread, before the
// QApplication exists: the accessibility bridge waits for that connection
// when the first screen is built, and it is made meanwhile, while the display
// is opened. (Where the desktop has no bus, one is looked for or started, which
// takes longer still.)
void connectSessionBusAhead();

}  // namespace kobrix
