// --font, --rotate, --mirror, rom-decimal and the toolchain formats on the
// command line.
#include "CodesCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::codes;
using testing_support::CodesCase;
using testing_support::expectCases;
using testing_support::ProgramRun;

// Expected codes are seven-segment bytes with a in bit 0 through g in bit 6 and the dot in bit 7.
// A half turn swaps a with d, b with e and c with f, so 1 goes from 06 (b c) to 30 (e f), while 2,
// 5B, maps onto itself.
TEST(CodesToolchainCli, FontTablesAndMovedDigits)
{
    // Each row holds the arguments, the input and the expected output. With order HABCDEFG the
    // letters name the bits from the highest down, so 0 (a to f) fills bits 6 to 1 and becomes 7E.
    // In the 1.2 row the dot stays in bit 7 through the turn, so 1 with its dot is 80 | 30 = B0. A
    // turned font keeps its rows in character order, because a row's position stands for its
    // character; a turned text or frame is reversed.
    expectCases({
        // One code per character code; none lit for a code without a row.
        {{"--font", "48-50", "--format", "hex"}, "", "3F 06 5B"},
        {{"--font=65-66"}, "", "$77,$7C,"},
        {{"--font", "0-1", "--format", "hex"}, "", "00 00"},
        {{"--font", "0-1", "--format", "hex", "--anode"}, "", "FF FF"},
        {{"--font", "48-49", "--format", "python"}, "", "segments = bytes([\n    0x3F,  # '0'\n    0x06,  # '1'\n])"},
        {{"--font", "48-48", "--format", "c", "--order", "HABCDEFG"}, "", "const unsigned char segments[] = { 0x7E };"},
        // The font reads no input.
        {{"--font", "49-49", "--format", "memh"}, "ignored", "06 // '1'"},
        // Turned: 1 (b c) lands on e f, 2 on itself, and the digits run back
        // to front; mirrored, 2 becomes a c f g d; both keep the order.
        {{"--rotate", "180", "12"}, "", "$5B,$30,"},
        {{"--mirror", "--format", "hex", "12"}, "", "6D 30"},
        {{"--rotate", "180", "--mirror", "--format", "hex", "12"}, "", "06 6D"},
        {{"--rotate", "180", "--format", "hex", "--merge-dots", "1.2"}, "", "5B B0"},
        {{"--rotate", "180", "--font", "49-50", "--format", "hex"}, "", "30 5B"},
        {{"--frames", "--digits", "4", "--rotate", "180", "--format", "hex"}, "12\n", "00 00 5B 30"},
        // Characters a text copies go back to front with its codes.
        {{"--mirror", "1€2"}, "", "$6D,€$30,"},
        // A text's codes keep their characters in the comments.
        {{"--format", "rust", "--rotate", "180", "12"},
         "",
         "pub const segments: [u8; 2] = [\n    0x5B, // '2'\n    0x30, // '1'\n];"},
        {{"--format", "verilog", "--name", "digits", "1"},
         "",
         "module digits (\n    input wire [7:0] char_code,\n    output reg [7:0] code\n);\n    always @* begin\n"
         "        case (char_code)\n            8'h31: code = 8'h06; // '1'\n            default: code = 8'h00;\n"
         "        endcase\n    end\nendmodule"},
    });
}

