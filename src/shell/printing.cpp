#include "shell/printing.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kobrix {

namespace {

using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);
using Section = ElfW(Shdr);

// The kind of object this program is, and so the only kind it can load.
constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kByteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

bool readAt(int fd, std::uint64_t offset, void* to, std::size_t length) {
    auto* at = static_cast<char*>(to);
    while (length > 0) {
        const ssize_t got = ::pread(fd, at, length, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        at += got;
        offset += static_cast<std::uint64_t>(got);
        length -= static_cast<std::size_t>(got);
    }
    return true;
}

// Whether `length` bytes from `offset` lie inside a file of `size` bytes,
// without an overflow that would let a forged header pass.
bool inside(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    return offset <= size && length <= size - offset;
}

// The machine this program runs on, as its own ELF header names it.
std::optional<ElfW(Half)> programMachine() {
    static const std::optional<ElfW(Half)> machine = []() -> std::optional<ElfW(Half)> {
        const int fd = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
        if (fd < 0) return std::nullopt;
        Header header{};
        const bool read = readAt(fd, 0, &header, sizeof header);
        ::close(fd);
        if (!read) return std::nullopt;
        return header.e_machine;
    }();
    return machine;
}

template <class Entry>
std::optional<std::vector<Entry>> readTable(int fd, std::uint64_t offset, std::uint64_t count) {
    std::vector<Entry> table(count);
    if (!readAt(fd, offset, table.data(), count * sizeof(Entry))) return std::nullopt;
    return table;
}

using OpenPrinter = LinePrinter* (*)(const QString* pdfFile, std::string_view document, std::string_view* failure);

// The module's entry, named for the form of its arguments: a module left
// from another version of the program is not called with the wrong ones.
constexpr char kEntry[] = "kobrix_open_printer_3";

void say(const QString& line) {
    std::fprintf(stderr, "kobrix: %s\n", qPrintable(line));
    std::fflush(stderr);
}

// The module kept once it is loaded; until then every PRINT looks again, so
// that a module put right (a finished upgrade) serves without a restart.
OpenPrinter loadedModule = nullptr;

OpenPrinter loadFrom(const QString& path, int fd) {
    if (const auto why = unloadableObject(fd)) {
        say(QStringLiteral("the printing module %1 is damaged (it %2): nothing can be printed")
                .arg(path, QString::fromStdString(*why)));
        return nullptr;
    }
    // Loaded through the descriptor that was checked, so that what is loaded
    // is the file checked, whatever happens to the path meanwhile.
    const QByteArray byDescriptor = "/proc/self/fd/" + QByteArray::number(fd);
    const QByteArray name = ::access(byDescriptor.constData(), R_OK) == 0 ? byDescriptor : QFile::encodeName(path);
    void* module = ::dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        say(QStringLiteral("the printing module %1 cannot be loaded (%2): nothing can be printed")
                .arg(path, QString::fromLocal8Bit(::dlerror())));
        return nullptr;
    }
    if (auto* entry = reinterpret_cast<OpenPrinter>(::dlsym(module, kEntry))) return entry;
    ::dlclose(module);
    say(QStringLiteral("%1 is not the printing module of this program: nothing can be printed").arg(path));
    return nullptr;
}

// The printing system's client (libcups, and the network and security
// libraries it brings) comes with the printing module, loaded the first time
// something is printed: the program starts without them. The module lies where the package puts it beside the
// program, or in the same folder in a build.
OpenPrinter printingModule() {
    if (loadedModule != nullptr) return loadedModule;
    const QString programs = QCoreApplication::applicationDirPath();
    for (const QString& path : {programs + QStringLiteral("/" KOBRIX_PRINT_MODULE_FROM_PROGRAM),
                                programs + QStringLiteral("/kobrix-print.so")}) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) continue;
        if (fd < 0) {
            say(QStringLiteral("the printing module %1 cannot be read (%2): nothing can be printed")
                    .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
            return nullptr;
        }
        loadedModule = loadFrom(path, fd);
        ::close(fd);
        return loadedModule;
    }
    say(QStringLiteral("the printing module (kobrix-print.so) is missing: nothing can be printed"));
    return nullptr;
}

