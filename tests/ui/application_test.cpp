// What the desktop sees of the program: its desktop file, its icon, the name
// of its print jobs.

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "layout/screen.h"
#include "shell/printing.h"
#include "shell/registry.h"
#include "support.h"

namespace kobrix {
namespace {

TEST(Application, NamesItsDesktopFile) { EXPECT_EQ(QGuiApplication::desktopFileName(), "org.kobrix.Kobrix"); }

TEST(Application, CarriesTheIconOfItsDesktopEntry) {
    const QIcon icon = QApplication::windowIcon();
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    }
    // The red star on the dark red of the opening screen, clear at the corners.
    const QImage image = icon.pixmap(QSize(48, 48)).toImage();
    ASSERT_EQ(image.size(), QSize(48, 48));
    EXPECT_EQ(image.pixelColor(24, 26), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(image.pixelColor(24, 44), QColor(0x80, 0x40, 0x40));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
}

// A PDF's title is a text string: UTF-16, big-endian, after a byte-order mark.
QByteArray pdfText(const QString& text) {
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() >> 8));
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return bytes;
}

// PRINT on the bolt circle names its document as the screen's table does, and
// the printer is asked for that name.
class PdfHost : public test::NoHost {
public:
    explicit PdfHost(QString file) : file_(std::move(file)) {}
    OpenedPrinter openPrinter(std::string_view document) override {
        asked.emplace_back(document);
        return openPdfPrinter(file_, document);
    }
    std::vector<std::string> asked;

private:
    QString file_;
};

TEST(Printing, TheDocumentIsNamedAfterTheBoltCircle) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("holes.pdf");
    PdfHost host(file);
    {
        const auto screen = findScreen("BOLTCIRCLE")->create(host);
        screen->show();
        screen->setText("Text1", "4");
        screen->setText("Text2", "10");
        EXPECT_EQ(driver::press(*screen, *screen->find("Command3"), "PRINT"), std::nullopt);
    }
    EXPECT_EQ(host.asked, std::vector<std::string>{"KOBRIX - bolt circle"});
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray content = pdf.readAll();
    const qsizetype title = content.indexOf("/Title");
    ASSERT_GE(title, 0);
    EXPECT_EQ(content.indexOf(pdfText("KOBRIX - bolt circle"), title), title + 8)
        << content.mid(title, 60).toHex(' ').toStdString();
}

// A document the disk has no room for is not taken for printed: /dev/full
// refuses every byte, as a full disk does.
TEST(Printing, ADocumentThatCannotBeWrittenSaysSo) {
    PdfHost host(QStringLiteral("/dev/full"));
    const auto screen = findScreen("BOLTCIRCLE")->create(host);
    screen->show();
    screen->setText("Text1", "4");
    screen->setText("Text2", "10");
    const std::vector<std::string> texts = test::messagesDuring(
        [&] { EXPECT_EQ(driver::press(*screen, *screen->find("Command3"), "PRINT"), std::nullopt); });
    EXPECT_EQ(texts, std::vector<std::string>{"THE PRINT JOB COULD NOT BE WRITTEN"});
    EXPECT_EQ(screen->text("Label1"), "90");
}

}  // namespace
}  // namespace kobrix
