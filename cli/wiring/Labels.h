#pragma once

#include <string_view>
#include <vector>

// The characters a table's own words name: a comment's "2", "minus" or
// "1.", a key's 'A', a constant's name SEG_7 or byZero. A character is a
// Windows-1251 byte.
namespace codes::wiring {

struct SaidCharacter {
    int character = -1; // -1: none, or none for sure
    bool withPoint = false;
};

// What a text names as one character, all of it: a character itself (in
// UTF-8 or a byte of Windows-1251), quoted or not, a word for one (zero ...
// nine, minus, blank, dot, degree, underscore, equal ...), after a word such
// as "digit" or "char", with a point after it ("1.", "7 dp"). Case is kept
// for a letter written alone and ignored in words.
SaidCharacter characterOfText(std::string_view text);

// What a comment beside one code names: what characterOfText finds, else
// the one quoted character among its words ("0x30 '0'"), else a character
// before a dash, colon or equals sign and words about it that name no other
// ("0 - zero", "E: error").
SaidCharacter characterOfComment(std::string_view text);

// The characters a text names one after another, for the codes of one
// line: "0 1", "2, 3", "4-5", "A..F". Empty unless every part names one.
std::vector<SaidCharacter> charactersOfText(std::string_view text);

// What an identifier names: its words (split at _ and where case or digits
// change) less the words that only say it is a segment code (SEG_, DIGIT_,
// CHAR_, LETTER_, by, k ...) and a point at its end (_DP), when what is
// left is one word for a character, a digit, or a letter that came after
// such a word (SEG_b, DIGIT_A; a lone A says nothing).
SaidCharacter characterOfName(std::string_view name);

// The character a label that is a number stands for: the hexadecimal
// digit 0-9, A-F.
int hexDigitCharacter(unsigned value);

} // namespace codes::wiring
