#pragma once

#include <memory>
#include <string_view>

#include "layout/screen.h"

namespace kobrix {

// A screen's surroundings that do nothing: for building screens on their own.
class NoHost : public ScreenHost {
public:
    void show(std::string_view) override {}
    void hide(std::string_view) override {}
    void endProgram() override {}
    std::unique_ptr<LinePrinter> openPrinter() override { return nullptr; }
};

}  // namespace kobrix
