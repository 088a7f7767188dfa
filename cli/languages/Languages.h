#pragma once

#include <span>
#include <string_view>

namespace codes {

// What makes a word an identifier in a language, beside not being one of
// its keywords: a letter or "_" first, then letters, digits, "_" and the
// extra characters.
struct IdentifierRule {
    std::string_view extraCharacters = {};
    // "_" may not come first (nor end the name, nor come twice in a row).
    bool letterFirst = false;
    bool singleUnderscores = false;
    // "_" alone is a pattern, not a name.
    bool loneUnderscore = true;
    bool keywordsInAnyCase = false;
};

// A language a listing is written in: how its names are made, and how a
// comment follows a code on its line.
struct Language {
    std::string_view name;
    // As a message names what a name must be ("a Rust identifier").
    std::string_view identifierKind;
    IdentifierRule rule;
    // Its reserved words (lower case where they are compared in any case).
    std::span<const std::string_view> keywords = {};
    // Between a code and the comment after it on its line, the spaces its
    // custom wants included.
    std::string_view commentAfterCode = {};

    bool accepts(std::string_view identifier) const;
};

namespace languages {
extern const Language c, python, rust, verilog, vhdl, assembler;
} // namespace languages

// Whether name may stand as a table's name written in the language; with
// none (a format that writes no name) every name goes.
inline bool acceptsName(const Language* language, std::string_view name)
{
    return !language || language->accepts(name);
}

} // namespace codes
