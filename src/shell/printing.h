#pragma once

#include <QString>

#include <optional>
#include <string>

#include "layout/screen.h"

namespace kobrix {

// The machine's default printer, or why there is none: no printer, a printer
// that does not answer, or a printing module that is missing or damaged (which
// the error output also says, in one line). Asking the printer can take a few
// seconds; the window answers meanwhile.
OpenedPrinter openDefaultPrinter(std::string_view document);

// A printer that writes its document to a PDF file.
OpenedPrinter openPdfPrinter(const QString& file, std::string_view document);

// Why the file at `path` is not a whole shared object that this program can
// load, or nothing when it is one: the check that keeps a truncated or foreign
// file from reaching the dynamic loader (which dies of SIGBUS on a file that
// ends before its segments do). `fd` is the file, open for reading.
std::optional<std::string> unloadableObject(int fd);

}  // namespace kobrix
