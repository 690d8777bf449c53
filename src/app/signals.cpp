#include "app/signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace kobrix {

namespace {

// The write end of the pipe: all that a signal handler may touch. The event
// loop reads the other end, where Qt may be called.
int signalPipe = -1;

void noteSignal(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal to end on; one more adds nothing.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe, &number, 1);
    errno = saved;
}

}  // namespace

void endEventLoopOnSignals() {
    if (signalPipe >= 0) return;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("kobrix: cannot watch for signals");
        return;
    }
    signalPipe = ends[1];
    auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [reader = ends[0]] {
        unsigned char number = 0;
        if (::read(reader, &number, 1) != 1) return;
        QCoreApplication::exit(128 + number);
    });
    // Only a running event loop can end on a signal. Until it turns for the
    // first time (while the window is built, or a bus that never answers
    // holds the set-up) a signal ends the program at once, as it would any
    // program; nothing is on the screen to lose yet.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
    QTimer::singleShot(0, notifier, [] {
        struct sigaction action = {};
        action.sa_handler = noteSignal;
        sigemptyset(&action.sa_mask);
        // Interrupted system calls carry on, as if nothing had come.
        action.sa_flags = SA_RESTART;
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
    });
}

}  // namespace kobrix
