#pragma once

#include <QString>

#include <memory>

#include "layout/screen.h"

namespace kobrix {

// The machine's default printer, or null when it has none. Both are null, too,
// when the printing module cannot be loaded, which the error output says.
std::unique_ptr<LinePrinter> openDefaultPrinter();

// A printer that writes its document to a PDF file.
std::unique_ptr<LinePrinter> openPdfPrinter(const QString& file);

}  // namespace kobrix
