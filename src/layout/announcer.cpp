#include "layout/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

#include <algorithm>

namespace kobrix {

namespace {

QAccessibleInterface* notificationAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget")) return nullptr;
    auto* announcer = dynamic_cast<Announcer*>(object);
    return announcer == nullptr ? nullptr : new QAccessibleWidget(announcer, QAccessible::Notification);
}

// How long a notification stays in view: long enough for the reader to ask
// for its name, short enough to be gone before anyone reviews the screen.
constexpr int kShownMs = 1500;

}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(window) {
    // Qt keeps the first interface it makes for an object: the role must be
    // known before anything about this widget reaches assistive technology.
    QAccessible::installFactory(notificationAccessible);
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
    shown_.setSingleShot(true);
    shown_.setInterval(kShownMs);
    connect(&shown_, &QTimer::timeout, this, &QWidget::hide);
}

Announcer& Announcer::of(QWidget* widget) {
    QWidget* window = widget->window();
    for (QObject* child : window->children()) {
        if (auto* found = dynamic_cast<Announcer*>(child)) return *found;
    }
    return *new Announcer(window);
}

void Announcer::add(QWidget* source, const QString& phrase) {
    const auto same = [source](const Pending& p) { return p.source == source; };
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), same), pending_.end());
    if (pending_.empty()) QTimer::singleShot(0, this, [this] { speak(); });
    pending_.push_back({source, phrase});
}

void Announcer::speak() {
    std::vector<Pending> results;
    results.swap(pending_);
    std::erase_if(results, [](const Pending& p) { return p.source.isNull(); });
    if (results.empty()) return;
    QWidget* window = this->window();
    const auto topLeft = [window](const Pending& p) { return p.source->mapTo(window, QPoint(0, 0)); };
    // Top to bottom; results whose tops lie within half the first one's
    // height share its line and are read left to right.
    std::stable_sort(results.begin(), results.end(),
                     [&](const Pending& a, const Pending& b) { return topLeft(a).y() < topLeft(b).y(); });
    for (auto line = results.begin(); line != results.end();) {
        const int reach = topLeft(*line).y() + std::max(1, line->source->height() / 2);
        const auto next = std::find_if(line, results.end(), [&](const Pending& p) { return topLeft(p).y() >= reach; });
        std::stable_sort(line, next,
                         [&](const Pending& a, const Pending& b) { return topLeft(a).x() < topLeft(b).x(); });
        line = next;
    }
    QStringList phrases;
    for (const Pending& result : results) phrases.append(result.phrase);
    lastSpoken_ = phrases.join(QStringLiteral(", "));
    if (!QAccessible::isActive()) return;
    hide();
    setAccessibleName(lastSpoken_);
    show();
    shown_.start();
}

}  // namespace kobrix
