#pragma once

#include "cli/Segments.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The codes of a segment table as people write it in their sources: C and
// Arduino arrays, Python and Rust lists, Verilog and VHDL literals and case
// decoders, $readmemh files, assembler data lines, the window's code text
// and brindlemax-codes' own formats.
namespace codes::wiring {

// One code of the table, in the order the table gives them.
struct TableEntry {
    // The bits as written; a "~" in front of an HDL literal already applied
    // within the literal's width.
    Code value = 0;
    // How many bits the notation spells out: 8 for 0x3F, 0b00111111 or
    // 8'h3F, 7 for 7'b0111111, 16 for 0x003F; 0 where it tells nothing (a
    // decimal number).
    int notatedBits = 0;
    // Where it starts in the text, from 1, and how it is written there:
    // for the report.
    std::size_t line = 1, column = 1;
    std::string written;
};

// Every code in text, in order. fileName (may be empty, as for a pasted
// table) only hints at the notation: a .mem or .memh file holds bare
// hexadecimal. Numbers that are no codes (an array's size, the 8 of
// uint8_t, a case label) are left out, and so is anything wider than 32
// bits. Never throws for any bytes; empty when nothing is a code.
std::vector<TableEntry> readTableEntries(std::string_view text, std::string_view fileName = {});

} // namespace codes::wiring
