#include "shell/shell.h"

#include <QCloseEvent>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

#include "layout/widgets.h"
#include "shell/registry.h"
#include "shell/start.h"

namespace kobrix {

Fit fitFor(int width, int height) {
    const double scale = std::max(0.05, std::min(width / 640.0, height / 480.0));
    const int offsetX = std::max(0, static_cast<int>(std::lround((width - 640.0 * scale) / 2.0)));
    return {scale, offsetX};
}

MainWindow::MainWindow(Shell& shell) : shell_(shell) {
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
}

Shell::~Shell() {
    // Screens are children of the window; let the window go first with them.
    window_.reset();
    for (auto& screen : screens_) (void)screen.release();
}

void Shell::start() {
    show("START");
    Screen* start = screen("START");
    if (start == nullptr) return;
    // The banner takes longer to draw than the window takes to appear: it is
    // drawn on another thread meanwhile, for the size START has now. Started
    // only once START is built, so that neither waits for the other's fonts.
    for (auto& [name, drawing] : drawPicturesAhead(startLayout(), start->scale(), window_->devicePixelRatio())) {
        if (const Control* control = start->find(name)) {
            static_cast<PictureWidget*>(control->widget)->adopt(std::move(drawing));
        }
    }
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
    // The user starts typing where the tab order starts: the first field of a calculator.
    if (const auto order = top_->tabOrder(); !order.empty()) order.front()->widget->setFocus(Qt::OtherFocusReason);
    window_->setWindowTitle(top_->windowTitle());
    // The screen covers the whole window with its own colour; the window itself
    // keeps its palette, so that showing a screen touches no other widget.
}

void Shell::fitToWindow() {
    if (top_ == nullptr) return;
    const QSize size = window_->size();
    top_->setGeometry(0, 0, size.width(), size.height());
    const Fit fit = fitFor(size.width(), size.height());
    top_->place(fit.scale, fit.offsetX);
}

void Shell::endProgram() {
    if (ended_) return;
    ended_ = true;
    if (options_.onEnd) options_.onEnd();
}

double Shell::layoutScale() const { return fitFor(window_->width(), window_->height()).scale; }
int Shell::layoutOffsetX() const { return fitFor(window_->width(), window_->height()).offsetX; }

std::unique_ptr<LinePrinter> Shell::openPrinter() { return options_.openPrinter ? options_.openPrinter() : nullptr; }

}  // namespace kobrix
