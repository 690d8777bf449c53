// The printing module: the document written as PDF and handed to the printing
// system, loaded by the program the first time something is printed
// (src/shell/printing.cpp).
//
// Nothing here touches Qt's print support: a QPrinter asks the printing
// system for its default printer as it is made, on the thread that makes it,
// and a hung server would hold the window with it. The page is drawn into a
// PDF on the window's thread, which never waits for the printing system, and
// the file goes to the queue from a thread of its own (print/cups_job.h).

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>
#include <string>

#include "layout/fonts.h"
#include "layout/printer.h"
#include "print/cups_job.h"

namespace kobrix {

namespace {

// The printer's own paper when it says, else the paper of the user's country.
QPageSize paperFor(const print::Destination* printer) {
    if (printer != nullptr && printer->width > 0 && printer->length > 0)
        return QPageSize(QSizeF(printer->width / 100.0, printer->length / 100.0), QPageSize::Millimeter);
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                        : QPageSize::A4);
}

// Lines of text down the page, a new page when one is full, into a PDF.
class PdfDocument : public LinePrinter {
public:
    // `name` is the document's title, which print queues show and PDF printers
    // name their file after.
    PdfDocument(std::unique_ptr<QFile> file, const QPageSize& paper, std::string_view name)
        : file_(std::move(file)), writer_(file_.get()), name_(name) {
        writer_.setTitle(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        writer_.setCreator(QStringLiteral("KOBRIX"));
        writer_.setPageLayout(
            QPageLayout(paper, QPageLayout::Portrait, QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter));
    }
    ~PdfDocument() override {
        if (painter_.isActive()) painter_.end();
    }

    void printLine(std::string_view text) override {
        if (!begin()) return;
        const QRect page = writer_.pageLayout().paintRectPixels(writer_.resolution());
        const int lineHeight = painter_.fontMetrics().lineSpacing();
        if (y_ + lineHeight > page.height()) {
            writer_.newPage();
            y_ = 0;
        }
        painter_.drawText(0, y_ + painter_.fontMetrics().ascent(),
                          QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        y_ += lineHeight;
    }

    // A PDF file that ends short (a full disk) is no document: the message
    // then says that the job could not be written.
    std::string_view endDocument() override { return finish() ? std::string_view() : kJobNotWritten; }

protected:
    // Ends the document and closes its file: whether every byte reached it.
    bool finish() {
        // A document without a line is still a page.
        const bool drawn = begin() && painter_.end();
        started_ = false;
        const bool flushed = file_->flush();
        file_->close();
        if (drawn && flushed && file_->error() == QFileDevice::NoError) return true;
        std::fprintf(stderr, "kobrix: the print job could not be written to %s: %s\n", qPrintable(file_->fileName()),
                     qPrintable(drawn ? file_->errorString() : QStringLiteral("the PDF writer did not start")));
        return false;
    }

    QFile& file() { return *file_; }
    const std::string& name() const { return name_; }

private:
    bool begin() {
        if (started_) return painter_.isActive();
        started_ = true;
        y_ = 0;
        if (!painter_.begin(&writer_)) return false;
        // The program registered the embedded typeface as it set itself up.
        QFont font(QString::fromLatin1(kFamily));
        font.setPointSizeF(12);
        painter_.setFont(QFont(font, &writer_));
        return true;
    }

    std::unique_ptr<QFile> file_;
    QPdfWriter writer_;
    std::string name_;
    QPainter painter_;
    bool started_ = false;
    int y_ = 0;
};

// A document for a print queue: written to a spool file in the temporary
// folder, handed to the queue at its end, and the file removed then (or when
// the document goes, if the program ends first).
class QueuedDocument : public PdfDocument {
public:
    QueuedDocument(std::unique_ptr<QTemporaryFile> spool, print::Destination printer, std::string_view name)
        : PdfDocument(std::move(spool), paperFor(&printer), name), printer_(std::move(printer)) {}

    std::string_view endDocument() override {
        // A job that could not be written whole is not sent.
        if (!finish()) {
            file().remove();
            return kJobNotWritten;
        }
        const print::Answer answer =
            print::handOver(printer_, QFile::encodeName(file().fileName()).toStdString(), name());
        file().remove();
        switch (answer) {
            case print::Answer::Taken:
            case print::Answer::Ending:
                return {};
            case print::Answer::Silent:
                return kPrinterSilent;
            case print::Answer::NoPrinter:
            case print::Answer::Refused:
                break;
        }
        return kPrinterRefused;
    }

private:
    print::Destination printer_;
};

LinePrinter* openQueue(std::string_view document, std::string_view& failure) {
    print::Destination printer;
    switch (print::findDefaultPrinter(printer)) {
        case print::Answer::Taken:
            break;
        case print::Answer::NoPrinter:
            failure = kNoPrinter;
            return nullptr;
        case print::Answer::Refused:
            failure = kPrinterRefused;
            return nullptr;
        case print::Answer::Silent:
            failure = kPrinterSilent;
            return nullptr;
        case print::Answer::Ending:
            failure = {};
            return nullptr;
    }
    auto spool = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/kobrix-print-XXXXXX.pdf"));
    if (!spool->open()) {
        std::fprintf(stderr, "kobrix: cannot write the print job in %s: %s\n", qPrintable(QDir::tempPath()),
                     qPrintable(spool->errorString()));
        failure = kJobNotWritten;
        return nullptr;
    }
    return new QueuedDocument(std::move(spool), std::move(printer), document);
}

}  // namespace
}  // namespace kobrix

// The module's one entry: the machine's default printer or, given a file, a
// printer that writes a PDF there, for a document named `document`. Null with `failure` set to the message
// that says why when there is none (empty while the program is ending). The
// caller owns what it gets.
extern "C" __attribute__((visibility("default"))) kobrix::LinePrinter* kobrix_open_printer_3(
    const QString* pdfFile, std::string_view document, std::string_view* failure) {
    using namespace kobrix;
    if (pdfFile == nullptr) return openQueue(document, *failure);
    auto file = std::make_unique<QFile>(*pdfFile);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "kobrix: cannot write %s: %s\n", qPrintable(*pdfFile), qPrintable(file->errorString()));
        *failure = kJobNotWritten;
        return nullptr;
    }
    return new PdfDocument(std::move(file), paperFor(nullptr), document);
}
