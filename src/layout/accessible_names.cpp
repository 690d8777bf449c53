#include "layout/accessible_names.h"

#include <QString>
#include <QWidget>

#include <limits>

#include "layout/widgets.h"

namespace kobrix {

namespace {

struct Box {
    long long left, top, right, bottom;
};

Box boxOf(const Control& control) {
    const Geometry& g = control.row->geometry;
    const long long left = twips(g.a);
    const long long top = twips(g.b);
    return {left, top, left + twips(g.c), top + twips(g.d)};
}

long long overlap(long long a1, long long a2, long long b1, long long b2) {
    return std::min(a2, b2) - std::max(a1, b1);
}

constexpr long long kSlack = 120;  // captions may touch or slightly overlap what they name

// A caption on the same row, to the left: read just before the control.
bool leftInRow(const Box& target, const Box& caption) {
    const long long height = target.bottom - target.top;
    return overlap(target.top, target.bottom, caption.top, caption.bottom) * 2 >= height &&
           caption.right <= target.left + kSlack && target.left - caption.right <= 3000;
}

// How far a caption lies from what it names: one above or to the left is read
// first; one below or to the right counts only when nothing else is near.
long long captionDistance(const Box& target, const Box& caption) {
    constexpr long long kBehind = 4000;
    const bool sideBySide = overlap(target.top, target.bottom, caption.top, caption.bottom) > 0;
    const bool stacked = overlap(target.left, target.right, caption.left, caption.right) > 0;
    if (stacked && caption.bottom <= target.top + kSlack) return target.top - caption.bottom;
    if (sideBySide && caption.right <= target.left + kSlack) return target.left - caption.right;
    if (stacked && caption.top >= target.bottom - kSlack) return caption.top - target.bottom + kBehind;
    if (sideBySide && caption.left >= target.right - kSlack) return caption.left - target.right + kBehind;
    // Neither in line nor in column: the nearest corner, far behind.
    const long long dx = std::max({0LL, caption.left - target.right, target.left - caption.right});
    const long long dy = std::max({0LL, caption.top - target.bottom, target.top - caption.bottom});
    return 2 * kBehind + dx + dy;
}

bool namesSomething(const Control& control) {
    return control.row->kind == ControlKind::Label && !isResultLabel(control) && !control.row->text.empty();
}

}  // namespace

bool isResultLabel(const Control& control) {
    return control.row->kind == ControlKind::Label && (control.look.border || control.look.autosize);
}

void nameControlsForScreenReaders(const std::vector<Control>& controls) {
    for (const Control& control : controls) {
        const ControlKind kind = control.row->kind;
        if (kind == ControlKind::Image || kind == ControlKind::Picture) {
            if (const auto* picture = static_cast<const PictureWidget*>(control.widget); picture->art() != nullptr) {
                const auto description = picture->art()->description;
                control.widget->setAccessibleName(
                    QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size())));
            }
            continue;
        }
        const bool needsCaption = kind == ControlKind::Field || kind == ControlKind::Combo ||
                                  kind == ControlKind::List || kind == ControlKind::HScroll ||
                                  kind == ControlKind::VScroll || isResultLabel(control);
        if (!needsCaption) continue;
        const Box target = boxOf(control);
        const Control* best = nullptr;
        long long bestDistance = std::numeric_limits<long long>::max();
        for (const Control& caption : controls) {
            if (&caption == &control || !namesSomething(caption) || caption.container != control.container) continue;
            const Box box = boxOf(caption);
            // A caption in the same row comes before every other.
            const long long distance =
                leftInRow(target, box) ? target.left - box.right - 100000 : captionDistance(target, box);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = &caption;
            }
        }
        if (best != nullptr) {
            const auto text = best->row->text;
            control.widget->setAccessibleName(
                QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed());
        }
    }
}

}  // namespace kobrix
