#pragma once

#include <string>

namespace codes {

// The formats as --help lists them, made from their rows: each one's name,
// what it writes and its example, wrapped to the help's width.
std::string formatsHelp();

// The formats' names, as -h lists them.
std::string formatNames();

} // namespace codes
