/*
 * Shows the working of the top screen in a second window, as read-only text to copy or print, and
 * adds an item that opens it to the menus of a screen's fields. Shell drives it: open and follow
 * take the current top screen, and pressed reports a recorded press. Both paths end in rewrite,
 * which rebuilds the whole text from workingOf. Printing reads the title and text back from the
 * window, so paper and window agree.
 */
#include "shell/working_window.h"

#include <QAccessible>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

#include "layout/fonts.h"
#include "layout/message_box.h"
#include "layout/press_record.h"
#include "layout/widgets.h"
#include "shell/shell.h"
#include "shell/workings.h"

namespace kobrix {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The document's text with plain line ends.
QString plainOf(const QString& text) {
    QString out = text;
    // Qt's selectedText puts U+2029 between blocks and U+2028 at breaks within one, where other
    // programs expect a newline.
    out.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    out.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return out;
}

// The main window's F1 shortcut acts only while that window is active, so this window has to catch
// the key itself.
bool isCloseKey(const QKeyEvent* event) {
    return event->modifiers() == Qt::NoModifier && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F1);
}

bool isCopyAllKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_C && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
}

}  // namespace

// The working itself: text to read, line by line, select and copy, never edit.
class WorkingText : public QPlainTextEdit {
public:
    explicit WorkingText(QWidget* parent) : QPlainTextEdit(parent) {
        setReadOnly(true);
        // Has to follow setReadOnly, which sets these flags itself and would drop selection by
        // keyboard.
        setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setAccessibleName(QStringLiteral("Working"));
    }

    void copySelection() const {
        const QString selected = plainOf(textCursor().selectedText());
        // With nothing selected the clipboard keeps what it had.
        if (!selected.isEmpty()) QGuiApplication::clipboard()->setText(selected);
    }
    void copyAll() const { QGuiApplication::clipboard()->setText(toPlainText()); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (isCopyAllKey(event)) return copyAll();
        if (event->matches(QKeySequence::Copy)) return copySelection();
        // An ignored key goes on to the parent widget, so WorkingWindow::keyPressEvent gets it and
        // closes.
        if (isCloseKey(event)) return event->ignore();  // the window's
        QPlainTextEdit::keyPressEvent(event);
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        auto* menu = new QMenu(this);
        // popup returns at once, so the menu lives on the heap and deletes itself when closed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction* copy = menu->addAction(QStringLiteral("&Copy"), this, [this] { copySelection(); });
        copy->setShortcut(QKeySequence::Copy);
        copy->setEnabled(textCursor().hasSelection());
        QAction* all = menu->addAction(QStringLiteral("Copy &All"), this, [this] { copyAll(); });
        all->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        menu->popup(event->globalPos());
        event->accept();
    }
};

// The parent owns this window and destroys it with the main one; Qt::Window still makes it a
// separate top-level window.
WorkingWindow::WorkingWindow(Shell& shell) : QWidget(&shell.window(), Qt::Window), shell_(shell) {
    setObjectName(QStringLiteral("working"));
    auto* layout = new QVBoxLayout(this);
    text_ = new WorkingText(this);
    layout->addWidget(text_);
    print_ = new QPushButton(QStringLiteral("PRINT"), this);
    print_->setObjectName(QStringLiteral("print"));
    print_->setAutoDefault(false);
    connect(print_, &QPushButton::clicked, this, [this] { print(); });
    layout->addWidget(print_, 0, Qt::AlignLeft);
    setFocusProxy(text_);
}

// Shell calls follow only while this window is visible, so on reopening the text may belong to an
// earlier screen and is renewed before it shows.
void WorkingWindow::open() {
    follow();
    placeBesideMain();
    show();
    raise();
    activateWindow();
    text_->setFocus(Qt::ActiveWindowFocusReason);
}

void WorkingWindow::follow() {
    shown_ = shell_.top();
    rewrite();
}

void WorkingWindow::pressed(const Screen& screen) {
    if (&screen == shown_) rewrite();
}

QString WorkingWindow::plainText() const { return text_->toPlainText(); }

