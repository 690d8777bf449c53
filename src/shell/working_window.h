#pragma once

// The window F1 opens beside the main one: the working of the screen shown
// (shell/workings.h), rewritten after every press and whenever another
// screen comes up. Built the first time it is asked for.

#include <QPushButton>
#include <QWidget>

#include <functional>

namespace kobrix {

class Screen;
class Shell;
class WorkingText;

class WorkingWindow : public QWidget {
public:
    explicit WorkingWindow(Shell& shell);

    // Shows the working of the screen the user sees, beside the main window.
    void open();
    // Follows the screen the user sees, or a press of it.
    void follow();
    void pressed(const Screen& screen);

    // Its text, as it is copied and printed.
    QString plainText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rewrite();
    void placeBesideMain();
    void print();

    Shell& shell_;
    WorkingText* text_;
    QPushButton* print_;
    const Screen* shown_ = nullptr;
    bool printing_ = false;
};

// Adds "Show the Working" to the menu of every field and result of the
// screen; `open` opens the window.
void offerWorking(Screen& screen, std::function<void()> open);

}  // namespace kobrix
