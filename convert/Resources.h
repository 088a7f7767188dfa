#pragma once

#include <string>
#include <string_view>

namespace resources {

// Each program links one definition: brindlemax_tables, compiled in from
// resources/tables/, or brindlemax.exe's own resources.
//
// The text of the named resource that travels with the program, read up to
// its zero byte; "" when there is no such resource. Names are exact and
// case-sensitive ("Str1", "Str2").
std::string resourceText(std::string_view name);

} // namespace resources
