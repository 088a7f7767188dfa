#include "cli/languages/Languages.h"

#include "cli/languages/Keywords.h"

#include <algorithm>
#include <string>

namespace codes {

namespace languages {

// clang-format off
const Language c{"C", "a valid C identifier", {}, cKeywords, " // "};
const Language python{"Python", "a Python identifier", {}, pythonKeywords, "  # "};
const Language rust{"Rust", "a Rust identifier", {.loneUnderscore = false}, rustKeywords, " // "};
const Language verilog{"Verilog", "a Verilog identifier", {.extraCharacters = "$"}, verilogKeywords, " // "};
const Language vhdl{"VHDL", "a VHDL identifier",
                    {.letterFirst = true, .singleUnderscores = true, .keywordsInAnyCase = true}, vhdlKeywords, " -- "};
const Language assembler{"assembler", "an assembler label", {}, nullptr, " ;"};
// clang-format on

std::span<const Language* const> all()
{
    static const Language* const rows[] = {&c, &python, &rust, &verilog, &vhdl, &assembler};
    return rows;
}

} // namespace languages

namespace {

bool letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool digit(char c)
{
    return c >= '0' && c <= '9';
}

bool followsRule(const IdentifierRule& rule, std::string_view name)
{
    if (name.empty() || !(letter(name[0]) || (name[0] == '_' && !rule.letterFirst)))
        return false;
    if (!rule.loneUnderscore && name == "_")
        return false;
    if (rule.singleUnderscores && (name.back() == '_' || name.find("__") != std::string_view::npos))
        return false;
    return std::all_of(name.begin(), name.end(), [&](char c) {
        return letter(c) || digit(c) || c == '_' || rule.extraCharacters.find(c) != std::string_view::npos;
    });
}

} // namespace

bool Language::accepts(std::string_view identifier) const
{
    if (!followsRule(rule, identifier))
        return false;
    if (!keywords)
        return true;
    std::string word(identifier);
    if (rule.keywordsInAnyCase)
        std::transform(word.begin(), word.end(), word.begin(), [](char c) { return letter(c) ? c | 0x20 : c; });
    const auto reserved = keywords();
    return std::find(reserved.begin(), reserved.end(), word) == reserved.end();
}

} // namespace codes
