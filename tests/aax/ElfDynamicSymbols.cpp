/*
 * Reads a whole file into memory and walks its 64-bit ELF section headers. It collects the defined
 * global and weak symbol names from each dynamic-symbol section, using the string table that
 * section links to. Each read is bounds-checked through readRecord. An out-of-range symbol, string
 * table or name empties the whole result, while an unreadable or non-dynamic section header is
 * skipped.
 */
#include "ElfDynamicSymbols.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{
template <typename Record> bool readRecord (const std::vector<char>& bytes, uint64_t offset, Record& record)
{
    // The offset is tested first so the subtraction cannot wrap; e.g. with size 10 and offset 12,
    // the check fails before 10 - 12 is computed.
    if (offset > bytes.size() || bytes.size() - offset < sizeof (Record))
        return false;

    // memcpy copies the bytes out, avoiding unaligned reads from the char buffer.
    std::memcpy (&record, bytes.data() + offset, sizeof (Record));
    return true;
}
} // namespace

std::set<std::string> readExportedSymbols (const std::string& path)
{
    std::ifstream file (path, std::ios::binary);
    const std::vector<char> bytes ((std::istreambuf_iterator<char> (file)), std::istreambuf_iterator<char>());

    Elf64_Ehdr header{};

    if (!readRecord (bytes, 0, header) || std::memcmp (header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64)
        return {};

    std::set<std::string> names;

    for (uint16_t i = 0; i < header.e_shnum; ++i)
    {
        Elf64_Shdr section{};

        if (!readRecord (bytes, header.e_shoff + uint64_t{i} * header.e_shentsize, section) ||
            section.sh_type != SHT_DYNSYM || section.sh_entsize == 0)
            continue;

        Elf64_Shdr strings{};

        // A dynamic-symbol section's sh_link is the index of the section holding its names.
        if (!readRecord (bytes, header.e_shoff + uint64_t{section.sh_link} * header.e_shentsize, strings))
            return {};

        for (uint64_t entry = 0; entry < section.sh_size / section.sh_entsize; ++entry)
        {
            Elf64_Sym symbol{};

            if (!readRecord (bytes, section.sh_offset + entry * section.sh_entsize, symbol))
                return {};

            const auto binding = ELF64_ST_BIND (symbol.st_info);

            // Undefined entries are imports, and local bindings are not visible outside the
            // library.
            if (symbol.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK))
                continue;

            const auto nameOffset = strings.sh_offset + symbol.st_name;

            if (nameOffset >= bytes.size())
                return {};

            // strnlen stops at the buffer's end if the name has no NUL.
            names.insert (std::string (bytes.data() + nameOffset,
                                       strnlen (bytes.data() + nameOffset, bytes.size() - nameOffset)));
        }
    }

    return names;
}
