/*
 * Wires the buttons that the thread-form screens share, handling BACK and RESET here and leaving
 * CALCULATE to the derived form.
 */
#include "screens/threads/thread_form.h"

#include <utility>

namespace kobrix {

ThreadFormScreen::ThreadFormScreen(const ScreenLayout& layout, ScreenHost& host,
                                   std::vector<std::string_view> resultLabels)
    : Screen(layout, host), resultLabels_(std::move(resultLabels)) {
    // By the time of a click the derived object is complete, so this reaches its override.
    onClick("Command1", [this] { calculate(); });
    onClick("Command2", &ThreadFormScreen::back);
    onClick("Command3", &ThreadFormScreen::reset);
}

void ThreadFormScreen::back() {
    hideScreen(name());
    showScreen("THREAD");
}

void ThreadFormScreen::reset() {
    clearTexts(*this, {"Text1", "Text2"});
    clearTexts(*this, resultLabels_);
}

}  // namespace kobrix
