// brindlemax-codes' command line. The input is an argument vector, the
// arguments separated by NUL bytes. --table names one fixed small table,
// and files are read from memory, so that no argument reaches the disk.
//
// Checked: a usage error is one non-empty line; otherwise the options run on
// a short text and give a known exit status, one line per report, nothing
// on standard output when the status is 2, and output ending in a newline
// when the status is 0 (map-seg7: exactly 128 bytes, no newline, bit 7
// clear; map-seg14: 256 bytes, bits 14 and 15 of each big-endian entry
// clear).
#include "cli/io/FileSystem.h"
#include "cli/io/MemoryStreams.h"
#include "cli/options/Options.h"
#include "cli/stream/Conversion.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The standard input every run reads.
constexpr std::string_view input = "12:3.4 Ёж#\r\nAb\n\n8.";

const codes::FileSystem& files()
{
    static const codes::MemoryFileSystem held = [] {
        codes::MemoryFileSystem table;
        table.add("table.txt", "1~$06,;\n:~$48,;\nab~$10,;\n\\ \\~$00,;\n");
        return table;
    }();
    return held;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size && arguments.size() <= 16; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    if (size == 0)
        arguments.clear();

    const auto parsed = codes::parseArguments(arguments);
    if (const auto* error = std::get_if<codes::UsageError>(&parsed)) {
        if (error->message.empty() || error->message.find('\n') != std::string::npos)
            std::abort();
        return 0;
    }
    codes::Options options = std::get<codes::Options>(parsed);
    if (options.help || options.version)
        return 0;
    if (options.tableFile)
        options.tableFile = "table.txt";

    codes::MemorySource source(input);
    codes::MemorySink sink;
    const auto status =
        static_cast<int>(codes::convertStream(options, files(), source, sink, [](std::string_view line) {
            if (line.empty() || line.find('\n') != std::string_view::npos)
                std::abort();
        }));
    if (status > static_cast<int>(codes::Status::leftOut)) {
        // The fixed table has only codes; the command line was accepted.
        if (status != static_cast<int>(codes::Status::unusable) || !sink.text().empty())
            std::abort();
        return 0;
    }
    const codes::FormatRow& format = *options.format;
    // The kernel's tables, for one segment count each.
    if (format.kind == codes::FormatKind::DeviceImage && format.accepts.segments != 0) {
        const bool seg14 = format.accepts.segments == 14;
        if (status != static_cast<int>(codes::Status::done) || sink.text().size() != (seg14 ? 256u : 128u))
            std::abort();
        // The high byte of each entry in map-seg14, every byte in map-seg7.
        for (std::size_t i = 0; i < sink.text().size(); i += seg14 ? 2 : 1)
            if (static_cast<unsigned char>(sink.text()[i]) & (seg14 ? 0xC0 : 0x80))
                std::abort();
    } else if (format.binary) {
        // Whole codes; the decimal display's EEPROM one per address.
        const std::size_t codeSize = static_cast<std::size_t>(options.order.width() / 8);
        if (sink.text().size() % codeSize != 0
            || (format.kind == codes::FormatKind::DeviceImage && sink.text().size() != 2048 * codeSize))
            std::abort();
    } else if (status == static_cast<int>(codes::Status::done) && (sink.text().empty() || sink.text().back() != '\n')) {
        std::abort();
    }
    return 0;
}
