#include "layout/press_record.h"

#include <QObject>

#include <memory>

#include "layout/screen.h"

namespace kobrix {

namespace {

constexpr const char* kRecordName = "kobrix-press-record";

// Kept as a child of its screen, so that it goes with it.
class RecordHolder : public QObject {
public:
    explicit RecordHolder(QObject* parent) : QObject(parent) { setObjectName(QString::fromLatin1(kRecordName)); }
    PressRecord record;
    bool any = false;
};

RecordHolder* holderOf(const Screen& screen) {
    return static_cast<RecordHolder*>(
        screen.findChild<QObject*>(QString::fromLatin1(kRecordName), Qt::FindDirectChildrenOnly));
}

// The press running now: only the outermost handler makes one.
class Running : public WorkingObserver {
public:
    explicit Running(Screen& screen) : screen_(screen), before_(observeWorkings(this)) {}
    ~Running() override { observeWorkings(before_); }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    void recorded(const Working& working) override { pending_.workings.push_back(working); }
    void written(const Screen& screen, std::string_view control, std::string_view text) {
        if (&screen == &screen_) pending_.written.emplace_back(control, text);
    }
    // Stores what the press came to; true when the screen's record changed.
    bool store() {
        if (pending_.workings.empty() && pending_.written.empty()) return false;
        RecordHolder* holder = holderOf(screen_);
        if (holder == nullptr) holder = new RecordHolder(&screen_);
        if (pending_.workings.empty()) {
            // Texts written without a calculation: the working shown belonged to them.
            if (!holder->any) return false;
            holder->any = false;
            holder->record = {};
            return true;
        }
        static std::uint64_t presses = 0;
        pending_.number = ++presses;
        holder->record = std::move(pending_);
        holder->any = true;
        return true;
    }
    Screen& screen() { return screen_; }

private:
    Screen& screen_;
    WorkingObserver* before_;
    PressRecord pending_;
};

Running* running = nullptr;
std::function<void(Screen&)> recordedHandler;

template <class Run>
void runAsPress(Screen& screen, const Run& run) {
    if (running != nullptr) return run();
    Running press(screen);
    running = &press;
    run();
    running = nullptr;
    if (press.store() && recordedHandler) recordedHandler(screen);
}

}  // namespace

const PressRecord* lastPress(const Screen& screen) {
    const RecordHolder* holder = holderOf(screen);
    return holder != nullptr && holder->any ? &holder->record : nullptr;
}

std::function<void()> asPress(Screen& screen, std::function<void()> handler) {
    return [&screen, handler = std::move(handler)] { runAsPress(screen, handler); };
}

std::function<void(int)> asPress(Screen& screen, std::function<void(int)> handler) {
    return [&screen, handler = std::move(handler)](int value) { runAsPress(screen, [&] { handler(value); }); };
}

void notePressWrite(const Screen& screen, std::string_view control, std::string_view text) {
    if (running != nullptr) running->written(screen, control, text);
}

void onPressRecorded(std::function<void(Screen&)> handler) { recordedHandler = std::move(handler); }

}  // namespace kobrix
