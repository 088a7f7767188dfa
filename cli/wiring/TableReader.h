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

// How a table says which character an entry stands for.
enum class LabelSource {
    none,       // it does not say, or says it ambiguously
    comment,    // a comment beside the code: 0b01011011, // 2; .db 6Fh ; 9; /* A */
    key,        // a dictionary's or an index's key: 'A': 0xCF, ["A"] = 0xCF, [5] = 0x6D
    caseLabel,  // an arm's label: 4'b0000 :, 4'd9:, case 3:, "1001" =>, X"A"
    name,       // a constant's name: byZero, SEG_7, DIGIT_A, CHAR_MINUS, SEG_DEGREE
    pair,       // the character beside the code: {0b11101011, '0'}
    enumMember, // the member of an enumeration the code is assigned to
};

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
    // The character the table itself says the entry stands for, as a
    // Windows-1251 byte (0-255), and how it says so; -1 and none when it
    // says nothing, or nothing one can be sure of. A number that labels an
    // arm or a key stands for the hexadecimal digit of its value (0-9, then
    // A-F) when all such labels of the table are 0 to 15, for the ASCII
    // character of its value when all are 32 to 126 (8'h41: is an A),
    // unless a comment beside the code names its character.
    int label = -1;
    LabelSource labelSource = LabelSource::none;
    // Whether the label says the entry is that character with its point lit
    // (// 1., SEG_1_DP); only with a label.
    bool withPoint = false;
};

// A name an entry is written with that the text never defines, where it
// is first used.
struct UndefinedSymbol {
    std::string name;
    std::size_t line = 1, column = 1;
};

// What readTable finds in a text.
struct TableReading {
    std::vector<TableEntry> entries;
    // The names used by what would be entries (a list's element, an arm's
    // code, a data line's operand, a constant taken as an entry) but
    // defined nowhere in the text, each once, in the order of their first
    // use; such an expression gives no entry.
    std::vector<UndefinedSymbol> undefinedSymbols;
};

// Every code in text, in order, and the character each is said to stand
// for. fileName (may be empty, as for a pasted table) only hints at the
// notation: a .mem or .memh file holds bare hexadecimal. Numbers that are
// no codes (an array's size, the 8 of uint8_t, a case label) are left out,
// and so is anything wider than 32 bits. Never throws for any bytes; empty
// when nothing is a code.
//
// A code may be an expression of numbers and of names the text defines
// (#define, const, constexpr, static const, Rust's const, Python's and
// Lua's assignments, Go's const, Verilog's parameter, localparam and
// `define, VHDL's constant, an enumeration's members, assemblers' EQU, =,
// .equ and .set): | & ^ ~ << >> + - *, parentheses and casts; Rust's !,
// VHDL's or, and, xor and not. A ~ complements within the width its
// operand spells out (else within 8, 16 or 32 bits); a shift of 32 or more
// gives no code. A row of one 0 or 1 (true, false, HIGH, LOW) per segment
// inside a list, {1,1,1,1,1,1,0}, is one code, its first element bit 0.
//
// Which numbers are codes, the first rule that applies:
// - Intel HEX (every line a record): the data records' bytes.
// - Assembler data lines (.db, DB, DEFB, .byte, .dw, DEFW, retlw, dt ...):
//   each operand that is one number or expression; nothing else in the
//   text. With no data line, the equates nothing uses.
// - A case decoder (Verilog's 4'h0:, C's case 0:, VHDL's when "0000" =>,
//   Rust's 0 =>, VHDL's x"C0" when "0000", arms pasted without their case):
//   the code after each label, in the labels' order when all are numbers
//   or characters; of several case statements the one with the most arms;
//   a default arm is none. Lists holding more codes win over it.
// - A text of bare numbers: hexadecimal by the file's name or a letter,
//   binary when each is seven or more 0s and 1s, hexadecimal when all are
//   two, four or eight digits wide and one starts with 0, else decimal.
// - Lists ({...}, [...], VHDL's (...)) and byte strings (b"\x3f", each
//   byte a code, printable characters too): their elements, not what is
//   outside; with no list, every number and the value of each definition
//   no other value uses. A number in an index's or a size's brackets is
//   none. Where some numbers are notated in hexadecimal or binary, lists
//   (with no list, numbers) written only in decimal are none: pins, delays,
//   counts.
// - With none of those, the values of #define lines and `defines nothing
//   uses, unless each is one bit (the names of segments).
//
// The character: an arm's label, a key or index ('A': 0xCF, [5] = 0x6D),
// the character paired with the code ({0x3F, '0'}), the name of the
// constant or enumeration member it is (SEG_7, byZero), else the comment
// beside it; see LabelSource.
TableReading readTable(std::string_view text, std::string_view fileName = {});

// readTable's entries alone.
std::vector<TableEntry> readTableEntries(std::string_view text, std::string_view fileName = {});

} // namespace codes::wiring
