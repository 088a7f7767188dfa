#pragma once

#include <span>
#include <string_view>

namespace codes {

// The reserved words of the languages a table's name is written in; a name
// must not be one. VHDL's are lower case and compared in any case.
std::span<const std::string_view> cKeywords();
std::span<const std::string_view> pythonKeywords();
std::span<const std::string_view> rustKeywords();
std::span<const std::string_view> verilogKeywords();
std::span<const std::string_view> vhdlKeywords();

} // namespace codes
