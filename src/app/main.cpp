// KOBRIX: the workshop calculator.

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/display.h"
#include "app/session_bus.h"
#include "app/signals.h"
#include "shell/application.h"
#include "shell/menus.h"
#include "shell/printing.h"
#include "shell/registry.h"
#include "shell/shell.h"

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// What Qt says while it sets up its window system waits here: when the setup
// fails, Qt's fatal message (and its hint to reinstall the program) gives way
// to one line of ours; when it succeeds, everything is passed on as it came.
std::vector<QString> heldMessages;
QtMessageHandler qtHandler = nullptr;

[[noreturn]] void cannotStart(const char* why) {
    std::fprintf(stderr, "kobrix: cannot connect to the display: %s\n", why);
    std::fflush(stderr);
    std::_Exit(1);
}

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) cannotStart("Qt could not start its window system");
    heldMessages.push_back(qFormatLogMessage(type, context, message));
}

void passOnHeldMessages() {
    qInstallMessageHandler(qtHandler);
    for (const QString& message : heldMessages) std::fprintf(stderr, "%s\n", qPrintable(message));
    heldMessages.clear();
}

}  // namespace

int main(int argc, char** argv) {
    const auto screens = kobrix::screenNames();
    const auto read = kobrix::readCommandLine({argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)}, screens);
    if (const auto* leave = std::get_if<kobrix::Leave>(&read)) {
        std::fputs(leave->out.c_str(), stdout);
        std::fputs(leave->err.c_str(), stderr);
        return leave->status;
    }
    const auto& options = std::get<kobrix::Options>(read);
    const kobrix::DisplaySettings display{
        .platform = options.platform.empty() ? environment("QT_QPA_PLATFORM") : options.platform,
        .xDisplay = options.display.empty() ? environment("DISPLAY") : options.display,
        .waylandDisplay = environment("WAYLAND_DISPLAY"),
        .runtimeDir = environment("XDG_RUNTIME_DIR"),
    };
    if (const auto why = kobrix::unreachableDisplay(display)) {
        std::fprintf(stderr, "%s\n", why->c_str());
        return 1;
    }

    // A session bus that takes the connection and never answers would hold
    // the first window for good: the program then does without one.
    if (const auto silent =
            kobrix::silentSessionBus(environment("DBUS_SESSION_BUS_ADDRESS"), environment("XDG_RUNTIME_DIR"))) {
        std::fprintf(stderr,
                     "kobrix: the session bus (%s) does not answer: starting without it, so no screen reader "
                     "can follow the program this time\n",
                     silent->c_str());
        ::setenv("DBUS_SESSION_BUS_ADDRESS", kobrix::kNoSessionBus, 1);
    }

    kobrix::startAhead();
    qtHandler = qInstallMessageHandler(holdWhileStarting);
    kobrix::beforeApplication();
    QApplication app(argc, argv);
    kobrix::letGoOfTheDisplay();
    // A platform can start without a screen to show anything on (linuxfb
    // without a framebuffer): the first window would end the program with an
    // abort.
    if (QGuiApplication::primaryScreen() == nullptr) cannotStart("the window system has no screen");
    passOnHeldMessages();
    QApplication::setApplicationName(QStringLiteral("KOBRIX"));
    kobrix::setUpApplication();
    kobrix::endEventLoopOnSignals();

    kobrix::Shell shell({
        .onEnd = [] { QCoreApplication::exit(0); },
        .openPrinter = [](std::string_view document) { return kobrix::openDefaultPrinter(document); },
    });
    // Maximised; without a window manager to do it, cover the screen by hand.
    // The size comes first, so that START is built and its pictures drawn for
    // it, once.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        shell.window().setGeometry(screen->availableGeometry());
    shell.start();
    if (options.screen) kobrix::openThroughMenus(shell, *options.screen);
    shell.window().showMaximized();
    return QApplication::exec();
}
