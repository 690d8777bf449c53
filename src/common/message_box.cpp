#include "common/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace kobrix {

void showMessage(QWidget* parent, std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("KOBRIX"),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // The button says OK, with no access-key mark.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

}  // namespace kobrix
