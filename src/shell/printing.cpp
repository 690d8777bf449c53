#include "shell/printing.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "print/await.h"

namespace kobrix {

// The size and SHA-256 (in hex) of the printing module this program was built
// with, taken from the module at build time: no other file is loaded.
extern const std::int64_t kPrintingModuleSize;
extern const char kPrintingModuleSha256[];

namespace {

using OpenPrinter = LinePrinter* (*)(const QString* pdfFile, std::string_view document, std::string_view* failure);

// The module's entry, named for the form of its arguments.
constexpr char kEntry[] = "kobrix_open_printer_3";

// How long PRINT waits for the module's file, which a stalled network mount
// can hold for ever; it is read in a blink from a disk.
constexpr std::chrono::milliseconds kReadPatience{5000};

void say(const QString& line) {
    std::fprintf(stderr, "kobrix: %s\n", qPrintable(line));
    std::fflush(stderr);
}

std::string lastError() { return std::strerror(errno); }

// The module's file, read and checked on a thread of its own: what the
// window gets back once the thread is done.
struct Reading {
    Reading() = default;
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
    ~Reading() {
        if (copy >= 0) ::close(copy);
    }

    std::string path;     // where the module was found, empty when nowhere
    std::string problem;  // why it is not the module, empty when it is
    int copy = -1;        // a file in memory with exactly the bytes checked
};

// Whether the open file is the module this program was built with, byte for
// byte: a module damaged anywhere (a bad sector, a half-finished upgrade, a
// module of another build) would reach the dynamic loader, which dies of it.
// The bytes checked go into `reading.copy`, which is what is loaded, so that
// the file cannot change between the check and the load.
void check(int fd, Reading& reading) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        reading.problem = "cannot be read (" + lastError() + ")";
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        reading.problem = "is not a regular file";
        return;
    }
    if (status.st_size != kPrintingModuleSize) {
        reading.problem = "is damaged (it has " + std::to_string(status.st_size) + " bytes, not the " +
                          std::to_string(kPrintingModuleSize) + " it was built with)";
        return;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        reading.problem = "cannot be read (" + file.errorString().toStdString() + ")";
        return;
    }
    QByteArray bytes;
    while (bytes.size() < kPrintingModuleSize) {
        const QByteArray more = file.read(kPrintingModuleSize - bytes.size());
        if (more.isEmpty()) break;
        bytes += more;
    }
    if (bytes.size() != kPrintingModuleSize) {
        reading.problem = "cannot be read (" +
                          (file.error() != QFileDevice::NoError ? file.errorString().toStdString()
                                                                : std::string("it ends before its size")) +
                          ")";
        return;
    }
    if (QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() != kPrintingModuleSha256) {
        reading.problem = "is damaged (its bytes are not those it was built with)";
        return;
    }
    reading.copy = ::memfd_create("kobrix-print.so", MFD_CLOEXEC);
    QFile copy;
    if (reading.copy < 0 ||
        !copy.open(reading.copy, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle) ||
        copy.write(bytes) != bytes.size())
        reading.problem = "cannot be copied into memory (" +
                          (reading.copy < 0 ? lastError() : copy.errorString().toStdString()) + ")";
}

// On the reading thread: the first of `paths` there, opened without waiting
// for a writer (a FIFO) or a terminal, and checked.
void readModule(const std::vector<std::string>& paths, Reading& reading) {
    for (const std::string& path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0 && errno == ENOENT) continue;
        reading.path = path;
        if (fd < 0) {
            reading.problem = "cannot be read (" + lastError() + ")";
            return;
        }
        check(fd, reading);
        ::close(fd);
        return;
    }
}

// The module kept once it is loaded; until then every PRINT looks again, so
// that a module put right (a finished upgrade) serves without a restart.
OpenPrinter loadedModule = nullptr;

// The printing system's client (libcups, and the network and security
// libraries it brings) comes with the printing module, loaded the first time
// something is printed: the program starts without them. The module lies
// where the package puts it beside the program, or in the same folder in a
// build. Its file is read on a thread of its own, with the window answering
// meanwhile. Null when there is none to use, with `ending` set when the
// program ends meanwhile (nothing more is said then).
OpenPrinter printingModule(bool& ending) {
    if (loadedModule != nullptr) return loadedModule;
    const QString programs = QCoreApplication::applicationDirPath();
    std::vector<std::string> paths;
    for (const QString& path : {programs + QStringLiteral("/" KOBRIX_PRINT_MODULE_FROM_PROGRAM),
                                programs + QStringLiteral("/kobrix-print.so")})
        paths.push_back(QFile::encodeName(path).toStdString());
    auto reading = std::make_shared<Reading>();
    const Waited waited = awaitOnThread([reading, paths] { readModule(paths, *reading); }, kReadPatience);
    switch (waited) {
        case Waited::Done:
            break;
        case Waited::Ending:
            ending = true;
            return nullptr;
        case Waited::OutOfPatience:
            say(QStringLiteral("the printing module could not be read in %1 seconds: nothing can be printed")
                    .arg(kReadPatience.count() / 1000));
            return nullptr;
        case Waited::Unstarted:
            say(QStringLiteral("the printing module cannot be read (no thread to read it on): nothing can be printed"));
            return nullptr;
    }
    const QString path = QFile::decodeName(reading->path.c_str());
    if (reading->path.empty()) {
        say(QStringLiteral("the printing module (kobrix-print.so) is missing: nothing can be printed"));
        return nullptr;
    }
    if (!reading->problem.empty()) {
        say(QStringLiteral("the printing module %1 %2: nothing can be printed")
                .arg(path, QString::fromStdString(reading->problem)));
        return nullptr;
    }
    const QByteArray copy = "/proc/self/fd/" + QByteArray::number(reading->copy);
    void* module = ::dlopen(copy.constData(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        say(QStringLiteral("the printing module %1 cannot be loaded (%2): nothing can be printed")
                .arg(path, QString::fromLocal8Bit(::dlerror())));
        return nullptr;
    }
    loadedModule = reinterpret_cast<OpenPrinter>(::dlsym(module, kEntry));
    if (loadedModule == nullptr) {
        ::dlclose(module);
        say(QStringLiteral("the printing module %1 has no entry %2: nothing can be printed").arg(path, kEntry));
    }
    return loadedModule;
}

OpenedPrinter openThroughModule(const QString* pdfFile, std::string_view document) {
    bool ending = false;
    const OpenPrinter open = printingModule(ending);
    if (open == nullptr) return OpenedPrinter(ending ? std::string_view() : kPrintingModuleBroken);
    std::string_view failure = kNoPrinter;
    std::unique_ptr<LinePrinter> printer(open(pdfFile, document, &failure));
    if (printer) return printer;
    return OpenedPrinter(failure);
}

}  // namespace

OpenedPrinter openDefaultPrinter(std::string_view document) { return openThroughModule(nullptr, document); }

OpenedPrinter openPdfPrinter(const QString& file, std::string_view document) {
    return openThroughModule(&file, document);
}

}  // namespace kobrix
