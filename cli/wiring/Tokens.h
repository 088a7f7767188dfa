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
// Assembler: ; comments, $3F, %0101, 3Fh, 0101b and PIC's b'0101'. Lua:
// -- and --[[ ]] comments, [[ ]] strings, # an operator.
enum class Dialect { Generic, Vhdl, Assembler, Lua };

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
    // Whether it is the mark: a test made for every token, kept cheap.
    bool isMark(std::string_view text, std::string_view mark) const
    {
        if (kind != TokenKind::Mark || end - begin != mark.size())
            return false;
        for (std::size_t i = 0; i < mark.size(); ++i)
            if (text[begin + i] != mark[i])
                return false;
        return true;
    }
};

// A comment's text, without the marks that open and close it.
struct Comment {
    std::size_t begin = 0, end = 0; // offsets in the text
    std::size_t line = 1;           // where it starts, from 1
    bool oneLine = true;
};

// The tokens of one #define line, NAME first, in TokenizedText's
// defineTokens: [first, end). Its joined lines' backslashes are left out.
struct DefineLine {
    std::size_t first = 0, end = 0;
};

struct TokenizedText {
    // What is not a comment or a preprocessor line, in order.
    std::vector<Token> tokens;
    // The #define lines a Generic text's # lines hold (Python's comments
    // and C's other directives are none).
    std::vector<Token> defineTokens;
    std::vector<DefineLine> defines;
    // Every comment, in order, those of #define lines among them.
    std::vector<Comment> comments;
};

TokenizedText tokenizeText(std::string_view text, Dialect dialect);

// tokenizeText's tokens alone.
std::vector<Token> tokenize(std::string_view text, Dialect dialect);

// Whether the word, in any case, is lowerWord (written in lower case).
bool equalsLower(std::string_view word, std::string_view lowerWord);

} // namespace codes::wiring