OpenedPrinter openThroughModule(const QString* pdfFile, std::string_view document) {
    const OpenPrinter open = printingModule();
    if (open == nullptr) return OpenedPrinter(kPrintingModuleBroken);
    std::string_view failure = kNoPrinter;
    std::unique_ptr<LinePrinter> printer(open(pdfFile, document, &failure));
    if (printer) return printer;
    return OpenedPrinter(failure);
}

}  // namespace

std::optional<std::string> unloadableObject(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return "is not a file that can be read";
    const auto size = static_cast<std::uint64_t>(status.st_size);
    Header header{};
    if (!readAt(fd, 0, &header, sizeof header)) return "is shorter than an ELF header";
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "is not an ELF file";
    if (header.e_ident[EI_CLASS] != kClass) return "is built for another word size";
    if (header.e_ident[EI_DATA] != kByteOrder) return "is built for another byte order";
    if (header.e_ident[EI_VERSION] != EV_CURRENT || header.e_version != EV_CURRENT)
        return "is of an unknown ELF version";
    if (header.e_type != ET_DYN) return "is not a shared object";
    if (const auto machine = programMachine(); machine && header.e_machine != *machine)
        return "is built for another machine";
    if (header.e_ehsize != sizeof(Header) || header.e_phentsize != sizeof(Segment)) return "has a malformed header";

    if (header.e_phnum == 0 || header.e_phnum == PN_XNUM) return "has no program headers";
    if (!inside(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(Segment), size))
        return "ends before its program headers";
    const auto segments = readTable<Segment>(fd, header.e_phoff, header.e_phnum);
    if (!segments) return "cannot be read to its program headers";
    bool loads = false;
    bool dynamic = false;
    for (const Segment& segment : *segments) {
        if (segment.p_type != PT_LOAD && segment.p_type != PT_DYNAMIC) continue;
        if (!inside(segment.p_offset, segment.p_filesz, size)) return "ends before its segments do";
        if (segment.p_type == PT_LOAD && segment.p_filesz > segment.p_memsz) return "has a malformed segment";
        (segment.p_type == PT_LOAD ? loads : dynamic) = true;
    }
    if (!loads || !dynamic) return "has nothing a shared object loads";

    // The section headers are the loader's business only in part, but a file
    // cut short before them is not whole, whatever its segments say.
    if (header.e_shoff != 0 || header.e_shnum != 0) {
        if (header.e_shentsize != sizeof(Section)) return "has malformed section headers";
        std::uint64_t count = header.e_shnum;
        if (count == 0) {
            // More sections than the header can count: the first entry holds the number.
            Section first{};
            if (!inside(header.e_shoff, sizeof first, size) || !readAt(fd, header.e_shoff, &first, sizeof first))
                return "ends before its section headers";
            count = first.sh_size;
        }
        if (count > size / sizeof(Section) || !inside(header.e_shoff, count * sizeof(Section), size))
            return "ends before its section headers";
        const auto sections = readTable<Section>(fd, header.e_shoff, count);
        if (!sections) return "cannot be read to its section headers";
        for (const Section& section : *sections) {
            if (section.sh_type != SHT_NOBITS && section.sh_type != SHT_NULL &&
                !inside(section.sh_offset, section.sh_size, size))
                return "ends before its sections do";
        }
    }
    return std::nullopt;
}

OpenedPrinter openDefaultPrinter(std::string_view document) { return openThroughModule(nullptr, document); }

OpenedPrinter openPdfPrinter(const QString& file, std::string_view document) {
    return openThroughModule(&file, document);
}

}  // namespace kobrix
