#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace kobrix {

// Speaks new results to screen readers once each, without moving the
// keyboard focus. Orca 43 speaks nothing of a label's new text, nor of an
// alert or a live region outside web pages; what it does speak is a
// notification coming into view, with its name. So the window keeps one
// hidden notification, given the results of a press and then shown.
class Announcer : public QWidget {
public:
    // The announcer of `widget`'s window, made on first use.
    static Announcer& of(QWidget* widget);

    // `source`, named `name`, shows `value` (changed or not): both are spoken
    // when the event being handled is over, together with every other result
    // the same press wrote, in reading order.
    void add(QWidget* source, const QString& name, const QString& value);
    // `list` was given these lines by the press: they are spoken after the
    // other results, up to kListLinesSpoken of them.
    void addLines(QWidget* list, const QStringList& lines);
    // A message of its own, spoken as the results are.
    void say(const QString& message);
    // What was spoken last, for the tests.
    QString lastSpoken() const { return lastSpoken_; }

    static constexpr int kListLinesSpoken = 12;

private:
    explicit Announcer(QWidget* window);
    void later();
    void speak();

    struct Pending {
        QPointer<QWidget> source;
        QString name;
        QString value;
    };
    std::vector<Pending> pending_;
    QStringList lines_;
    QStringList messages_;
    bool queued_ = false;
    QString lastSpoken_;
    QTimer shown_;
};

}  // namespace kobrix
