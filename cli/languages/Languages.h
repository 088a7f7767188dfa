#pragma once

#include <string_view>

namespace codes {

// The languages a table's name is written in, each with its own rule for
// identifiers.
enum class NameLanguage { None, C, Python, Rust, Verilog, Vhdl, Assembler };

// Whether name may stand as the table's name in the language: an identifier
// that is not a reserved word (in VHDL, in any case). With None every name
// goes, as it is not written.
bool acceptsName(NameLanguage language, std::string_view name);

// A letter or "_" then letters, digits and "_", and not a C keyword.
bool isCIdentifier(std::string_view name);

// The language as a message names it ("a Rust identifier").
std::string_view identifierKind(NameLanguage language);

} // namespace codes
