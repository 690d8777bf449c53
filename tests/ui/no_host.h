#pragma once

#include "layout/screen.h"

namespace kobrix {

// A host for a screen built on its own: navigation and the end of the
// program do nothing, and there is no printer.
class NoHost : public ScreenHost {
public:
    void show(std::string_view) override {}
    void hide(std::string_view) override {}
    void endProgram() override {}
    std::unique_ptr<LinePrinter> openPrinter() override { return nullptr; }
};

}  // namespace kobrix
