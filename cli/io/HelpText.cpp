/*
 * Lays out help text by building strings: words are wrapped greedily into lines, a term is set
 * beside its wrapped text, lines are indented and words joined into a list. The wrapping measures
 * characters, not bytes, so that UTF-8 text fills its lines evenly.
 */
#include "cli/io/HelpText.h"

#include <algorithm>

namespace codes {

namespace {

// Columns of UTF-8 text: one per character.
std::size_t displayColumns(std::string_view text)
{
    // Bytes of the form 10xxxxxx continue a character and are skipped: "é" is C3 A9, of which just
    // C3 counts, giving 1.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

std::string wrapped(std::string_view text, std::size_t indent, std::size_t start, std::size_t width)
{
    std::string out;
    std::size_t column = start;
    bool lineStart = true;
    const auto newLine = [&] {
        out += '\n' + std::string(indent, ' ');
        column = indent;
        lineStart = true;
    };
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '\n') {
            newLine();
            ++at;
            continue;
        }
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '\n')
            ++end;
        const std::string_view word = text.substr(at, end - at);
        const std::size_t columns = displayColumns(word);
        // The 1 is the space before the word: at width 10, "abcde" and "fghi" share a line (5 + 1
        // + 4), but "fghij" moves down. A word wider than the line is not split.
        if (!lineStart && column + 1 + columns > width)
            newLine();
        if (!lineStart) {
            out += ' ';
            ++column;
        }
        out += word;
        column += columns;
        lineStart = false;
        at = end;
    }
    return out;
}

std::string helpEntry(std::string_view term, std::string_view text, std::size_t at, std::size_t width)
{
    std::string line = "  " + std::string(term);
    // With at 10, a term of 7 is padded by one space; a term of 8 already ends at column 10, so
    // its text starts on the next line.
    if (line.size() < at)
        line.resize(at, ' ');
    else
        line += '\n' + std::string(at, ' ');
    return line + wrapped(text, at, at, width) + '\n';
}

std::string indented(std::string_view text, std::size_t indent)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        // find gives npos on a last line without "\n", which min turns into the text's end.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        out += std::string(indent, ' ') + std::string(text.substr(at, end - at)) + '\n';
        at = end + 1;
    }
    return out;
}

std::string wordList(std::span<const std::string> words, std::string_view conjunction)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            text += i + 1 == words.size() ? " " + std::string(conjunction) + " " : std::string(", ");
        text += words[i];
    }
    return text;
}

} // namespace codes
