#include "cli/stream/Conversion.h"

#include "cli/stream/OutputWriter.h"
#include "cli/io/MemoryStreams.h"
#include "cli/formats/FontListing.h"
#include "cli/formats/ModuleFont.h"
#include "cli/options/ModuleOptions.h"
#include "cli/table/TableInForce.h"
#include "cli/stream/TextScanner.h"
#include "cli/options/WiringInForce.h"
#include "cli/wiring/WiringReport.h"

#include "runtime/Cp1251.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace codes {

namespace {

// Bytes kept in front of each block for those carried over from the last.
constexpr std::size_t carryRoom = 4;

bool isLineBreak(unsigned char c)
{
    return c == '\r' || c == '\n';
}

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

// Feeds the scanner whole characters, block by block. With dropFinalBreak,
// as the window reads its memo, one line break at the very end after a
// non-empty last line is not part of the text: a line break that ends a
// block waits until it is known whether anything follows it.
void pump(Source& source, std::size_t blockSize, bool utf8, bool dropFinalBreak, TextScanner& scanner,
          OutputBuffer& out)
{
    const std::unique_ptr<unsigned char[]> buffer(new unsigned char[carryRoom + blockSize]);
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

// A refusal found only once the output is known: the one line to show.
struct Refusal {
    std::string message;
};

std::string joinedWords(const Options& options)
{
    std::string text;
    for (std::size_t i = 0; i < options.words.size(); ++i)
        text += (i ? " " : "") + options.words[i];
    return text;
}

// Runs the text, the words or else standard input, through the writer.
void scanText(const Options& options, const TableInForce& table, Source& source, std::size_t blockSize,
              OutputWriter& writer, OutputBuffer& out)
{
    const bool cp1251Input = options.encoding == TextEncoding::Cp1251 && options.words.empty();
    TextScanner scanner(cp1251Input ? TextEncoding::Cp1251 : TextEncoding::Utf8, table.table(), writer, out);
    if (options.words.empty()) {
        pump(source, blockSize, options.encoding == TextEncoding::Utf8, true, scanner, out);
    } else {
        const std::string words = joinedWords(options);
        MemorySource wordsSource(words);
        pump(wordsSource, blockSize, true, false, scanner, out);
    }
    scanner.finish();
}

// The window turns every line-break token in its result into CR LF. Only
// the code text can hold one: where a "<" can be copied, or a row's code
// text written as it stands holds one.
void replaceTokensAsTheWindowDoes(const Options& options, const TableInForce& table, const OutputWriter& writer,
                                  OutputBuffer& out)
{
    if (!writer.copiesUnknown() || options.frames)
        return;
    bool tokens = table.rowOfByte()['<'] < 0;
    if (writer.verbatim())
        for (const convert::TableRow& row : table.table().rows)
            tokens = tokens || row.code.find('<') != std::string::npos;
    out.replaceLineBreakTokens(tokens);
}

Status statusOf(const UnknownReporter& reporter, const Options& options)
{
    return reporter.count() > 0 && !options.skipUnknown ? Status::leftOut : Status::done;
}

CodeListing fontOf(const Options& options, const TableInForce& table)
{
    return fontListing(table, options.name, options.font->first, options.font->last);
}

// --font's characters written without their point, which the wiring has no
// bit for, named one line each; left out, as far as the status goes.
Status pointsOfFont(const Options& options, const TableInForce& table, const ReportLine& report)
{
    if (!table.pointless())
        return Status::done;
    std::size_t lost = 0;
    for (int character = options.font->first; character <= options.font->last; ++character) {
        const auto byte = static_cast<unsigned char>(character);
        const auto code = table.codeOfByte(byte);
        if (!code || !table.losesPoint(*code))
            continue;
        ++lost;
        char what[64];
        const auto point = static_cast<unsigned>(rt::unicodeOfCp1251(byte));
        if (point < 0x20 || point == 0x7F || (point >= 0x80 && point < 0xA0))
            std::snprintf(what, sizeof what, "U+%04X", point);
        else
            std::snprintf(what, sizeof what, "'%s' (U+%04X)", std::string(rt::utf8OfCp1251Byte(byte)).c_str(), point);
        report(std::string(what) + " of the font drawn without its point: the wiring has no bit for it");
    }
    return lost > 0 && !options.skipUnknown ? Status::leftOut : Status::done;
}

// A streamed or drawn text, and its final newline.
Status writeText(const Options& options, const TableInForce& table, Source& source, std::size_t blockSize,
                 OutputBuffer& out, const ReportLine& report)
{
    UnknownReporter reporter(report);
    OutputWriter writer(options, table, out, reporter);
    replaceTokensAsTheWindowDoes(options, table, writer, out);
    scanText(options, table, source, blockSize, writer, out);
    const bool written = writer.finish();
    out.finish();
    if (!written) {
        report("no codes for the C array " + options.name + " (C allows no empty array), nothing written");
        return Status::leftOut;
    }
    out.put('\n');
    return statusOf(reporter, options);
}

// Digits to a row of a font's glyph sheet: a row of a font table.
constexpr std::size_t glyphsPerRow = 16;

// --font in a picture format: the glyph sheet of the range, each digit over
// its character, and a newline.
Status drawFont(const Options& options, const TableInForce& table, OutputBuffer& out, const ReportLine& report)
{
    const CodeListing font = fontOf(options, table);
    const std::unique_ptr<Drawing> drawing = options.format->writer(contextOf(options))->drawing(out);
    for (std::size_t i = 0; i < font.codes.size(); ++i) {
        std::string label = characterLabel(font.codes[i].character);
        if (label.starts_with('\''))
            label = label.substr(1, label.size() - 2);
        drawing->labelled(font.codes[i].code, label);
        if ((i + 1) % glyphsPerRow == 0 && i + 1 < font.codes.size())
            drawing->endRow();
    }
    drawing->finish();
    out.put('\n');
    return pointsOfFont(options, table, report);
}

// --font in a streamed format: the range's codes and a newline.
Status writeFont(const Options& options, const TableInForce& table, OutputBuffer& out, const ReportLine& report)
{
    if (options.format->kind == FormatKind::Picture)
        return drawFont(options, table, out, report);
    const CodeListing font = fontOf(options, table);
    FormatContext context;
    context.width = font.width;
    context.name = options.name;
    const std::unique_ptr<FormatWriter> writer = options.format->writer(context);
    const Punctuation layout = writer->punctuation();
    const CodeTexts texts(*writer, layout);
    StreamWriter stream(layout, texts, out);
    for (const ListedCode& entry : font.codes)
        stream.write(entry.code);
    stream.finish();
    out.put('\n');
    return pointsOfFont(options, table, report);
}

// A toolchain listing of --font's range, or of the text's codes.
Status writeListing(const Options& options, const TableInForce& table, Source& source, std::size_t blockSize,
                    OutputBuffer& out, const ReportLine& report)
{
    if (options.font) {
        out.put(options.format->listing(fontOf(options, table)));
        return pointsOfFont(options, table, report);
    }
    UnknownReporter reporter(report);
    OutputWriter writer(options, table, out, reporter);
    std::vector<ListedCode> listed;
    writer.listInto(listed);
    scanText(options, table, source, blockSize, writer, out);
    writer.finish();
    out.put(options.format->listing({options.name, table.order().width(), listed, table.blank()}));
    return statusOf(reporter, options);
}

Status write(const Options& options, const FileSystem& files, Source& source, Sink& sink, const ReportLine& report,
             std::size_t blockSize, const OwnCodes* own, const TableLoader* load)
{
    const TableInForce table(options.tableChoice(), files, own, load);
    const FormatRow& format = *options.format;
    if (format.binary && sink.isTerminal())
        throw Refusal{"--format " + std::string(format.name) + " writes binary bytes: send standard output to a file"};
    OutputBuffer out(sink);
    Status status = Status::done;
    switch (format.kind) {
    case FormatKind::DeviceImage:
        out.put(format.image(table, contextOf(options)));
        break;
    case FormatKind::Module:
        out.put(format.module(moduleFont(table, moduleRequest(options))));
        break;
    case FormatKind::Listing:
        status = writeListing(options, table, source, blockSize, out, report);
        break;
    case FormatKind::Streamed:
    case FormatKind::Picture:
        status = options.font ? writeFont(options, table, out, report)
                              : writeText(options, table, source, blockSize, out, report);
        break;
    }
    out.finish();
    return status;
}

// --wiring-from: the report alone, or the conversion in the learned wiring,
// the entries that look like mistakes named first.
Status writeLearned(const Options& options, const FileSystem& files, Source& source, Sink& sink,
                    const ReportLine& report, std::size_t blockSize, const wiring::LearnedWiring* given,
                    const TableLoader* load)
{
    std::optional<wiring::LearnedWiring> learnedHere;
    const wiring::LearnedWiring& learned = given ? *given : learnedHere.emplace(learnedWiring(options, files));
    const Status fit = learned.likelyWrong() > 0 ? Status::leftOut : Status::done;
    if (options.reportsWiring()) {
        OutputBuffer out(sink);
        out.put(wiring::wiringReport(learned));
        out.finish();
        return fit;
    }
    const auto inForce = withLearnedWiring(options, learned);
    if (const auto* refusal = std::get_if<std::string>(&inForce))
        throw Refusal{*refusal};
    for (const std::string& line : wiring::misfitLines(learned))
        report(line);
    const OwnCodes own = learned.ownCodes();
    const Status status = write(std::get<Options>(inForce), files, source, sink, report, blockSize, &own, load);
    return status == Status::done ? fit : status;
}

} // namespace

Status convertStream(const Options& options, const FileSystem& files, Source& source, Sink& sink,
                     const ReportLine& report, std::size_t blockSize, const wiring::LearnedWiring* learned,
                     const TableLoader* load)
{
    try {
        return options.wiringFile ? writeLearned(options, files, source, sink, report, blockSize, learned, load)
                                  : write(options, files, source, sink, report, blockSize, nullptr, load);
    } catch (const TableError& error) {
        report(error.what());
        return Status::unusable;
    } catch (const Refusal& refusal) {
        report(refusal.message);
        return Status::unusable;
    } catch (const StreamError& error) {
        report(error.what());
        return Status::ioFailed;
    }
}

} // namespace codes
