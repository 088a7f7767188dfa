#include "cli/languages/Languages.h"

#include "cli/languages/Keywords.h"

#include <algorithm>
#include <span>
#include <string>

namespace codes {

namespace {

bool letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool digit(char c)
{
    return c >= '0' && c <= '9';
}

// A letter or "_", then letters, digits, "_" and the extra characters.
bool plainIdentifier(std::string_view name, std::string_view extra = {})
{
    return !name.empty() && (letter(name[0]) || name[0] == '_') && std::all_of(name.begin(), name.end(), [&](char c) {
        return letter(c) || digit(c) || c == '_' || extra.find(c) != std::string_view::npos;
    });
}

bool among(std::string_view name, std::span<const std::string_view> words)
{
    return std::find(words.begin(), words.end(), name) != words.end();
}

// The keyword lists keep their columns.
// clang-format off
bool pythonName(std::string_view name)
{
    return plainIdentifier(name)
        && !among(name, pythonKeywords());
}

bool rustName(std::string_view name)
{
    return plainIdentifier(name) && name != "_"
        && !among(name, rustKeywords());
}

bool verilogName(std::string_view name)
{
    return plainIdentifier(name, "$")
        && !among(name, verilogKeywords());
}

// A letter, then letters and digits, single underscores between them.
bool vhdlName(std::string_view name)
{
    if (name.empty() || !letter(name[0]) || name.back() == '_' || name.find("__") != std::string_view::npos
        || !plainIdentifier(name))
        return false;
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return letter(c) ? c | 0x20 : c; });
    return !among(lower, vhdlKeywords());
}
// clang-format on

} // namespace

bool isCIdentifier(std::string_view name)
{
    return plainIdentifier(name) && !among(name, cKeywords());
}

bool acceptsName(NameLanguage language, std::string_view name)
{
    switch (language) {
    case NameLanguage::None:
        return true;
    case NameLanguage::C:
        return isCIdentifier(name);
    case NameLanguage::Python:
        return pythonName(name);
    case NameLanguage::Rust:
        return rustName(name);
    case NameLanguage::Verilog:
        return verilogName(name);
    case NameLanguage::Vhdl:
        return vhdlName(name);
    case NameLanguage::Assembler:
        return plainIdentifier(name);
    }
    return false;
}

std::string_view identifierKind(NameLanguage language)
{
    switch (language) {
    case NameLanguage::C:
        return "a valid C identifier";
    case NameLanguage::Python:
        return "a Python identifier";
    case NameLanguage::Rust:
        return "a Rust identifier";
    case NameLanguage::Verilog:
        return "a Verilog identifier";
    case NameLanguage::Vhdl:
        return "a VHDL identifier";
    case NameLanguage::Assembler:
        return "an assembler label";
    case NameLanguage::None:
        break;
    }
    return "a name";
}

} // namespace codes
