// PRINT on a machine without a printer: one message, nothing written.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "layout/screen.h"
#include "no_host.h"
#include "screens/screens.h"

namespace kobrix {
namespace {

// Answers every message box that opens while `press` runs, keeping its text.
std::vector<std::string> answeredMessages(const std::function<void()>& press) {
    std::vector<std::string> texts;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&texts] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts.push_back(box->text().toStdString());
            box->accept();
        }
    });
    answer.start(10);
    press();
    return texts;
}

TEST(BoltCirclePrint, WithoutAPrinterSaysSoAndLeavesTheStep) {
    NoHost host;
    const auto screen = makeBoltCircle(host);
    screen->show();
    screen->setText("Text1", "6");
    screen->setText("Text2", "5");
    auto* print = qobject_cast<QAbstractButton*>(screen->find("Command3")->widget);
    ASSERT_NE(print, nullptr);
    const std::vector<std::string> texts = answeredMessages([print] { print->click(); });
    EXPECT_EQ(texts, std::vector<std::string>{"NO PRINTER IS AVAILABLE"});
    // PRINT would write 60 here; with nothing printed it writes nothing.
    EXPECT_EQ(screen->text("Label1"), "");
}

}  // namespace
}  // namespace kobrix
