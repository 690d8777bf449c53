// SMALLTHREADS's table rows, drawn as cells under the column headings.

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <array>
#include <cstdlib>

#include "layout/screen.h"
#include "screens/pictures.h"

namespace kobrix {

namespace {

// The row texts set their values apart with runs of blanks, which put each
// value under its heading only in the typeface the table was typed in. So a
// row label keeps its text but is drawn as cells: each value goes to the
// column its place in the text gives it, centred under that column's heading
// as this program's typeface sets the heading.
// Calls `use` with the start and the text of each run of non-blank characters
// of `text` (blanks: ASCII white space).
template <class Use>
void forEachWord(const QString& text, Use&& use) {
    const auto blank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    for (qsizetype at = 0; at < text.size();) {
        if (blank(text[at])) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && !blank(text[end])) ++end;
        if (!use(at, text.mid(at, end - at))) return;
        at = end;
    }
}

class RowCells : public QObject {
public:
    RowCells(Screen& screen, std::span<const std::string_view, 4> headings)
        : QObject(&screen), screen_(screen), headings_(headings) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto* row = static_cast<QLabel*>(watched);
        const std::array<double, 6> anchors = columnCentres();
        QPainter painter(row);
        painter.setFont(row->font());
        painter.setPen(row->palette().color(QPalette::WindowText));
        forEachWord(row->text(), [&](qsizetype start, const QString& value) {
            const double centre = anchors[columnAt(start)] - row->x();
            painter.drawText(QRectF(centre - 200, 0, 400, row->height()), Qt::AlignHCenter | Qt::AlignTop, value);
            return true;
        });
        return true;
    }

private:
    // Character positions at which the rows with all six values start each
    // value; a value belongs to the column whose start is nearest. Size 0's
    // tap drill (position 92) is thus its fine one, as it has no coarse thread.
    static std::size_t columnAt(qsizetype position) {
        constexpr std::array<int, 6> kStarts{6, 25, 57, 82, 91, 105};
        std::size_t best = 0;
        for (std::size_t i = 1; i < kStarts.size(); ++i) {
            if (std::abs(kStarts[i] - position) < std::abs(kStarts[best] - position)) best = i;
        }
        return best;
    }

    // x of each column's centre on the screen, in pixels: the centred size and
    // diameter headings, and the words FINE and COARSE of the two sub-headings.
    std::array<double, 6> columnCentres() const {
        const auto centreOf = [this](std::string_view name) {
            const QWidget* heading = screen_.find(name)->widget;
            return heading->x() + heading->width() / 2.0;
        };
        const auto words = [this](std::string_view name) {
            const auto* heading = static_cast<const QLabel*>(screen_.find(name)->widget);
            const QFontMetricsF metrics(heading->font());
            const QString text = heading->text();
            std::array<double, 2> centres{};
            std::size_t n = 0;
            forEachWord(text, [&](qsizetype start, const QString& word) {
                centres[n++] =
                    heading->x() + metrics.horizontalAdvance(text.left(start)) + metrics.horizontalAdvance(word) / 2;
                return n < centres.size();
            });
            return centres;
        };
        const auto threads = words(headings_[2]);
        const auto drills = words(headings_[3]);
        return {centreOf(headings_[0]), centreOf(headings_[1]), threads[0], threads[1], drills[0], drills[1]};
    }

    Screen& screen_;
    std::span<const std::string_view, 4> headings_;
};

}  // namespace

void drawRowsAsCells(Screen& screen, std::span<const std::string_view> rows,
                     std::span<const std::string_view, 4> headings) {
    auto* cells = new RowCells(screen, headings);
    for (const std::string_view row : rows) screen.find(row)->widget->installEventFilter(cells);
}

}  // namespace kobrix
