#include "screens/threads/thread_form.h"

#include <utility>

namespace kobrix {

ThreadFormScreen::ThreadFormScreen(const ScreenLayout& layout, ScreenHost& host,
                                   std::vector<std::string_view> resultLabels)
    : Screen(layout, host), resultLabels_(std::move(resultLabels)) {
    onClick("Command1", [this] { command1Click(); });
    onClick("Command2", &ThreadFormScreen::command2Click);
    onClick("Command3", &ThreadFormScreen::command3Click);
}

void ThreadFormScreen::command2Click() {
    hideScreen(name());
    showScreen("THREAD");
}

void ThreadFormScreen::command3Click() {
    clearTexts(*this, {"Text1", "Text2"});
    clearTexts(*this, resultLabels_);
}

}  // namespace kobrix
