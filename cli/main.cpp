// brindlemax-codes: the window's text-to-codes conversion on the command
// line, streamed: standard input is read in blocks and each block's output
// goes out before the next is read. Exit statuses are in stream/Conversion.h.

#include "cli/options/Options.h"
#include "cli/stream/Conversion.h"
#include "cli/formats/FormatsHelp.h"
#include "cli/io/HelpText.h"
#include "cli/io/PlatformConsole.h"
#include "cli/io/StandardStreams.h"
#include "cli/segments/Segments.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

namespace {

// Hexadecimal digits in words, by how many.
constexpr const char* digitWords[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight"};

// Paragraphs, wrapped to the help's width when shown. The segment counts,
// the default's segments and how wide each count's code text is are read
// from the layouts' rows.
std::string preamble()
{
    // The first layout is the default one, described in full; the others only add to the clause
    // about wider codes. So the list must never be empty, and its first row has to stay the
    // default.
    const auto layouts = codes::segmentLayouts();
    const codes::SegmentLayout& standard = layouts.front();
    const auto digitsOf = [](const codes::SegmentLayout& layout) {
        // Four bits make one hexadecimal digit, so an 8-bit code gives index 2, "two". The word
        // list ends at index 8, which covers codes up to 32 bits.
        return std::string(digitWords[codes::BitOrder::natural(layout).width() / 4]);
    };
    std::string wider;
    std::vector<std::string> widths;
    for (const codes::SegmentLayout& layout : layouts.subspan(1)) {
        // The first wider layout opens the clause with a semicolon and the word "digits"; later
        // ones continue it more briefly. Two 16-bit layouts of 14 and 16 segments would read ";
        // four digits for 14 segments, four for 16".
        wider += wider.empty() ? "; " + digitsOf(layout) + " digits for " + std::to_string(layout.count) + " segments"
                               : ", " + digitsOf(layout) + " for " + std::to_string(layout.count);
        widths.push_back(std::to_string(codes::BitOrder::natural(layout).width()));
    }
    // With the default layout alone the clause stays empty, and the sentence closes right after
    // the decimal point's bit.
    if (!widths.empty())
        wider += " (their codes being " + codes::wordList(widths, "and") + " bits wide)";
    // Reads the name at the bit's own index. The call with standard.count relies on the point's
    // name following those of the segments, so names holds one entry more than count.
    const auto bit = [&](int index) {
        return "bit " + std::to_string(index) + " = " + std::string(standard.names[static_cast<std::size_t>(index)]);
    };
    return "Converts TEXT (the words joined by single spaces), or standard input when no TEXT is given, into the "
           "codes of "
        + codes::layoutCounts("", "-")
        + "segment LED indicators and prints the result and a newline.\n"
          "Input and output are UTF-8; characters are looked up as Windows-1251, and a character without a row in "
          "the table is copied unchanged. One line break at the end of standard input after a non-empty line is not "
          "converted. Standard input is converted as it arrives, a block at a time, in constant memory.\n\n"
          "By default the output is the code text the Brindlemax window shows: \"$\", "
        + digitsOf(standard) + " hexadecimal digits and \",\" per character (bit 0 = segment "
        + std::string(standard.names[0]) + " ... " + bit(standard.count - 1) + ", " + bit(standard.count)
        + ", the decimal point)" + wider + ".";
}

constexpr const char* exitStatuses =
    "Exit status: 0 done; 1 characters were left out, or there were no codes for a C array (C allows no empty "
    "array); 2 a bad command line or table (one line on standard error, nothing on standard output); 3 reading "
    "standard input or writing standard output failed (a closed pipe, a read error).";

// What options do, beside each format's own example under Formats.
constexpr codes::CommandExample examples[] = {
    {"--anode 12", "$F9,$A4,"},
    {"--profile max7219 0", "$7E,"},
    {"--merge-colons 12:34", "$06,$DB,$4F,$66,"},
    {"--frames --digits 2 --transpose --format hex 12", "02 03 01 02 02 00 02 00"},
    {"--segments 14 --profile ht16k33 --format hex 1.", "0406 4000"},
    {"--rotate 180 12", "$5B,$30,"},
    {"--mirror --format hex 12", "6D 30"},
};

// Laid out as it stands, with the report that the program prints for it
// (tests/cli/HelpTest.cpp holds the two together).
constexpr const char* wiringExample = R"(Learning a board's wiring: digits.h holds the ten digits of a common-anode
board's demo,
    const uint8_t digits[10] = {0xC0, 0xF9, 0xA4, 0xB0, 0x99,
                                0x92, 0x82, 0xF8, 0x80, 0x90};
  $ brindlemax-codes --wiring-from digits.h
  digits.h: 10 codes, 7 segments, common anode, taken for the ten digits 0-9.
  The same wiring: --order HGFEDCBA --anode
               or: --profile tm1637 --anode
  ... (each entry and the character it was taken for)
  Every entry fits a shape of its character.
and the board's whole font in its wiring, the ten digits as the table has
them:
  $ brindlemax-codes --wiring-from digits.h --font --format arduino \
        --name font > font.h
)";

constexpr const char* usage = "Usage: brindlemax-codes [OPTIONS] [TEXT...]\n";

// Gives the status for main to return and does not exit itself. It is called before anything goes
// to standard output, which keeps the promise made for status 2.
int fail(const std::string& message)
{
    std::cerr << "brindlemax-codes: " << message << '\n';
    return static_cast<int>(codes::Status::unusable);
}

} // namespace

