#pragma once

#include <QString>

#include <string_view>

#include "layout/printer.h"

namespace kobrix {

// The machine's default printer, or why there is none: no printer, a printer
// that does not answer, or a printing module that is missing or damaged (which
// the error output also says, in one line): only the module this program
// was built with is loaded, byte for byte. Asking the printer can take a few
// seconds; the window answers meanwhile.
OpenedPrinter openDefaultPrinter(std::string_view document);

// A printer that writes its document to a PDF file.
OpenedPrinter openPdfPrinter(const QString& file, std::string_view document);

}  // namespace kobrix
