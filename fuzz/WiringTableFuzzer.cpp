// A board's own segment table, any bytes. The first byte picks the file
// name the text comes with (none, .mem, .memb, .hex); the rest is the text.
//
// Checked: every entry's line and column point inside the text and its
// written text is what stands there; a value fits the bits its notation
// spells out, and no notation spells out more than 32; a label is a byte
// or -1, said by a source exactly when there is one, a point only with a
// label; each name reported undefined is a name, once, and stands where it
// is said to; reading the same text again gives the same entries.
#include "cli/wiring/TableReader.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool same(const codes::wiring::TableEntry& a, const codes::wiring::TableEntry& b)
{
    return a.value == b.value && a.notatedBits == b.notatedBits && a.line == b.line && a.column == b.column
        && a.written == b.written && a.label == b.label && a.labelSource == b.labelSource && a.withPoint == b.withPoint;
}

bool isNameCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.';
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

    const auto offsetOf = [&](std::size_t line, std::size_t column) {
        if (line == 0 || line > lineStarts.size() || column == 0)
            std::abort();
        return lineStarts[line - 1] + column - 1;
    };
    const codes::wiring::TableReading reading = codes::wiring::readTable(text, name);
    const std::vector<codes::wiring::TableEntry>& entries = reading.entries;
    for (const codes::wiring::TableEntry& entry : entries) {
        if (entry.written.empty())
            std::abort();
        const std::size_t offset = offsetOf(entry.line, entry.column);
        if (offset >= text.size() || text.substr(offset, entry.written.size()) != entry.written)
            std::abort();
        if (entry.label < -1 || entry.label > 255)
            std::abort();
        if ((entry.label == -1) != (entry.labelSource == codes::wiring::LabelSource::none))
            std::abort();
        if (entry.withPoint && entry.label == -1)
            std::abort();
        if (entry.notatedBits < 0 || entry.notatedBits > 32)
            std::abort();
        if (entry.notatedBits > 0 && entry.notatedBits < 32 && (entry.value >> entry.notatedBits) != 0)
            std::abort();
    }
    std::set<std::string> undefinedNames;
    for (const codes::wiring::UndefinedSymbol& symbol : reading.undefinedSymbols) {
        if (symbol.name.empty() || !undefinedNames.insert(symbol.name).second)
            std::abort();
        for (const char c : symbol.name)
            if (!isNameCharacter(c))
                std::abort();
        const std::size_t offset = offsetOf(symbol.line, symbol.column);
        if (text.substr(offset, symbol.name.size()) != symbol.name)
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
