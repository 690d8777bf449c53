#include "print/await.h"

#include <QEventLoop>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <memory>
#include <system_error>
#include <thread>

#include <sys/eventfd.h>
#include <unistd.h>

namespace kobrix {

namespace {

// Shared by the working thread and the waiting window; whichever lets go
// last frees it, so that a thread still stuck when the window gave up is
// harmless.
struct Errand {
    Errand() = default;
    Errand(const Errand&) = delete;
    Errand& operator=(const Errand&) = delete;
    ~Errand() {
        if (wake >= 0) ::close(wake);
    }

    // Readable once the work is done: what the window's event loop watches.
    const int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Set, after the work, with what it wrote made visible to the reader.
    std::atomic<bool> done = false;
};

}  // namespace

Waited awaitOnThread(std::function<void()> work, std::chrono::milliseconds patience) {
    auto errand = std::make_shared<Errand>();
    if (errand->wake < 0) return Waited::Unstarted;
    try {
        std::thread([errand, work = std::move(work)] {
            work();
            errand->done.store(true, std::memory_order_release);
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = ::write(errand->wake, &one, sizeof one);
        }).detach();
    } catch (const std::system_error&) {
        return Waited::Unstarted;
    }

    enum { Answered = 1, OutOfTime = 2 };
    QEventLoop loop;
    QSocketNotifier woken(errand->wake, QSocketNotifier::Read);
    QObject::connect(&woken, &QSocketNotifier::activated, &loop, [&loop] { loop.exit(Answered); });
    QTimer timer;
    timer.setSingleShot(true);
    // A coarse timer may fire 5 % early: the user is promised the whole wait.
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&loop] { loop.exit(OutOfTime); });
    timer.start(patience);
    // Any other end of the loop is the program's own: it is ending.
    const int how = loop.exec();
    if (how != Answered && how != OutOfTime) return Waited::Ending;
    return errand->done.load(std::memory_order_acquire) ? Waited::Done : Waited::OutOfPatience;
}

}  // namespace kobrix
