// A board's own segment table, any bytes. The first byte picks the file
// name the text comes with (none, .mem, .memb, .hex); the rest is the text.
//
// Checked: every entry's line and column point inside the text and its
// written text is what stands there; a value fits the bits its notation
// spells out, and no notation spells out more than 32; reading the same
// text again gives the same entries.
#include "cli/wiring/TableReader.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool same(const codes::wiring::TableEntry& a, const codes::wiring::TableEntry& b)
{
    return a.value == b.value && a.notatedBits == b.notatedBits && a.line == b.line && a.column == b.column
        && a.written == b.written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char* const names[] = {"", "table.mem", "table.memb", "table.hex"};
    const std::string_view name = names[data[0] % 4];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::vector<std::size_t> lineStarts{0};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            lineStarts.push_back(i + 1);

    const std::vector<codes::wiring::TableEntry> entries = codes::wiring::readTableEntries(text, name);
    for (const codes::wiring::TableEntry& entry : entries) {
        if (entry.line == 0 || entry.line > lineStarts.size() || entry.column == 0 || entry.written.empty())
            std::abort();
        const std::size_t offset = lineStarts[entry.line - 1] + entry.column - 1;
        if (offset >= text.size() || text.substr(offset, entry.written.size()) != entry.written)
            std::abort();
        if (entry.notatedBits < 0 || entry.notatedBits > 32)
            std::abort();
        if (entry.notatedBits > 0 && entry.notatedBits < 32 && (entry.value >> entry.notatedBits) != 0)
            std::abort();
    }
    const std::vector<codes::wiring::TableEntry> again = codes::wiring::readTableEntries(text, name);
    if (again.size() != entries.size())
        std::abort();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!same(entries[i], again[i]))
            std::abort();
    return 0;
}
