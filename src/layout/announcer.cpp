#include "layout/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <utility>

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

void Announcer::later() {
    if (std::exchange(queued_, true)) return;
    QTimer::singleShot(0, this, [this] { speak(); });
}

void Announcer::add(QWidget* source, const QString& name, const QString& value) {
    const auto same = [source](const Pending& p) { return p.source == source; };
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), same), pending_.end());
    // A result broken over lines is still one value.
    pending_.push_back({source, name, QString(value).replace(QLatin1Char('\n'), QLatin1Char(' '))});
    later();
}

void Announcer::addLines(QWidget*, const QStringList& lines) {
    for (const QString& line : lines) lines_.append(line.simplified());
    later();
}

void Announcer::say(const QString& message) {
    messages_.append(message);
    later();
}

void Announcer::speak() {
    queued_ = false;
    std::vector<Pending> results;
    results.swap(pending_);
    QStringList lines;
    lines.swap(lines_);
    QStringList phrases;
    phrases.swap(messages_);
    std::erase_if(results, [](const Pending& p) { return p.source.isNull(); });
    // A scroll bar speaks its own new value: what only repeats it (the
    // number shown under the bar) would cut that short and say it again.
    if (const auto* bar = qobject_cast<const QScrollBar*>(QApplication::focusWidget()); bar != nullptr) {
        const QString value = QString::number(bar->value());
        if (std::all_of(results.begin(), results.end(), [&](const Pending& p) { return p.value == value; })) {
            results.clear();
        }
    }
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
    QStringList spoken;
    for (const Pending& result : results) spoken.append(result.name + QLatin1Char(' ') + result.value);
    spoken.append(lines.mid(0, kListLinesSpoken));
    if (lines.size() > kListLinesSpoken) {
        spoken.append(QStringLiteral("AND %1 MORE IN THE LIST").arg(lines.size() - kListLinesSpoken));
    }
    spoken.append(phrases);
    if (spoken.isEmpty()) return;
    lastSpoken_ = spoken.join(QStringLiteral(", "));
    if (!QAccessible::isActive()) return;
    hide();
    setAccessibleName(lastSpoken_);
    show();
    shown_.start();
}

}  // namespace kobrix