int main(int argc, char** argv)
{
    // Runs before any standard stream is read or written, so the help and the error messages go
    // out under the same setting as the converted text.
    codes::useBinaryStandardStreams();
    const auto parsed = codes::parseArguments(codes::commandLineArguments(argc, argv));
    // The error is ruled out first, so the std::get below cannot throw. Parsing covers the whole
    // command line before help is looked at: "--help --digits 4" ends in the message that --digits
    // needs --frames.
    if (const auto* error = std::get_if<codes::UsageError>(&parsed))
        return fail(error->message);
    codes::Options options = std::get<codes::Options>(parsed);
    // The terminal's width and encoding are no part of the arguments, so they are added to the
    // copy after parsing.
    options.terminalColumns = codes::terminalColumns();
    options.unicodeTerminal = codes::utf8Terminal();
    // Help is tested before the version, so a command line with both prints the help.
    if (options.help) {
        // -h sets both flags, so "-h --help" in either order gives the short form.
        if (options.shortHelp) {
            std::cout << usage << "\nOptions:\n"
                      << codes::optionsDigest() << "\nFormats:\n  " << codes::formatNames()
                      << "\n\n--help tells the whole.\n";
        } else {
            std::cout << usage << '\n'
                      << codes::wrapped(preamble(), 0) << "\n\n"
                      << codes::optionsHelp() << "Formats:\n"
                      << codes::formatsHelp() << '\n'
                      << codes::wrapped(exitStatuses, 0) << '\n'
                      << "\nExamples (each format's own are under Formats):\n";
            for (const codes::CommandExample& example : examples)
                std::cout << codes::helpEntry("brindlemax-codes " + std::string(example.arguments), example.prints, 41);
            // Not passed through wrapped(), which would reflow the aligned commands and the array.
            std::cout << '\n' << wiringExample;
        }
        return 0;
    }
    if (options.version) {
        std::cout << "brindlemax-codes " BRINDLEMAX_VERSION "\n"
                     "Copyright (c) 2026 the Brindlemax developers. MIT License.\n";
        return 0;
    }
    codes::StandardInput input;
    codes::StandardOutput output;
    // The conversion's status becomes the exit status. The callback receives each report line
    // without a prefix or line break and adds both.
    return static_cast<int>(codes::convertStream(options, codes::diskFiles(), input, output, [](std::string_view line) {
        const std::string text = "brindlemax-codes: " + std::string(line) + "\n";
        // The text is assembled first and handed over in one call with its length, so a report is
        // not written in pieces.
        std::fwrite(text.data(), 1, text.size(), stderr);
    }));
}