// Address bits 0-7 the value, 8-9 the digit, 10 two's complement.
TEST(CodesToolchainCli, DecimalDisplayRom)
{
    // One byte to look up in the image that the given options produce.
    struct Digit {
        // Added after --format rom-decimal, which every case shares.
        std::vector<std::string> arguments;
        std::size_t address;
        unsigned char code;
    };
    // An address is built as mode << 10 | digit << 8 | value, with digit 0 the ones and 3 the
    // sign. -5 is the byte FB, so its tens are at 400 + 100 + FB = 5FB and its sign digit at 400 +
    // 300 + FB = 7FB. With blank zeros the minus moves next to the first digit shown. Common anode
    // inverts each code: 3F becomes C0 and a blank becomes FF.
    const Digit digits[] = {
        {{}, 0x005, 0x6D},                // 5: ones "5"
        {{}, 0x105, 0x3F},                // 5: tens "0"
        {{"--blank-zeros"}, 0x105, 0x00}, // 5: tens blank
        {{}, 0x7FB, 0x40},                // -5: the sign digit "-"
        {{"--blank-zeros"}, 0x5FB, 0x40}, // -5: tens "-"
        {{"--blank-zeros"}, 0x7FB, 0x00}, // -5: the sign digit blank
        {{"--anode"}, 0x105, 0xC0},       // 5: tens "0" for common anode
        {{"--blank-zeros", "--anode"}, 0x105, 0xFF},
    };
    for (const Digit& d : digits) {
        std::vector<std::string> arguments{"--format", "rom-decimal"};
        arguments.insert(arguments.end(), d.arguments.begin(), d.arguments.end());
        // The trace prints the address in decimal, so a failure at 0x105 is reported as 261.
        SCOPED_TRACE(d.address);
        const ProgramRun run = codes(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        // This has to be an ASSERT: the next line indexes the output, up to 0x7FB, and a short
        // image would be read out of bounds. 2048 is the 11 address bits at one byte each.
        ASSERT_EQ(run.out.size(), 2048u);
        // Where char is signed, C0 would compare as a negative number and differ from the expected
        // byte without the cast.
        EXPECT_EQ(static_cast<unsigned char>(run.out[d.address]), d.code);
    }
    // 14-segment codes take 16 bits, so the same 2048 addresses need 4096 bytes.
    EXPECT_EQ(codes({"--format", "rom-decimal", "--segments", "14"}).out.size(), 4096u);
}

TEST(CodesToolchainCli, HelpNamesTheNewOptionsAndAnExamplePerFormat)
{
    const std::string help = codes({"--help"}).out;
    // The space after the option keeps a longer option with the same beginning from matching.
    for (const std::string option : {"--font [RANGE]", "--rotate 180", "--mirror", "--blank-zeros"})
        EXPECT_NE(help.find("  " + option + " "), std::string::npos) << option;
    for (const std::string format : {"arduino", "python", "rust", "verilog", "vhdl", "memh", "avr", "pic", "8051",
                                     "z80", "rom", "ihex", "rom-decimal"}) {
        // The line break and two spaces tie the match to the start of an entry, and the trailing
        // space keeps rom from being satisfied by rom-decimal.
        EXPECT_NE(help.find("\n  " + format + " "), std::string::npos) << format;
        EXPECT_NE(help.find("--format " + format + " "), std::string::npos) << format;
    }
}

// Messages are listed without the program's name, which the comparison below adds.
TEST(CodesToolchainCli, BadInputIsOneLineAndNothingWritten)
{
    // clang-format off
    const std::pair<std::vector<std::string>, std::string> errors[] = {
        {{"--font", "300-2"}, "--font '300-2' is not a range FIRST-LAST of character codes 0 to 255"},
        {{"--font=50-40"}, "--font '50-40' is reversed: its first code is above its last"},
        {{"--font="}, "--font '' is not a range FIRST-LAST of character codes 0 to 255"},
        {{"--font", "HI"}, "--font writes the table and takes no TEXT"},
        {{"--font", "--format", "map-seg7"}, "--font takes no --format map-seg7"},
        {{"--font", "--frames", "--digits", "2"}, "--font takes no --frames"},
        {{"--format", "pic", "--segments", "14", "--font"},
         "--format pic holds codes of 8 bits, and the order in force makes 16-bit ones"},
        {{"--format", "rust", "--name", "fn"}, "--name 'fn' is not a Rust identifier (for --format rust)"},
        {{"--format", "vhdl", "--name", "a__b"}, "--name 'a__b' is not a VHDL identifier (for --format vhdl)"},
        {{"--format", "python", "--name", "class"}, "--name 'class' is not a Python identifier (for --format python)"},
        {{"--format", "z80", "--name", "1st"}, "--name '1st' is not an assembler label (for --format z80)"},
        {{"--rotate", "90"}, "--rotate '90' is not 180 (half a turn, the only one a digit allows)"},
        {{"--blank-zeros"}, "--blank-zeros is for --format rom-decimal"},
        {{"--format", "rom-decimal", "12"}, "--format rom-decimal takes no TEXT (it writes every value's digits)"},
        {{"--format", "map-seg7", "--mirror"},
         "--format map-seg7 takes no --rotate or --mirror (the kernel's drivers have their own)"},
        {{"--format", "verilog", "--frames", "--digits", "2"}, "--format verilog takes no --frames"},
    };
    // clang-format on
    for (const auto& [arguments, message] : errors) {
        SCOPED_TRACE(message);
        // The input holds valid text, so a command line that was wrongly accepted would have
        // something to encode, and the empty output checked below would show it.
        const ProgramRun run = codes(arguments, "12");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // The whole error stream is compared, so a second line or an added usage text fails the
        // case.
        EXPECT_EQ(run.err, "brindlemax-codes: " + message + "\n");
    }
}

} // namespace
