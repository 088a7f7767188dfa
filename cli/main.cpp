// brindlemax-codes: the window's text-to-codes conversion on the command
// line, streamed: standard input is read in blocks and each block's output
// goes out before the next is read. Exit statuses are in CodesStream.h.

#include "cli/CodesOptions.h"
#include "cli/CodesStream.h"
#include "cli/PlatformConsole.h"
#include "cli/StandardStreams.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <variant>

namespace {

constexpr const char* usage = R"(Usage: brindlemax-codes [OPTIONS] [TEXT...]

Converts TEXT (the words joined by single spaces), or standard input when no
TEXT is given, into 7-segment LED codes and prints the result and a newline.
Input and output are UTF-8; characters are looked up as Windows-1251, and a
character without a row in the table is copied unchanged. One line break at
the end of standard input after a non-empty line is not converted. Standard
input is converted as it arrives, a block at a time, in constant memory.

By default the output is the code text the Brindlemax window shows: "$",
two hexadecimal digits and "," per character (bit 0 = segment A ... bit 6 =
G, bit 7 = H, the decimal point).

Options:
  --anode            codes for common-anode indicators (every bit inverted)
  --format FORMAT    code (default): the code text;
                     c: a C array, const unsigned char segments[] = { ... };
                     hex: two upper-case digits per code, separated by spaces;
                     bin: "0b" and eight digits per code; dec: decimal;
                     map-seg7: the 128-byte table the Linux kernel's
                     7-segment drivers read from their map_seg7 file (one
                     byte per ASCII code, bit 0 = a ... bit 6 = g, 0 for a
                     character without a row), made from the table alone.
                     Except in code, characters without a row are reported
                     on standard error with their line and column and left
                     out, and the exit status is 1
  --skip-unknown     exit status 0 even when characters were left out
  --name NAME        the C array's identifier (default segments)
  --order ORDER      which segment each bit carries, bit 7 first, as eight
                     distinct letters A to H (default HGFEDCBA), applied
                     after the table and the polarity; e.g. HABCDEFG
  --profile NAME     the bit order of a driver chip; --order after it
                     overrides it:
                       tm1637   HGFEDCBA (bit 0 = A ... bit 6 = G, bit 7 = point)
                       ht16k33  HGFEDCBA
                       max7219  HABCDEFG (no-decode mode)
  --merge-dots       a "." or "," after a character with a code lights that
                     code's decimal point (segment H) instead of taking a
                     code of its own: "3.14" gives three codes
  --merge-colons     the same for ":" (a clock's colon wired to the point of
                     the digit before it): "12:34" gives four codes
  --frames           each input line is one frame of --digits codes: a
                     shorter line is filled with blank codes, a longer one
                     is cut (reported, exit status 1); characters without a
                     row are left out in every format. One line per frame;
                     in c a two-dimensional array NAME[][N]
  --digits N         the digits of a frame, 1 to 4096 (with --frames)
  --reverse-digits   each frame back to front, for modules whose first
                     digit is on the right (with --frames)
  --transpose        for grids where the chip scans segments, not digits
                     (common anode on a MAX7219, say): each group of up to
                     eight digits becomes eight bytes, one per segment in
                     the bit order (A first by default), bit d set when
                     digit d of the group lights it (with --frames; not
                     with --anode)
  --table FILE       a table in the window's format ("find~$XX,;" rows, one
                     to a line, "\ \" for a space) instead of the built-in
                     one, read as UTF-8; --anode inverts its codes
  --table-cp1251     read the table file as Windows-1251
  --encoding ENC     standard input is utf-8 (default) or cp1251
                     (Windows-1251); the output is UTF-8 either way
  --help             this text
  --version          the version
  --                 everything after it is TEXT

Exit status: 0 done; 1 characters were left out, or there were no codes for
a C array (C allows no empty array); 2 a bad command line or table (one line
on standard error, nothing on standard output); 3 reading standard input or
writing standard output failed (a closed pipe, a read error).

Examples:
  brindlemax-codes 12                    $06,$5B,
  brindlemax-codes --anode 12            $F9,$A4,
  brindlemax-codes --format c --merge-dots 3.14
                                         const unsigned char segments[] = { 0xCF, 0x06, 0x66 };
  echo HELLO | brindlemax-codes --format hex --order HABCDEFG
  brindlemax-codes --profile max7219 0   $7E,
  brindlemax-codes --merge-colons 12:34  $06,$DB,$4F,$66,
  brindlemax-codes --frames --digits 2 --transpose --format hex 12
                                         02 03 01 02 02 00 02 00
  brindlemax-codes --format map-seg7 > /sys/.../map_seg7
)";

int fail(const std::string& message)
{
    std::cerr << "brindlemax-codes: " << message << '\n';
    return codes::unusable;
}

} // namespace

int main(int argc, char** argv)
{
    codes::useBinaryStandardStreams();
    const auto parsed = codes::parseArguments(codes::commandLineArguments(argc, argv));
    if (const auto* error = std::get_if<codes::UsageError>(&parsed))
        return fail(error->message);
    const codes::Options& options = std::get<codes::Options>(parsed);
    if (options.help) {
        std::cout << usage;
        return 0;
    }
    if (options.version) {
        std::cout << "brindlemax-codes " BRINDLEMAX_VERSION "\n"
                     "Copyright (c) 2026 the Brindlemax developers. MIT License.\n";
        return 0;
    }
    codes::StandardInput input;
    codes::StandardOutput output;
    return codes::convertStream(options, input, output, [](std::string_view line) {
        const std::string text = "brindlemax-codes: " + std::string(line) + "\n";
        std::fwrite(text.data(), 1, text.size(), stderr);
    });
}
