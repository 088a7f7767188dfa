// A table file for brindlemax-codes. The first byte picks the reading
// (bit 0: Windows-1251, bit 1: common anode, bit 2: 14 segments rather than
// 7); the rest is the file.
//
// Checked: the file either gives a clear error that names its line or row,
// or a table whose rows' codes fit the segments wherever the codes are
// worked with as numbers (with common anode, every row's; at 14 segments a
// table with a row that holds no code is refused when converting); converting a row's find text
// alone gives what the window's replacement gives for it (the row's own code
// text when it is the first row for that text and no earlier row takes part
// of it), in the code text (7 segments) and, as numbers, in hex.
#include "cli/io/FileSystem.h"
#include "cli/io/MemoryStreams.h"
#include "cli/table/CodeTable.h"
#include "cli/options/Options.h"
#include "cli/stream/Conversion.h"
#include "convert/CharacterTable.h"
#include "convert/RowMatching.h"
#include "runtime/CodeText.h"
#include "runtime/Cp1251.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// The converter run on text with the table in file; nothing when it refuses.
std::optional<std::string> converted(const codes::FileSystem& files, const std::string& file, bool cp1251, bool anode,
                                     int segments, std::string_view format, const std::string& text)
{
    codes::Options options;
    options.segments = segments;
    options.order = codes::BitOrder::natural(*codes::segmentLayout(segments));
    options.tableFile = file;
    options.tableCp1251 = cp1251;
    options.anode = anode;
    options.format = codes::findFormat(format);
    options.encoding = codes::TextEncoding::Cp1251;
    codes::MemorySource source(text);
    codes::MemorySink sink;
    const codes::Status status = codes::convertStream(options, files, source, sink, [](std::string_view) {});
    if (status != codes::Status::done && status != codes::Status::leftOut)
        return std::nullopt;
    return sink.text();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    const bool cp1251 = data[0] & 1;
    const bool anode = data[0] & 2;
    const int segments = data[0] & 4 ? 14 : 7;
    const codes::SegmentLayout& layout = *codes::segmentLayout(segments);
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    codes::CodeTable table;
    try {
        table = codes::tableFromBytes(bytes, "t", layout, cp1251, anode);
    } catch (const codes::TableError& error) {
        const std::string message = error.what();
        if (message.find("table t line ") != 0 && message.find("table t row ") != 0 && message.find("table row ") != 0)
            std::abort();
        return 0;
    }
    if (table.codes.size() != table.rows.size())
        std::abort();
    bool allCodes = true;
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        if (!table.rows[k].find.empty() && !table.codes[k])
            allCodes = false;
        if (table.codes[k] && (*table.codes[k] & ~layout.all()))
            std::abort();
    }
    if (anode && !allCodes)
        std::abort();

    codes::MemoryFileSystem files;
    const std::string file = files.add("t", bytes);

    // Wider codes are always worked with as numbers, so a row whose code
    // text is no code makes the table unusable there: the conversion refuses.
    if (segments != 7 && !allCodes) {
        if (converted(files, file, cp1251, anode, segments, "code", "x"))
            std::abort();
        return 0;
    }

    for (std::size_t k = 0; k < table.rows.size() && k < 16; ++k) {
        const std::string& find = table.rows[k].find;
        // Line breaks in a find text would meet the final line break rule of
        // standard input; 0x98 has no character to be copied as.
        if (find.empty() || find.find_first_of("\r\n\x98") != std::string::npos)
            continue;
        // The window's rule on the row's find text, line-break tokens turned
        // into CR LF, then as UTF-8. Wider codes go out at their full width
        // instead of as the table writes them: the numbers below check those.
        if (segments == 7) {
            const std::string window =
                rt::utf8FromCp1251(convert::replaceAll(convert::replaceRows(find, table.rows), "<#13#10>", "\r\n"));
            if (converted(files, file, cp1251, anode, segments, "code", find) != std::optional(window + "\n"))
                std::abort();
        }
        if (!allCodes)
            continue;
        // The same pieces as numbers; characters no row takes are left out.
        std::string expected;
        convert::visitPieces(find, table.rows, [&](std::size_t, std::size_t, std::size_t row) {
            if (row == convert::keptByte)
                return;
            char digits[16];
            std::snprintf(digits, sizeof digits, segments == 7 ? "%02X" : "%04X", *table.codes[row]);
            expected += (expected.empty() ? "" : " ") + std::string(digits);
        });
        if (converted(files, file, cp1251, anode, segments, "hex", find) != std::optional(expected + "\n"))
            std::abort();
    }
    return 0;
}
