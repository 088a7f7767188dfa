// brindlemax-codes: the window's text-to-codes conversion on the command
// line, streamed: standard input is read in blocks and each block's output
// goes out before the next is read. Exit statuses are in CodesStream.h.

#include "cli/options/Options.h"
#include "cli/stream/Conversion.h"
#include "cli/formats/FormatsHelp.h"
#include "cli/io/HelpText.h"
#include "cli/io/PlatformConsole.h"
#include "cli/io/StandardStreams.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <variant>

namespace {

// Paragraphs, wrapped to the help's width when shown.
constexpr const char* preamble =
    "Converts TEXT (the words joined by single spaces), or standard input when no TEXT is given, into the codes of "
    "7-, 14- or 16-segment LED indicators and prints the result and a newline.\n"
    "Input and output are UTF-8; characters are looked up as Windows-1251, and a character without a row in the "
    "table is copied unchanged. One line break at the end of standard input after a non-empty line is not "
    "converted. Standard input is converted as it arrives, a block at a time, in constant memory.\n\n"
    "By default the output is the code text the Brindlemax window shows: \"$\", two hexadecimal digits and \",\" "
    "per character (bit 0 = segment A ... bit 6 = G, bit 7 = H, the decimal point); four digits for 14 segments, "
    "eight for 16 (their codes being 16 and 32 bits wide).";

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

int fail(const std::string& message)
{
    std::cerr << "brindlemax-codes: " << message << '\n';
    return static_cast<int>(codes::Status::unusable);
}

} // namespace

int main(int argc, char** argv)
{
    codes::useBinaryStandardStreams();
    const auto parsed = codes::parseArguments(codes::commandLineArguments(argc, argv));
    if (const auto* error = std::get_if<codes::UsageError>(&parsed))
        return fail(error->message);
    codes::Options options = std::get<codes::Options>(parsed);
    options.terminalColumns = codes::terminalColumns();
    options.unicodeTerminal = codes::utf8Terminal();
    if (options.help) {
        if (options.shortHelp) {
            std::cout << usage << "\nOptions:\n"
                      << codes::optionsDigest() << "\nFormats:\n  " << codes::formatNames()
                      << "\n\n--help tells the whole.\n";
        } else {
            std::cout << usage << '\n'
                      << codes::wrapped(preamble, 0) << "\n\n"
                      << codes::optionsHelp() << "Formats:\n"
                      << codes::formatsHelp() << '\n'
                      << codes::wrapped(exitStatuses, 0) << '\n'
                      << "\nExamples (each format's own are under Formats):\n";
            for (const codes::CommandExample& example : examples)
                std::cout << codes::helpEntry("brindlemax-codes " + std::string(example.arguments), example.prints, 41);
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
    return static_cast<int>(codes::convertStream(options, codes::diskFiles(), input, output, [](std::string_view line) {
        const std::string text = "brindlemax-codes: " + std::string(line) + "\n";
        std::fwrite(text.data(), 1, text.size(), stderr);
    }));
}