void WorkingWindow::rewrite() {
    const QString title = QStringLiteral("WORKING - ") + (shown_ != nullptr ? qs(shown_->title()) : QString());
    setWindowTitle(title);
    // Type at the main window's scale, never below the desktop's usual size.
    const double scale = std::clamp(shell_.fit().scale, 1.0, 1.8);
    text_->setFont(scaledFont(TypeFace{10, false, false}, scale));
    print_->setFont(scaledFont(TypeFace{10, true, false}, scale));
    text_->clear();
    if (shown_ == nullptr) return;
    QTextCursor cursor(text_->document());
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bool first = true;
    for (const WorkingLine& line : workingOf(*shown_)) {
        // Breaks go between lines, not after the last, so copied and printed text has no empty
        // line at its end.
        if (!first) cursor.insertBlock();
        first = false;
        const bool strong = line.kind != WorkingLine::Kind::Text;
        cursor.insertText(qs(line.text), strong ? bold : plain);
    }
    // The insertions carry the widget's own cursor along to the end; this brings the reader back
    // to the first line.
    text_->moveCursor(QTextCursor::Start);
}

void WorkingWindow::placeBesideMain() {
    const QWidget& main = shell_.window();
    const QRect frame = main.frameGeometry();
    QScreen* screen = main.screen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // A third of the room, from 360 to 720 wide; a room narrower than 360 is filled.
    const int width = std::clamp(room.width() / 3, std::min(360, room.width()), 720);
    const int height = std::min(room.height(), std::max(frame.height(), 360));
    // To the right of the main window where there is room, else to its left,
    // else over its right-hand side.
    int x = frame.right() + 1;
    // In a room 1920 wide starting at 0, this window is 640 wide. A main window spanning 100 to
    // 739 puts it at 740; one spanning 1000 to 1639 leaves no room on the right, so it goes to
    // 360; one spanning 500 to 1499 fits neither side, so it goes to 1280.
    if (x + width > room.right() + 1) x = frame.left() - width;
    if (x < room.left()) x = room.right() + 1 - width;
    const int y = std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - height));
    resize(width, height);
    move(x, y);
}

void WorkingWindow::keyPressEvent(QKeyEvent* event) {
    if (isCloseKey(event)) {
        // Closing only hides the window, so Shell's pointer to it stays valid for the next open.
        close();
        return;
    }
    if (isCopyAllKey(event)) return text_->copyAll();
    QWidget::keyPressEvent(event);
}

void WorkingWindow::print() {
    // The window stays in use while the printer is asked; a second PRINT meanwhile is let go.
    if (printing_) return;
    printing_ = true;
    // Title and lines are taken before the printer is asked, since a new screen or press may
    // rewrite the window during the wait.
    const QString title = windowTitle();
    const QStringList lines = plainText().split(QLatin1Char('\n'));
    OpenedPrinter opened = shell_.openPrinter("KOBRIX - " + title.toStdString());
    std::string_view failure = opened.failure;
    if (opened.printer) {
        opened.printer->printLine(title.toStdString());
        for (const QString& line : lines) opened.printer->printLine(line.toStdString());
        // Once a printer was opened, the outcome of endDocument decides; an empty text means there
        // is nothing to report.
        failure = opened.printer->endDocument();
    }
    printing_ = false;
    if (!failure.empty()) showMessage(this, failure);
}

namespace {

// Adds the item to the menus its widget makes for itself, as they come up.
class WorkingOffer : public QObject {
public:
    WorkingOffer(QObject* parent, std::function<void()> open) : QObject(parent), open_(std::move(open)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A menu is whole (and so a menu to Qt) once it is polished, just before it shows.
        if (event->type() != QEvent::ChildPolished) return false;
        auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child());
        if (menu == nullptr) return false;
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            // The mark on the menu keeps the item from being added again if the same menu is shown
            // twice.
            if (menu->property("kobrix-working").toBool()) return;
            menu->setProperty("kobrix-working", true);
            menu->addSeparator();
            QAction* show = menu->addAction(QStringLiteral("Show the &Working"), this, [this] { open_(); });
            show->setShortcut(QKeySequence(Qt::Key_F1));
        });
        static_cast<void>(watched);
        return false;
    }

private:
    std::function<void()> open_;
};

}  // namespace

// Call this once the screen's controls exist: the filter goes only on those listed now. The screen
// owns the filter object, so the callback must stay usable as long as the screen does.
void offerWorking(Screen& screen, std::function<void()> open) {
    auto* offer = new WorkingOffer(&screen, std::move(open));
    for (const Control& control : screen.controls()) {
        QWidget* w = control.widget;
        if (qobject_cast<QLineEdit*>(w) != nullptr || dynamic_cast<ResultLabel*>(w) != nullptr ||
            dynamic_cast<EntryList*>(w) != nullptr) {
            w->installEventFilter(offer);
        }
    }
}

}  // namespace kobrix
