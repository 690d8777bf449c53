#pragma once

#include <QPointer>
#include <QString>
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

    // `source` shows a new value: its caption and that value are spoken when
    // the event being handled is over, together with every other result the
    // same press wrote, in reading order.
    void add(QWidget* source, const QString& phrase);
    // What was spoken last, for the tests.
    QString lastSpoken() const { return lastSpoken_; }

private:
    explicit Announcer(QWidget* window);
    void speak();

    struct Pending {
        QPointer<QWidget> source;
        QString phrase;
    };
    std::vector<Pending> pending_;
    QString lastSpoken_;
    QTimer shown_;
};

}  // namespace kobrix
