#pragma once

#include "cli/wiring/Literals.h"

#include <cstddef>
#include <string_view>
#include <vector>

// A text cut into the tokens of a table's source: numbers in every
// notation the language has, words, strings and marks, with comments left
// out as the language writes them.
namespace codes::wiring {

// Which comments and literals the text has. Generic: C, C++, Arduino, Rust,
// Python, Verilog, $readmemh files and bare lists (// and /* */ comments,
// # to the end of the line). Vhdl: -- comments, x"3F" and "0111111".
// Assembler: ; comments, $3F, %0101, 3Fh, 0101b and PIC's b'0101'.
enum class Dialect { Generic, Vhdl, Assembler };

enum class TokenKind {
    Number,     // literal holds what it is
    Word,       // an identifier, or digits and letters that are no number here
    Mark,       // punctuation: one character, or => <= := ::
    String,     // quoted text, character literals among them
    ByteString, // Python's and Rust's b"..."
};

struct Token {
    TokenKind kind = TokenKind::Mark;
    std::size_t begin = 0, end = 0; // offsets in the text
    std::size_t line = 1;           // from 1
    Literal literal;

    std::string_view in(std::string_view text) const { return text.substr(begin, end - begin); }
};

std::vector<Token> tokenize(std::string_view text, Dialect dialect);

// Whether the word, in any case, is lowerWord (written in lower case).
bool equalsLower(std::string_view word, std::string_view lowerWord);

} // namespace codes::wiring
