#include "shell/shell.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QShortcut>

#include <algorithm>
#include <cmath>

#include "layout/press_record.h"
#include "layout/widgets.h"
#include "shell/registry.h"
#include "shell/working_window.h"

namespace kobrix {

namespace {

// The window is a frame to assistive technology, named after its title.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget")) return nullptr;
    auto* window = dynamic_cast<MainWindow*>(object);
    return window == nullptr ? nullptr : new QAccessibleWidget(window, QAccessible::Window);
}

}  // namespace

MainWindow::MainWindow(Shell& shell) : shell_(shell) {
    QAccessible::installFactory(windowAccessible);
    // The desktop's habit for ending a program; it ends this one as EXIT does.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, [this] { shell_.endProgram(); });
    // The desktop's help key shows how the screen's results are found.
    auto* working = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(working, &QShortcut::activated, this, [this] { shell_.toggleWorking(); });
    // The screen shown fills the whole window with its own colour, so the
    // window paints no background of its own beneath it.
    setAttribute(Qt::WA_NoSystemBackground);
    setMinimumSize(160, 120);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    shell_.fitToWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    shell_.endProgram();
    event->accept();
}

Shell::Shell(ShellOptions options) : options_(std::move(options)), window_(std::make_unique<MainWindow>(*this)) {
    window_->resize(640, 480);
    onPressRecorded([this](Screen& screen) {
        if (working_ != nullptr && working_->isVisible()) working_->pressed(screen);
    });
}

Shell::~Shell() {
    onPressRecorded({});
    // Screens are children of the window; let the window go first with them.
    window_.reset();
    for (auto& screen : screens_) (void)screen.release();
}

void Shell::start() {
    // START draws its pictures as it paints. (Drawn ahead on other threads
    // while the window appeared, they brought its last pixel a few ms sooner
    // but the window itself no sooner, for 1.3 MiB more at the peak.)
    show("START");
}

Screen* Shell::screen(std::string_view name) const {
    for (const auto& screen : screens_) {
        if (screen->name() == name) return screen.get();
    }
    return nullptr;
}

bool Shell::shown(std::string_view name) const {
    return std::any_of(shownOrder_.begin(), shownOrder_.end(), [&](Screen* s) { return s->name() == name; });
}

Screen* Shell::create(std::string_view name) {
    const ScreenEntry* entry = findScreen(name);
    if (entry == nullptr) {
        qWarning("no screen named %.*s", int(name.size()), name.data());
        return nullptr;
    }
    std::unique_ptr<Screen> screen = entry->create(*this);
    Screen* raw = screen.get();
    raw->setParent(window_.get());
    raw->hide();
    offerWorking(*raw, [this] { openWorking(); });
    screens_.push_back(std::move(screen));
    return raw;
}

void Shell::show(std::string_view name) {
    Screen* target = screen(name);
    if (target == nullptr) target = create(name);
    if (target == nullptr) return;
    std::erase(shownOrder_, target);
    shownOrder_.push_back(target);
    updateTop();
}

void Shell::hide(std::string_view name) {
    if (Screen* target = screen(name)) {
        std::erase(shownOrder_, target);
        updateTop();
    }
}

void Shell::updateTop() {
    Screen* next = shownOrder_.empty() ? nullptr : shownOrder_.back();
    if (next == top_) return;
    if (top_ != nullptr) top_->hide();
    top_ = next;
    if (top_ == nullptr) return;
    fitToWindow();
    top_->show();
    top_->raise();
    window_->setWindowTitle(top_->windowTitle());
    // A screen whose caption is no name (the sine plate's "Form7") is called by its name.
    window_->setAccessibleName(top_->accessibleName());
    if (working_ != nullptr && working_->isVisible()) working_->follow();
    // A reader announces a new screen as a window coming to the front: its
    // title, then the control that has the focus.
    QAccessibleEvent renamed(window_.get(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    if (QAccessible::isActive() && window_->isActiveWindow()) {
        QAccessible::State active;
        active.active = true;
        QAccessibleStateChangeEvent shown(window_.get(), active);
        QAccessible::updateAccessibility(&shown);
    }
    // The user starts on the first entry, where one Enter leaves nothing.
    if (const Control* first = top_->firstFocus()) first->widget->setFocus(Qt::OtherFocusReason);
    // The screen covers the whole window with its own colour; the window itself
    // keeps its palette, so that showing a screen touches no other widget.
}

void Shell::fitToWindow() {
    if (top_ == nullptr) return;
    const QSize size = window_->size();
    top_->setGeometry(0, 0, size.width(), size.height());
    const DesignGrid grid = DesignGrid::forWindow(size.width(), size.height());
    // Message boxes take the scale of the window they belong to.
    window_->setDesignGrid(grid);
    top_->place(grid.fit());
}

void Shell::toggleWorking() {
    if (working_ != nullptr && working_->isVisible()) return (void)working_->close();
    openWorking();
}

void Shell::openWorking() {
    if (working_ == nullptr) working_ = new WorkingWindow(*this);
    working_->open();
}

void Shell::endProgram() {
    if (ended_) return;
    ended_ = true;
    if (options_.onEnd) options_.onEnd();
}

Fit Shell::fit() const { return DesignGrid::forWindow(window_->width(), window_->height()).fit(); }

OpenedPrinter Shell::openPrinter(std::string_view document) {
    return options_.openPrinter ? options_.openPrinter(document) : nullptr;
}

}  // namespace kobrix
