#pragma once

#include "cli/segments/Segments.h"

#include <cstddef>
#include <string_view>

// The notations of one number, each tried at a place in a text. A notation
// that does not start there takes nothing (length 0); one that starts there
// but is no code (too wide, x or z digits, a fraction) still tells how much
// it takes, so that its digits are not read again as another number.
namespace codes::wiring {

struct Literal {
    std::size_t length = 0;
    bool isCode = false;
    Code value = 0;
    int notatedBits = 0;
};

bool isWordCharacter(char c);
bool isHexDigit(char c);

// The run of word characters from at.
std::size_t wordEnd(std::string_view text, std::size_t at);

// C, C++, Arduino, Python and Rust, from a digit: 0x3F, 0b00111111, 0o77,
// 077 (octal, as C reads it), 63, with digit separators (_ and C++'s ') and
// integer suffixes (u, L, ull, Rust's u8 ... usize). Floats are taken as no
// code. Verilog's sized literals (8'h3F) are read by verilogLiteral.
Literal cLiteral(std::string_view text, std::size_t at);
// Verilog: [size]'[s]base digits, from the size's first digit or the "'".
// Its width is the size, or for an unsized one the digits' bits.
Literal verilogLiteral(std::string_view text, std::size_t at);
// Arduino's B00111111: the whole word, B and one to eight binary digits.
Literal arduinoBinary(std::string_view word);
// $3F, the window's code text and assemblers' hexadecimal.
Literal dollarHex(std::string_view text, std::size_t at);
// Assemblers: %00111111, 3Fh or 0C0h, 00111111b, 63d, and PIC's b'...',
// h'..', d'..' and .63. Tried where cLiteral takes no code.
Literal assemblerLiteral(std::string_view text, std::size_t at);
// VHDL: x"3F", b"0111111", o"77", and a quoted string of bits "0111111",
// from the prefix or the quote.
Literal vhdlBitString(std::string_view text, std::size_t at);

// VHDL's based literals, from the base's first digit: 16#3F#, 2#0111_111#,
// 8#77#, 10#63#. Bases 2, 8 and 16 spell out their digits' bits.
Literal vhdlBasedLiteral(std::string_view text, std::size_t at);

// A number of plain digits in the base, with nothing around it: how the
// tokens of a bare list of numbers are read.
Literal bareDigits(std::string_view digits, int base);

} // namespace codes::wiring
