#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace codes {

// The width help is wrapped to.
inline constexpr std::size_t helpWidth = 79;

// The text broken into lines of at most width columns at spaces (a "\n"
// in it breaks a line where it stands), each line after the first starting
// with indent spaces. The first line starts where the caller's text left
// off, at column start. No line break after the last line.
std::string wrapped(std::string_view text, std::size_t indent, std::size_t start = 0, std::size_t width = helpWidth);

// An entry of a help list: the term from column 2, then the text wrapped
// from column at, on the term's line when the term leaves room.
std::string helpEntry(std::string_view term, std::string_view text, std::size_t at, std::size_t width = helpWidth);

// Each line of the text after indent spaces.
std::string indented(std::string_view text, std::size_t indent);

// The words as a sentence lists them: "a", "a or b", "a, b or c" (with the
// conjunction given); empty for none.
std::string wordList(std::span<const std::string> words, std::string_view conjunction);

} // namespace codes
