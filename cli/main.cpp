// brindlemax-codes: the window's text-to-codes conversion on the command
// line. Exit status: 0 done; 1 characters without a code were left out
// (formats other than code, without --skip-unknown); 2 the command line or
// the table cannot be used, and nothing is written to standard output.

#include "cli/CodeTable.h"
#include "cli/CodesConverter.h"
#include "cli/CodesOptions.h"
#include "cli/PlatformConsole.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <variant>

namespace {

constexpr const char* usage = R"(Usage: brindlemax-codes [OPTIONS] [TEXT...]

Converts TEXT (the words joined by single spaces), or standard input when no
TEXT is given, into 7-segment LED codes and prints the result and a newline.
Input and output are UTF-8; characters are looked up as Windows-1251, and a
character without a row in the table is copied unchanged. One line break at
the end of standard input after a non-empty line is not converted.

By default the output is the code text the Brindlemax window shows: "$",
two hexadecimal digits and "," per character (bit 0 = segment A ... bit 6 =
G, bit 7 = H, the decimal point).

Options:
  --anode            codes for common-anode indicators (every bit inverted)
  --format FORMAT    code (default): the code text;
                     c: a C array, const unsigned char segments[] = { ... };
                     hex: two upper-case digits per code, separated by spaces;
                     bin: "0b" and eight digits per code; dec: decimal.
                     Except in code, characters without a row are reported
                     on standard error with their line and column and left
                     out, and the exit status is 1
  --skip-unknown     exit status 0 even when characters were left out
  --name NAME        the C array's identifier (default segments)
  --order ORDER      which segment each bit carries, bit 7 first, as eight
                     distinct letters A to H (default HGFEDCBA), applied
                     after the table and the polarity; e.g. HABCDEFG
  --merge-dots       a "." or "," after a character with a code lights that
                     code's decimal point (segment H) instead of taking a
                     code of its own: "3.14" gives three codes
  --table FILE       a table in the window's format ("find~$XX,;" rows, one
                     to a line, "\ \" for a space) instead of the built-in
                     one, read as UTF-8; --anode inverts its codes
  --table-cp1251     read the table file as Windows-1251
  --help             this text
  --version          the version
  --                 everything after it is TEXT

Exit status: 0 done; 1 characters were left out; 2 a bad command line or
table (one line on standard error, nothing on standard output).

Examples:
  brindlemax-codes 12                    $06,$5B,
  brindlemax-codes --anode 12            $F9,$A4,
  brindlemax-codes --format c --merge-dots 3.14
                                         const unsigned char segments[] = { 0xCF, 0x06, 0x66 };
  echo HELLO | brindlemax-codes --format hex --order HABCDEFG
)";

int fail(const std::string& message)
{
    std::cerr << "brindlemax-codes: " << message << '\n';
    return 2;
}

std::string standardInput()
{
    std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    // As the window reads its memo: a line break after a non-empty last
    // line is not part of the text.
    std::size_t end = text.size();
    if (text.ends_with("\r\n"))
        end -= 2;
    else if (text.ends_with('\n') || text.ends_with('\r'))
        end -= 1;
    const bool lastLineEmpty = end == 0 || text[end - 1] == '\n' || text[end - 1] == '\r';
    if (!lastLineEmpty)
        text.resize(end);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    codes::useBinaryStandardStreams();
    std::ios::sync_with_stdio(false);
    const auto parsed = codes::parseArguments(codes::commandLineArguments(argc, argv));
    if (const auto* error = std::get_if<codes::UsageError>(&parsed))
        return fail(error->message);
    const codes::Options& options = std::get<codes::Options>(parsed);
    if (options.help) {
        std::cout << usage;
        return 0;
    }
    if (options.version) {
        std::cout << "brindlemax-codes " BRINDLEMAX_VERSION "\n";
        return 0;
    }

    std::optional<codes::Converter> converter;
    try {
        codes::CodeTable table = options.tableFile
            ? codes::tableFromFile(*options.tableFile, options.tableCp1251, options.anode)
            : codes::builtInTable(options.anode);
        converter.emplace(options, std::move(table));
    } catch (const codes::TableError& error) {
        return fail(error.what());
    }

    std::string text;
    if (options.words.empty()) {
        text = standardInput();
    } else {
        for (std::size_t i = 0; i < options.words.size(); ++i)
            text += (i ? " " : "") + options.words[i];
    }

    const std::size_t leftOut = converter->convert(
        text, [](std::string_view piece) { std::fwrite(piece.data(), 1, piece.size(), stdout); },
        [](std::string_view line) { std::cerr << "brindlemax-codes: " << line << '\n'; });
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return leftOut > 0 && options.format != codes::Format::Code && !options.skipUnknown ? 1 : 0;
}
