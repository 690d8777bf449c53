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
#include <vector>

#include "layout/screen.h"
#include "screens/writes.h"

namespace kobrix {

// A result label and the text of the press that it shows.
template <class Shown>
struct ResultInLabel {
    std::string_view label;
    std::optional<std::string> Shown::*text;
};

class ThreadFormScreen : public Screen {
protected:
    ThreadFormScreen(const ScreenLayout& layout, ScreenHost& host, std::vector<std::string_view> resultLabels);

private:
    virtual void calculate() = 0;
    void back();
    void reset();

    std::vector<std::string_view> resultLabels_;
};

template <class Shown>
class ThreadForm final : public ThreadFormScreen {
public:
    using Press = Shown (*)(std::string_view threadsPerInch, std::string_view outsideDiameter);

    ThreadForm(const ScreenLayout& layout, ScreenHost& host, Press press, std::span<const ResultInLabel<Shown>> results)
        : ThreadFormScreen(layout, host, labelsOf(results)), press_(press), results_(results) {}

private:
    static std::vector<std::string_view> labelsOf(std::span<const ResultInLabel<Shown>> results) {
        std::vector<std::string_view> labels;
        for (const auto& result : results) labels.push_back(result.label);
        return labels;
    }

    void calculate() override {
        const Shown shown = press_(text("Text1"), text("Text2"));
        for (const auto& result : results_) writeTexts(*this, result.label, shown.*result.text);
        messages(shown.messages);
    }

    Press press_;
    std::span<const ResultInLabel<Shown>> results_;
};

}  // namespace kobrix
