// --font, --rotate, --mirror, rom-decimal and the toolchain formats in the
// conversion.
#include "InProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::expectRuns;
using testing_support::InProcessRun;
using testing_support::runInProcess;

TEST(FontsAndMoves, FontTablesAndMovedDigits)
{
    expectRuns({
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
TEST(FontsAndMoves, DecimalDisplayRom)
{
    struct Digit {
        std::vector<std::string> arguments;
        std::size_t address;
        unsigned char code;
    };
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
        SCOPED_TRACE(d.address);
        const InProcessRun run = runInProcess(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(run.out.size(), 2048u);
        EXPECT_EQ(static_cast<unsigned char>(run.out[d.address]), d.code);
    }
    EXPECT_EQ(runInProcess({"--format", "rom-decimal", "--segments", "14"}).out.size(), 4096u);
}

} // namespace
