/*
 * Turns table text, built in or read from a file, into the rows that characters are looked up in.
 * A file's bytes are first brought to Windows-1251 with CR LF line ends, so both sources pass
 * through one parser. Common-anode codes come from a resource of their own for the built-in table,
 * but are computed row by row for a file.
 */
#include "cli/CodeTable.h"
#include "cli/PlatformConsole.h"

#include "runtime/Utf8.h"
#include "convert/Resources.h"
#include "convert/StrList.h"
#include "runtime/CodeText.h"
#include "runtime/Cp1251.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace codes {

namespace {

// The table text as a string list hands it out: each line followed by
// CR LF, as the window's lists do.
std::vector<convert::TableRow> rowsOfLoadedText(const std::string& text)
{
    const convert::THIStrList list(text);
    return convert::parseTable(list.text.get().value_or(rt::TData{}).toStr());
}

std::string fromUtf8Strictly(const std::string& bytes, const std::string& path)
{
    std::string_view text(bytes);
    // A byte order mark counts only at the very start; elsewhere it is decoded like any other
    // character.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    int line = 1;
    while (p < end) {
        char32_t point = 0;
        const std::size_t length = rt::decodeUtf8At(p, end, point);
        // A length of 0 marks malformed input; throwing here also keeps the loop from standing
        // still, since p would not advance.
        if (length == 0)
            throw TableError("table " + path + " line " + std::to_string(line) + ": not UTF-8 (try --table-cp1251)");
        if (!rt::hasCp1251(point)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(point));
            throw TableError("table " + path + " line " + std::to_string(line) + ": " + code
                             + " is not a Windows-1251 character");
        }
        // Counted after the checks, so an error names the line the bad character stands on.
        if (point == '\n')
            ++line;
        out += rt::cp1251OfUnicode(point);
        p += length;
    }
    return out;
}

// A lone LF ends a line too, so that tables written on any system read alike.
std::string withCrLfLines(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Looks back in the input, not in out: "a\nb\r\n" becomes "a\r\nb\r\n", and an existing CR
        // LF is not doubled.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

std::string shown(const std::string& cp1251) { return rt::utf8FromCp1251(cp1251); }

} // namespace

std::optional<std::uint8_t> CodeTable::codeOf(const std::string& codeText)
{
    return rt::readCodeText(codeText);
}

CodeTable builtInTable(bool anode)
{
    return {rowsOfLoadedText(resources::resourceText(anode ? "Str2" : "Str1")), anode};
}

// Rows with an empty find text are passed over, whatever their code text. Rows are numbered from 1
// in the message.
void requireCodes(const CodeTable& table)
{
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        const convert::TableRow& row = table.rows[k];
        if (!row.find.empty() && !CodeTable::codeOf(row.code))
            throw TableError("table row " + std::to_string(k + 1) + " (\"" + shown(row.find) + "\"): code text \""
                             + shown(row.code) + "\" is not a code such as $3F,");
    }
}

CodeTable tableFromFile(const std::string& path, bool cp1251, bool anode)
{
    const std::filesystem::path tablePath = pathOfArgument(path);
    std::error_code error;
    // Asked before opening, because on some systems a folder opens as a stream and fails only when
    // read. The error code overload keeps a failed query from throwing; the open below then
    // reports the problem.
    if (std::filesystem::is_directory(tablePath, error))
        throw TableError("cannot read table " + path + ": it is a folder");
    std::ifstream file(tablePath, std::ios::binary);
    if (!file)
        throw TableError("cannot read table " + path);
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad())
        throw TableError("cannot read table " + path);
    const std::string bytes = content.str();
    const std::string text = withCrLfLines(cp1251 ? bytes : fromUtf8Strictly(bytes, path));

    CodeTable table{rowsOfLoadedText(text), anode};
    if (anode) {
        // Must precede the loop, which dereferences each code without a test. Without anode, odd
        // code texts are let through here.
        requireCodes(table);
        for (convert::TableRow& row : table.rows) {
            if (row.find.empty())
                continue;
            // Subtracting from 0xFF flips all eight bits: "$3F," is 0x3F, 0xFF - 0x3F is 0xC0, and
            // the row becomes "$C0,".
            char inverted[8];
            std::snprintf(inverted, sizeof inverted, "$%02X,", 0xFF - *CodeTable::codeOf(row.code));
            row.code = inverted;
        }
    }
    return table;
}

} // namespace codes
