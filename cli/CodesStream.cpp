#include "cli/CodesStream.h"

#include "cli/CodeTable.h"
#include "cli/CodeWriter.h"
#include "cli/FontListing.h"
#include "cli/ListingFormats.h"
#include "cli/TextScanner.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace codes {

namespace {

// Bytes kept in front of each block for those carried over from the last.
constexpr std::size_t carryRoom = 4;

bool isLineBreak(unsigned char c) { return c == '\r' || c == '\n'; }

// How many bytes at the end of [begin, end) start a UTF-8 sequence that
// the block does not finish. Decoding them again in front of the next block
// gives what decoding the whole text would.
std::size_t unfinishedUtf8(const unsigned char* begin, const unsigned char* end)
{
    for (std::size_t i = 1; i <= 3 && i <= static_cast<std::size_t>(end - begin); ++i) {
        const unsigned char c = end[-static_cast<std::ptrdiff_t>(i)];
        if (c < 0x80)
            return 0;
        if (c >= 0xC0) {
            const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            return i < length ? i : 0;
        }
    }
    return 0;
}

class TextSource : public Source {
public:
    explicit TextSource(std::string text) : text_(std::move(text)) {}
    std::size_t read(char* buffer, std::size_t size) override
    {
        const std::size_t n = std::min(size, text_.size() - at_);
        std::copy_n(text_.data() + at_, n, buffer);
        at_ += n;
        return n;
    }

private:
    std::string text_;
    std::size_t at_ = 0;
};

// Feeds the scanner whole characters, block by block. With dropFinalBreak,
// as the window reads its memo, one line break at the very end after a
// non-empty last line is not part of the text: a line break that ends a
// block waits until it is known whether anything follows it.
void pump(Source& source, std::size_t blockSize, bool utf8, bool dropFinalBreak, TextScanner& scanner,
          OutputBuffer& out)
{
    const auto buffer = std::make_unique_for_overwrite<unsigned char[]>(carryRoom + blockSize);
    unsigned char* const start = buffer.get() + carryRoom;
    std::size_t carried = 0;
    bool carriedBreak = false;
    // The byte before the held line break, if the text has one.
    int beforeBreak = -1;
    for (;;) {
        const std::size_t n = source.read(reinterpret_cast<char*>(start), blockSize);
        if (n == 0)
            break;
        unsigned char* const begin = start - carried;
        unsigned char* const end = start + n;
        std::size_t hold = 0;
        carriedBreak = false;
        if (dropFinalBreak && isLineBreak(end[-1])) {
            hold = end - begin >= 2 && end[-2] == '\r' && end[-1] == '\n' ? 2 : 1;
            carriedBreak = true;
        } else if (utf8) {
            hold = unfinishedUtf8(begin, end);
        }
        unsigned char* const scanEnd = end - hold;
        if (scanEnd > begin)
            beforeBreak = scanEnd[-1];
        scanner.scan(begin, scanEnd);
        if (carriedBreak)
            scanner.lineBreakFollows(std::string_view(reinterpret_cast<const char*>(scanEnd), hold));
        std::copy(scanEnd, end, start - hold);
        carried = hold;
        out.flush();
    }
    const bool dropped = carriedBreak && beforeBreak >= 0 && !isLineBreak(static_cast<unsigned char>(beforeBreak));
    if (!dropped)
        scanner.scan(start - carried, start);
}

// What --font and rom-decimal write: the table alone, as a toolchain
// format or a stream of codes with its final newline. Throws TableError.
void writeTable(const Options& options, const CodeTable& table, OutputBuffer& out)
{
    const FormatRow& format = *options.format;
    if (format.decimalDisplay) {
        out.put(writeRom(decimalDisplayRom(decimalGlyphs(options, table), options.order.width(), options.blankZeros)));
        return;
    }
    const CodeListing font = fontListing(options, table);
    if (format.listing) {
        out.put(format.listing(font));
        return;
    }
    FormatContext context;
    context.width = font.width;
    context.name = options.name;
    const std::unique_ptr<FormatWriter> writer = format.writer(context);
    const Layout layout = writer->layout();
    const CodeTexts texts(*writer, layout);
    StreamLayout stream(layout, texts, out);
    for (const ListedCode& entry : font.codes)
        stream.write(entry.code);
    stream.finish();
    out.put('\n');
}

} // namespace

