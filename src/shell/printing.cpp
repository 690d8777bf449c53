#include "shell/printing.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace kobrix {

namespace {

using OpenPrinter = LinePrinter* (*)(const QString* pdfFile);

// Qt's print support comes with the printing module, loaded the first time
// something is printed: the program starts without it. The module lies where
// the package puts it beside the program, or in the same folder in a build.
OpenPrinter printingModule() {
    static const OpenPrinter open = []() -> OpenPrinter {
        const QString programs = QCoreApplication::applicationDirPath();
        for (const QString& path : {programs + QStringLiteral("/" KOBRIX_PRINT_MODULE_FROM_PROGRAM),
                                    programs + QStringLiteral("/kobrix-print.so")}) {
            if (!QFileInfo::exists(path)) continue;
            void* module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
            if (module == nullptr) {
                qWarning("kobrix: cannot load the printing module: %s", ::dlerror());
                continue;
            }
            if (auto* entry = reinterpret_cast<OpenPrinter>(::dlsym(module, "kobrix_open_printer"))) return entry;
            qWarning("kobrix: %s is not the printing module", qPrintable(path));
        }
        qWarning("kobrix: the printing module (kobrix-print.so) is missing: nothing can be printed");
        return nullptr;
    }();
    return open;
}

std::unique_ptr<LinePrinter> openThroughModule(const QString* pdfFile) {
    const OpenPrinter open = printingModule();
    return std::unique_ptr<LinePrinter>(open != nullptr ? open(pdfFile) : nullptr);
}

}  // namespace

std::unique_ptr<LinePrinter> openDefaultPrinter() { return openThroughModule(nullptr); }

std::unique_ptr<LinePrinter> openPdfPrinter(const QString& file) { return openThroughModule(&file); }

}  // namespace kobrix
