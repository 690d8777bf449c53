#include "layout/message_box.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "layout/design_grid.h"
#include "layout/fonts.h"

namespace kobrix {

namespace {

// The box at the design size, in its pixels: the program's own type (13
// pixels), text lines no wider than 400 pixels, 11 pixels of margin around
// the text and between it and the button, and a button of 75 x 23.
constexpr TypeFace kMessageFace{9.75, false, false};
constexpr double kTextWidth = 400;
constexpr double kMargin = 11;
constexpr double kButtonWidth = 75;
constexpr double kButtonHeight = 23;

// Qt sizes a message box to the screen's size on showing it; this one keeps
// the size of its own layout, which is the design's scaled.
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        setFixedSize(layout()->totalSizeHint());
    }
};

}  // namespace

void showMessage(QWidget* parent, std::string_view text) {
    const QString message = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    MessageBox box(QMessageBox::NoIcon, QStringLiteral("KOBRIX"), message, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // A dialog to the window manager: a title and a close button, nothing to minimise or maximise.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The button says OK, with no access-key mark.
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));

    // Drawn at the scale of the window it belongs to, with the text broken
    // where it breaks at the design size and centred over the button: there
    // is no icon to keep room for.
    const double scale = drawingScale(parent);
    box.setFont(scaledFont(kMessageFace, scale));
    const QFont design = scaledFont(kMessageFace, 1.0);
    auto* shown = new QLabel(breakLines(message, design, kTextWidth), &box);
    shown->setTextFormat(Qt::PlainText);
    shown->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The box's own label keeps the text (what box.text() gives), unseen.
    for (const char* own : {"qt_msgbox_label", "qt_msgboxex_icon_label"}) {
        if (auto* label = box.findChild<QLabel*>(QLatin1String(own))) label->hide();
    }
    auto* buttons = box.findChild<QDialogButtonBox*>();
    if (buttons != nullptr) buttons->setCenterButtons(true);
    const DesignGrid grid(Fit{scale});
    ok->setFixedSize(grid.length(kButtonWidth), grid.length(kButtonHeight));
    delete box.layout();
    auto* layout = new QVBoxLayout(&box);
    const int margin = grid.length(kMargin);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    layout->addWidget(shown);
    if (buttons != nullptr) layout->addWidget(buttons);
    box.exec();
}

}  // namespace kobrix
