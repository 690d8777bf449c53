// The printing module: Qt's print support, loaded by the program the first
// time something is printed (src/shell/printing.cpp).

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "layout/fonts.h"
#include "layout/screen.h"

namespace kobrix {

namespace {

// Lines of text down the page, a new page when one is full.
class PagePrinter : public LinePrinter {
public:
    explicit PagePrinter(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {
        // The name print queues show and PDF printers name their file after
        // (and a PDF's title); the bolt circle's holes are all that is printed.
        printer_->setDocName(QStringLiteral("KOBRIX - bolt circle"));
    }
    ~PagePrinter() override {
        if (painter_.isActive()) painter_.end();
    }

    void printLine(std::string_view text) override {
        if (!begin()) return;
        const QRect page = printer_->pageLayout().paintRectPixels(printer_->resolution());
        const int lineHeight = painter_.fontMetrics().lineSpacing();
        if (y_ + lineHeight > page.height()) {
            printer_->newPage();
            y_ = 0;
        }
        painter_.drawText(0, y_ + painter_.fontMetrics().ascent(),
                          QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        y_ += lineHeight;
    }

    void endDocument() override {
        if (!begin()) return;
        painter_.end();
        started_ = false;
    }

private:
    bool begin() {
        if (started_) return painter_.isActive();
        started_ = true;
        y_ = 0;
        if (!painter_.begin(printer_.get())) return false;
        // The program registered the embedded typeface as it set itself up.
        QFont font(QString::fromLatin1(kFamily));
        font.setPointSizeF(12);
        painter_.setFont(QFont(font, printer_.get()));
        return true;
    }

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    bool started_ = false;
    int y_ = 0;
};

}  // namespace
}  // namespace kobrix

// The module's one entry: the machine's default printer (null when it has
// none) or, given a file, a printer that writes a PDF there. The caller owns
// what it gets.
extern "C" __attribute__((visibility("default"))) kobrix::LinePrinter* kobrix_open_printer(const QString* pdfFile) {
    using namespace kobrix;
    if (pdfFile == nullptr) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return nullptr;
        return new PagePrinter(std::make_unique<QPrinter>(info));
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(*pdfFile);
    return new PagePrinter(std::move(printer));
}
