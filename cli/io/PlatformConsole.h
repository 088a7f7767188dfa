#pragma once

// What brindlemax-codes needs of the system it runs on so that it behaves
// the same on Windows as on Linux. On Linux both are no-ops.

#include <filesystem>
#include <string>
#include <vector>

namespace codes {

// Standard input, output and error carry bytes as they are: on Windows no
// CR LF translation either way and no end of input at a Ctrl+Z byte. Call
// before any input or output.
void useBinaryStandardStreams();

// The arguments after the program name, in UTF-8. On Windows they are read
// from the UTF-16 command line, whatever the ANSI code page (argv there holds
// only what that code page can); a lone surrogate becomes U+FFFD.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// A file name given as an argument (UTF-8) as a path the file functions
// open. On Windows a narrow name would be read in the ANSI code page.
std::filesystem::path pathOfArgument(const std::string& name);

// The width of the terminal standard output goes to, or else of COLUMNS, or
// else 80.
std::size_t terminalColumns();
// Whether text for the terminal may be UTF-8: the locale's (LC_ALL, LC_CTYPE
// or LANG, the first set) names UTF-8. On Windows the console is set to it.
bool utf8Terminal();

} // namespace codes