Status convertStream(const Options& options, Source& source, Sink& sink, const ReportLine& report, std::size_t blockSize)
{
    CodeTable table;
    try {
        table = options.tableFile
            ? tableFromFile(*options.tableFile, options.layout(), options.tableCp1251, options.anode)
            : builtInTable(options.layout(), options.anode);
    } catch (const TableError& error) {
        report(error.what());
        return Status::unusable;
    }

    if (options.format->binary && sink.isTerminal()) {
        report("--format " + std::string(options.format->name) + " writes binary bytes: send standard output to a file");
        return Status::unusable;
    }
    if (options.font || options.format->decimalDisplay) {
        OutputBuffer out(sink);
        try {
            writeTable(options, table, out);
        } catch (const TableError& error) {
            report(error.what());
            return Status::unusable;
        }
        try {
            out.finish();
        } catch (const StreamError& error) {
            report(error.what());
            return Status::ioFailed;
        }
        return Status::done;
    }

    if (options.format->image) {
        std::string map;
        try {
            map = options.format->image(table);
        } catch (const TableError& error) {
            report(error.what());
            return Status::unusable;
        }
        if (sink.isTerminal()) {
            report("--format " + std::string(options.format->name) + " writes " + std::to_string(map.size())
                   + " binary bytes: send standard output to a file");
            return Status::unusable;
        }
        try {
            sink.write(map);
        } catch (const StreamError& error) {
            report(error.what());
            return Status::ioFailed;
        }
        return Status::done;
    }

    UnknownReporter reporter(report);
    OutputBuffer out(sink);
    std::unique_ptr<CodeWriter> writer;
    try {
        writer = std::make_unique<CodeWriter>(options, table, out, reporter);
    } catch (const TableError& error) {
        report(error.what());
        return Status::unusable;
    }
    std::vector<ListedCode> listed;
    if (options.format->listing)
        writer->listInto(listed);
    // The window turns every line-break token in its result into CR LF.
    // Only the code text can hold one: where a "<" can be copied, or a row's
    // code text written as it stands holds one.
    if (writer->copiesUnknown() && !options.frames) {
        bool tokens = table.rowOfByte()['<'] < 0;
        if (writer->verbatim())
            for (const convert::TableRow& row : table.rows)
                tokens = tokens || row.code.find('<') != std::string::npos;
        out.replaceLineBreakTokens(tokens);
    }

    try {
        TextScanner scanner(options.encoding == InputEncoding::Cp1251 && options.words.empty() ? Encoding::Cp1251
                                                                                               : Encoding::Utf8,
                            table, *writer, out);
        if (options.words.empty()) {
            pump(source, blockSize, options.encoding == InputEncoding::Utf8, true, scanner, out);
        } else {
            std::string text;
            for (std::size_t i = 0; i < options.words.size(); ++i)
                text += (i ? " " : "") + options.words[i];
            TextSource words(std::move(text));
            pump(words, blockSize, true, false, scanner, out);
        }
        scanner.finish();
        const bool written = writer->finish();
        if (options.format->listing) {
            out.put(options.format->listing(
                {options.name, options.order.width(), listed, options.order.apply(table.anode ? table.layout->all() : 0)}));
            out.finish();
            const bool anyLeftOut = reporter.count() > 0;
            return anyLeftOut && !options.skipUnknown ? Status::leftOut : Status::done;
        }
        out.finish();
        if (!written) {
            report("no codes for the C array " + options.name + " (C allows no empty array), nothing written");
            return Status::leftOut;
        }
        out.put('\n');
        out.finish();
    } catch (const StreamError& error) {
        report(error.what());
        return Status::ioFailed;
    }
    const bool anyLeftOut = reporter.count() > 0;
    return anyLeftOut && !options.skipUnknown ? Status::leftOut : Status::done;
}

} // namespace codes
