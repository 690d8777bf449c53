#pragma once

// What the six thread-form screens (acme, buttress, square, standard, sharp V,
// worm) have in common: threads per inch in Text1, the outside diameter in
// Text2, CALCULATE (Command1), BACK (Command2) to the thread menu, RESET
// (Command3), one result label per dimension, and a profile picture drawn
// with the same pens and marks on every screen.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "layout/screen.h"
#include "screens/writes.h"

namespace kobrix {

// A result label of the table `L` and the text of the press that it shows.
template <const ScreenLayout& L, class Shown>
struct ResultInLabel {
    ControlName<L, ControlKind::Label> label;
    std::optional<std::string> Shown::*text;
};

template <const ScreenLayout& L, class Shown>
class ThreadForm final : public ScreenOf<L> {
public:
    using Press = Shown (*)(std::string_view threadsPerInch, std::string_view outsideDiameter);

    ThreadForm(ScreenHost& host, Press press, std::span<const ResultInLabel<L, Shown>> results)
        : ScreenOf<L>(host), press_(press), results_(results) {
        this->onClick("Command1", &ThreadForm::calculate);
        this->onClick("Command2", &ThreadForm::back);
        this->onClick("Command3", &ThreadForm::reset);
    }

private:
    void calculate() {
        const Shown shown = press_(this->text("Text1"), this->text("Text2"));
        for (const auto& result : results_) writeTexts(*this, result.label, shown.*result.text);
        this->messages(shown.messages);
    }
    void back() {
        this->hideScreen(this->name());
        this->showScreen("THREAD");
    }
    void reset() {
        clearTexts(*this, {"Text1", "Text2"});
        for (const auto& result : results_) this->setText(result.label, "");
    }

    Press press_;
    std::span<const ResultInLabel<L, Shown>> results_;
};

}  // namespace kobrix
