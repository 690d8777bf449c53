#pragma once

namespace kobrix {

// What every program of the project sets up once its QApplication exists:
// the style, the embedded typeface as the application's font, its icon and
// the name of its desktop file.
void setUpApplication();

}  // namespace kobrix
