#pragma once

#include "cli/segments/Segments.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The codes of a segment table as people write it in their sources: C and
// Arduino arrays, Python and Rust lists, Verilog and VHDL literals and case
// decoders, $readmemh files, assembler data lines, the window's code text
// and brindlemax-codes' own formats.
namespace codes::wiring {

// Where the table itself says which character an entry is: a comment
// beside it, a dict key, a case label, a constant's name, a (character,
// code) pair, an enum member.
enum class LabelSource { none, comment, key, caseLabel, name, pair, enumMember };

// One code of the table, in the order the table gives them.
struct TableEntry {
    // The bits as written; a "~" in front of an HDL literal already applied
    // within the literal's width.
    Code value = 0;
    // How many bits the notation spells out: 8 for 0x3F, 0b00111111 or
    // 8'h3F, 7 for 7'b0111111, 16 for 0x003F; 0 where it tells nothing (a
    // decimal number).
    int notatedBits = 0;
    // Where it starts in the text, from 1 (columns count bytes), and how it
    // is written there: for the report. A "~" in front is part of it.
    std::size_t line = 1, column = 1;
    std::string written;
    // The character the table says the entry is, a Windows-1251 byte; -1
    // where it says none. withPoint: the label says the character with its
    // point ("8." or DIGIT_8_DP).
    int label = -1;
    LabelSource labelSource = LabelSource::none;
    bool withPoint = false;
};

// Every code in text, in order. fileName (may be empty, as for a pasted
// table) only hints at the notation: a .mem or .memh file holds bare
// hexadecimal. Numbers that are no codes (an array's size, the 8 of
// uint8_t, a case label) are left out, and so is anything wider than 32
// bits. Never throws for any bytes; empty when nothing is a code.
//
// Which numbers are codes, the first rule that applies:
// - Intel HEX (every line a record): the data records' bytes.
// - Assembler data lines (.db, DB, DEFB, .byte, .dw, DEFW, retlw, dt ...):
//   each operand that is one number; nothing else in the text.
// - A case decoder (Verilog's 4'h0:, C's case 0:, VHDL's when "0000" =>,
//   Rust's 0 =>, VHDL's x"C0" when "0000"): the code after each label, in
//   the labels' order when all are numbers; of several case statements the
//   one with the most arms; a default arm is none. Lists holding more codes
//   win over it.
// - A text of bare numbers: hexadecimal by the file's name or a letter,
//   binary when each is seven or more 0s and 1s, hexadecimal when all are
//   two, four or eight digits wide and one starts with 0, else decimal.
// - Lists ({...}, [...], VHDL's (...)) and byte strings (b"\x3f", each
//   byte a code, printable characters too): their numbers, not those
//   outside; with no list, every number. A number in an index's or a
//   size's brackets is none. Where some numbers are notated in hexadecimal
//   or binary, lists (with no list, numbers) written only in decimal are
//   none: pins, delays, counts.
std::vector<TableEntry> readTableEntries(std::string_view text, std::string_view fileName = {});

} // namespace codes::wiring
