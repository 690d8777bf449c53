#pragma once

// What a screen prints on, and what printing can meet: the one interface
// between the screens and the printing module, which implements it.

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

#include "common/result.h"

namespace kobrix {

// One printed document: a line of text per call, then the end of the document,
// which hands it to the printer and says what became of it: empty when the
// printer took it, else the text of the message box that tells the user why not.
class LinePrinter {
public:
    virtual ~LinePrinter() = default;
    virtual void printLine(std::string_view text) = 0;
    virtual std::string_view endDocument() = 0;
};

// What printing can meet besides a missing printer.
inline constexpr std::string_view kPrintingModuleBroken = "THE PRINTING MODULE IS MISSING OR DAMAGED";
inline constexpr std::string_view kPrinterRefused = "THE PRINTER REFUSED THE JOB";
inline constexpr std::string_view kPrinterSilent = "THE PRINTER DOES NOT ANSWER";
inline constexpr std::string_view kJobNotWritten = "THE PRINT JOB COULD NOT BE WRITTEN";

// A printer to print on, or why there is none: the text of the message box
// that says so (none at all while the program is ending).
struct OpenedPrinter {
    // A null printer is a machine without one.
    OpenedPrinter(std::unique_ptr<LinePrinter> opened)  // NOLINT(google-explicit-constructor)
        : printer(std::move(opened)), failure(printer ? std::string_view() : kNoPrinter) {}
    // The machine has no printer.
    OpenedPrinter(std::nullptr_t) : failure(kNoPrinter) {}  // NOLINT(google-explicit-constructor)
    explicit OpenedPrinter(std::string_view why) : failure(why) {}

    std::unique_ptr<LinePrinter> printer;
    std::string_view failure;
};

}  // namespace kobrix
