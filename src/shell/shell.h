#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "layout/design_grid.h"
#include "layout/screen.h"

namespace kobrix {

class Shell;
class WorkingWindow;

// The program's one top-level window: it shows the screen the user sees,
// scaled to fit, and its close command ends the program.
class MainWindow : public QWidget, public GridOwner {
public:
    explicit MainWindow(Shell& shell);
    // The grid of its client area: message boxes take its scale.
    const DesignGrid& designGrid() const override { return grid_; }
    void setDesignGrid(const DesignGrid& grid) { grid_ = grid; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Shell& shell_;
    DesignGrid grid_;
};

struct ShellOptions {
    // Called when the program ends (EXIT, the window's close command).
    std::function<void()> onEnd;
    // The default printer, or why there is none (unset: the machine has none).
    std::function<OpenedPrinter(std::string_view document)> openPrinter;
};

// The screens of one run: each created on its first show and kept until the
// program ends; the one the user sees is the most recently shown of those
// whose shown flag is set.
class Shell : public ScreenHost {
public:
    explicit Shell(ShellOptions options);
    ~Shell() override;

    // Creates and shows START.
    void start();

    void show(std::string_view screen) override;
    void hide(std::string_view screen) override;
    void endProgram() override;
    OpenedPrinter openPrinter(std::string_view document) override;
    Fit fit() const override;

    MainWindow& window() { return *window_; }
    // The screen if it has been created, else null.
    Screen* screen(std::string_view name) const;
    bool shown(std::string_view name) const;
    Screen* top() const { return top_; }
    bool ended() const { return ended_; }

    // Fits the screen the user sees to the window's client area.
    void fitToWindow();

    // The working of the screen shown, in a window of its own (F1): opens
    // it, building it the first time, or closes it when it is open.
    void toggleWorking();
    void openWorking();
    // The window if it has been built, else null.
    WorkingWindow* workingWindow() const { return working_; }

private:
    Screen* create(std::string_view name);
    void updateTop();

    ShellOptions options_;
    std::unique_ptr<MainWindow> window_;
    std::vector<std::unique_ptr<Screen>> screens_;
    std::vector<Screen*> shownOrder_;  // oldest first
    Screen* top_ = nullptr;
    bool ended_ = false;
    WorkingWindow* working_ = nullptr;  // a child of the window
};

}  // namespace kobrix
