// Gives a TrueType font a family name of its own, so that a font of the old
// name installed on the machine can never stand in for the one the program
// carries:
//
//     rename_font IN OUT "OLD FAMILY" "NEW FAMILY"
//
// The family, full, unique and PostScript names (the last without blanks)
// have OLD replaced by NEW, on every platform of the name table; copyright,
// trademark and licence texts stay as they are. The other tables are copied
// unchanged, and the checksums made good again. Fails unless the family
// name comes out as NEW.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

struct Table {
    std::uint32_t tag = 0;
    Bytes data;
};

std::uint32_t tagOf(const char (&name)[5]) {
    return std::uint32_t(name[0]) << 24 | std::uint32_t(name[1]) << 16 | std::uint32_t(name[2]) << 8 |
           std::uint32_t(name[3]);
}

std::uint32_t read16(const Bytes& b, std::size_t at) {
    if (at + 2 > b.size()) throw std::out_of_range("past the end of the font");
    return std::uint32_t(b[at]) << 8 | b[at + 1];
}

std::uint32_t read32(const Bytes& b, std::size_t at) { return read16(b, at) << 16 | read16(b, at + 2); }

void put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<unsigned char>(v >> 8));
    b.push_back(static_cast<unsigned char>(v));
}

void set32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

// The table checksum: the sum of its big-endian words, padded with zeros.
std::uint32_t checksum(const Bytes& b) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < b.size(); i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k) word = word << 8 | (i + k < b.size() ? b[i + k] : 0);
        sum += word;
    }
    return sum;
}

// `text` as a name record of the platform stores it: UTF-16 big-endian for
// Unicode and Windows, one byte a letter for Macintosh Roman (ASCII here).
Bytes encoded(const std::string& text, std::uint32_t platform) {
    Bytes out;
    for (const char c : text) {
        if (platform != 1) out.push_back(0);
        out.push_back(static_cast<unsigned char>(c));
    }
    return out;
}

// Replaces every `from` in `b` by `to`, on whole letters of the encoding.
void replaceAll(Bytes& b, const Bytes& from, const Bytes& to, std::size_t letter) {
    for (std::size_t at = 0; at + from.size() <= b.size();) {
        if (std::equal(from.begin(), from.end(), b.begin() + at)) {
            b.erase(b.begin() + at, b.begin() + at + from.size());
            b.insert(b.begin() + at, to.begin(), to.end());
            at += to.size();
        } else {
            at += letter;
        }
    }
}

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// The name table, rebuilt with the names renamed; format 0 only, which is
// what fonts with no language-tag records use. Gathers the family names as
// they come out, with their platforms.
Bytes renamed(const Bytes& name, const std::string& from, const std::string& to, std::vector<Bytes>& families,
              std::vector<std::uint32_t>& familyPlatforms) {
    if (read16(name, 0) != 0) throw std::runtime_error("name table of an unknown format");
    const std::uint32_t count = read16(name, 2);
    const std::uint32_t storage = read16(name, 4);
    Bytes records, strings;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t r = 6 + 12 * i;
        const std::uint32_t platform = read16(name, r), encoding = read16(name, r + 2), language = read16(name, r + 4),
                            id = read16(name, r + 6), length = read16(name, r + 8), offset = read16(name, r + 10);
        if (storage + offset + length > name.size()) throw std::out_of_range("name record past the table");
        Bytes text(name.begin() + storage + offset, name.begin() + storage + offset + length);
        // Family, unique, full, PostScript, typographic family, WWS family.
        const bool aName = id == 1 || id == 3 || id == 4 || id == 6 || id == 16 || id == 21;
        if (aName) {
            const std::size_t letter = platform == 1 ? 1 : 2;
            replaceAll(text, encoded(from, platform), encoded(to, platform), letter);
            replaceAll(text, encoded(withoutBlanks(from), platform), encoded(withoutBlanks(to), platform), letter);
        }
        if (id == 1) {
            families.push_back(text);
            familyPlatforms.push_back(platform);
        }
        put16(records, platform);
        put16(records, encoding);
        put16(records, language);
        put16(records, id);
        put16(records, static_cast<std::uint32_t>(text.size()));
        put16(records, static_cast<std::uint32_t>(strings.size()));
        strings.insert(strings.end(), text.begin(), text.end());
        if (strings.size() > 0xFFFF) throw std::runtime_error("name table too large");
    }
    Bytes out;
    put16(out, 0);
    put16(out, count);
    put16(out, 6 + 12 * count);
    out.insert(out.end(), records.begin(), records.end());
    out.insert(out.end(), strings.begin(), strings.end());
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s IN OUT \"OLD FAMILY\" \"NEW FAMILY\"\n", argv[0]);
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error("cannot read the font");
        const Bytes font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string from = argv[3], to = argv[4];

        const std::uint32_t version = read32(font, 0);
        if (version != 0x00010000 && version != tagOf("true")) throw std::runtime_error("not a TrueType font");
        const std::uint32_t count = read16(font, 4);
        std::vector<Table> tables;
        std::vector<Bytes> families;
        std::vector<std::uint32_t> platforms;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t r = 12 + 16 * i;
            Table table;
            table.tag = read32(font, r);
            const std::uint32_t offset = read32(font, r + 8), length = read32(font, r + 12);
            if (std::size_t(offset) + length > font.size()) throw std::out_of_range("table past the end of the font");
            table.data.assign(font.begin() + offset, font.begin() + offset + length);
            if (table.tag == tagOf("name")) table.data = renamed(table.data, from, to, families, platforms);
            if (table.tag == tagOf("head")) {
                if (table.data.size() < 12) throw std::out_of_range("head table too short");
                set32(table.data, 8, 0);  // the whole-file adjustment, made below
            }
            tables.push_back(std::move(table));
        }
        if (families.empty()) throw std::runtime_error("the font has no family name");
        for (std::size_t i = 0; i < families.size(); ++i) {
            if (families[i] != encoded(to, platforms[i]))
                throw std::runtime_error("a family name did not become \"" + to + "\"");
        }

        // The same header and directory, the tables one after another in
        // their order, each on a four-byte boundary.
        Bytes out(font.begin(), font.begin() + 12);
        const std::size_t directory = out.size();
        out.resize(directory + 16 * tables.size());
        std::size_t headAt = 0;
        for (std::size_t i = 0; i < tables.size(); ++i) {
            const Table& table = tables[i];
            const std::size_t offset = out.size();
            if (table.tag == tagOf("head")) headAt = offset;
            set32(out, directory + 16 * i, table.tag);
            set32(out, directory + 16 * i + 4, checksum(table.data));
            set32(out, directory + 16 * i + 8, static_cast<std::uint32_t>(offset));
            set32(out, directory + 16 * i + 12, static_cast<std::uint32_t>(table.data.size()));
            out.insert(out.end(), table.data.begin(), table.data.end());
            out.resize((out.size() + 3) / 4 * 4, 0);
        }
        if (headAt == 0) throw std::runtime_error("the font has no head table");
        set32(out, headAt + 8, 0xB1B0AFBAu - checksum(out));

        std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        if (!file) throw std::runtime_error("cannot write the font");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "rename_font: %s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
