#pragma once

#include <string_view>

class QWidget;

namespace kobrix {

// The program's message box: title KOBRIX, the text exactly, one OK button,
// no icon. Modal: returns when the user has pressed OK.
void showMessage(QWidget* parent, std::string_view text);

}  // namespace kobrix
