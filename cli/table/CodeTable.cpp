/*
 * Makes code tables from built-in texts, from glyphs or from a file's bytes, and checks, edits and
 * writes them. A file's bytes become Windows-1251 text with CR LF line ends, go through the
 * window's parser, and then have their code texts read as numbers. The rows and codes lists run in
 * step: entry k of one belongs to entry k of the other, and a code is empty where the code text is
 * not one. Input that cannot be used ends in a TableError.
 */
#include "cli/table/CodeTable.h"

#include "cli/segments/Glyphs.h"

#include "cli/io/Printable.h"

#include "convert/Resources.h"
#include "convert/RowMatching.h"
#include "convert/StrList.h"
#include "runtime/CodeText.h"
#include "runtime/Cp1251.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <cstdio>

namespace codes {

namespace {

// The rows of a table text as the window's string list hands it to the
// parser: every line (broken at CR, a following LF taken with it) followed
// by CR LF. Each code text is read as a number once, here.
CodeTable tableOfLoadedText(std::string_view loaded, const SegmentLayout& layout, bool anode)
{
    std::string text;
    text.reserve(loaded.size() + loaded.size() / 8);
    for (const std::string& line : convert::splitLines(loaded))
        text.append(line).append("\r\n");
    CodeTable table;
    table.rows = convert::parseTable(text);
    table.anode = anode;
    table.layout = &layout;
    table.codes.reserve(table.rows.size());
    // A code text that is no code still gets an entry, an empty one, or every later code would
    // slip to the wrong row.
    for (const convert::TableRow& row : table.rows)
        table.codes.push_back(readCode(row.code, layout));
    return table;
}

// Decodes one character at a time and throws at the first that is malformed or has no Windows-1251
// byte. Lines are counted by the LFs already passed, so the error names the line the character
// stands on.
std::string fromUtf8Strictly(const std::string& bytes, const std::string& path)
{
    std::string_view text(bytes);
    // A leading byte order mark is dropped here because U+FEFF has no Windows-1251 byte and would
    // be refused below.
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
        if (length == 0)
            throw TableError("table " + path + " line " + std::to_string(line) + ": not UTF-8 (try --table-cp1251)");
        if (!rt::hasCp1251(point)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(point));
            throw TableError("table " + path + " line " + std::to_string(line) + ": " + code
                             + " is not a Windows-1251 character");
        }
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
        // The test looks at the input, not at out: CR LF passes unchanged, while "a\nb" becomes
        // "a\r\nb". Without the added CR the line splitting, which breaks at CR, would run both
        // lines together.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

std::string shown(const std::string& cp1251)
{
    return printable(rt::utf8FromCp1251(cp1251));
}

// A code as the table's code text, as wide as the layout's codes.
std::string codeTextOf(Code code, const SegmentLayout& layout)
{
    return "$" + hexDigits(code, BitOrder::natural(layout).width()) + ",";
}

void requireFit(const CodeTable& table, const std::string& path)
{
    // Rows without a code pass here; requireCodes is the check for those. Bits outside all()
    // belong to no segment of the layout.
    for (std::size_t k = 0; k < table.rows.size(); ++k)
        if (table.codes[k] && (*table.codes[k] & ~table.layout->all()))
            throw TableError("table " + path + " row " + std::to_string(k + 1) + " (\"" + shown(table.rows[k].find)
                             + "\"): code " + shown(table.rows[k].code) + " does not fit "
                             + std::to_string(table.layout->count) + " segments and a point");
}

} // namespace

std::array<std::int32_t, 256> CodeTable::rowOfByte() const
{
    return convert::firstRowOfEachByte(rows);
}

bool CodeTable::singleByteRows() const
{
    return convert::allFindTextsAreSingleBytes(rows);
}

std::optional<Code> readCode(std::string_view text, const SegmentLayout& layout)
{
    if (layout.isWindowsOwn()) {
        const auto code = rt::readCodeText(text);
        return code ? std::optional<Code>(*code) : std::nullopt;
    }
    // For a text of fewer than two bytes this wraps round to a huge number, but the size test that
    // follows rejects such a text before the count is used.
    const std::size_t digits = text.size() - 2;
    if (text.size() < 4 || text.front() != '$' || text.back() != ',' || (digits != 2 && digits != 4 && digits != 8))
        return std::nullopt;
    Code code = 0;
    for (const char c : text.substr(1, digits)) {
        const int value = rt::digitValue(c, 16);
        if (value < 0)
            return std::nullopt;
        // Each digit moves the earlier ones up by four bits: "$3F," gives 0x3, then 0x3F. Eight
        // digits are the most accepted.
        code = code << 4 | static_cast<Code>(value);
    }
    return code;
}

CodeTable builtInTable(const SegmentLayout& layout, bool anode)
{
    // The window has a text for each polarity, so its codes are taken as they stand and anode is
    // only recorded; nothing is inverted on this path.
    if (layout.isWindowsOwn())
        return tableOfLoadedText(resources::resourceText(layout.windowTables[anode ? 1 : 0]), layout, anode);
    // One row per glyph, its character alone as the find text.
    CodeTable table;
    table.layout = &layout;
    table.anode = anode;
    for (const glyphs::Glyph& glyph : glyphs::glyphsOf(layout)) {
        // Glyphs list the segments that are lit. For common anode the complement is taken within
        // all(), so that no bit above the layout's segments gets set.
        const Code code = anode ? layout.all() & ~glyph.segments : glyph.segments;
        table.rows.push_back({std::string(1, rt::cp1251OfUnicode(glyph.character)), codeTextOf(code, layout)});
        table.codes.push_back(code);
    }
    return table;
}

// A row with an empty find text is let through, whatever its code text, since it never matches.
// Callers that go on to dereference codes must skip such rows themselves.
void requireCodes(const CodeTable& table)
{
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        const convert::TableRow& row = table.rows[k];
        if (!row.find.empty() && !table.codes[k])
            throw TableError("table row " + std::to_string(k + 1) + " (\"" + shown(row.find) + "\"): code text \""
                             + shown(row.code) + "\" is not a code such as $3F,");
    }
}

std::string fileBytes(const FileSystem& files, const std::string& path, std::string_view what)
{
    FileRead file = files.read(path);
    if (!file.failure)
        return std::move(file.bytes);
    throw TableError("cannot read " + std::string(what) + " " + printable(path)
                     + (*file.failure == ReadFailure::folder ? ": it is a folder" : ""));
}

CodeTable tableFromFile(const FileSystem& files, const std::string& path, const SegmentLayout& layout, bool cp1251,
                        bool anode)
{
    // The path as given opens the file; its printable form is only for the error messages.
    return tableFromBytes(fileBytes(files, path, "table"), printable(path), layout, cp1251, anode);
}

std::string tableFileText(const CodeTable& table, std::string* leftOut)
{
    const auto kept = [](const std::string& text) {
        // Without the cast, bytes from 0x80 up, Cyrillic letters among them, would be negative
        // where char is signed and count as 32 or less.
        const auto cut = [](char c) { return static_cast<unsigned char>(c) <= 32 || c == '\\'; };
        return !text.empty() && (cut(text.front()) || cut(text.back())) ? "\\" + text + "\\" : text;
    };
    std::string out;
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        const convert::TableRow& row = table.rows[k];
        if (row.find.empty())
            continue;
        if (row.find.find('~') != std::string::npos) {
            if (leftOut)
                *leftOut += rt::utf8FromCp1251(row.find);
            continue;
        }
        // Undoes the inversion that loading with anode applies, so a round trip gives the same
        // codes. A row without a code has nothing to invert and keeps its own text.
        const std::string code = table.anode && table.codes[k]
            ? codeTextOf(table.layout->all() & ~*table.codes[k], *table.layout)
            : row.code;
        out += rt::utf8FromCp1251(kept(row.find) + "~" + kept(code) + ";") + "\n";
    }
    return out;
}

void setCode(CodeTable& table, unsigned char character, Code code)
{
    const std::string find(1, static_cast<char>(character));
    const auto row =
        std::find_if(table.rows.begin(), table.rows.end(), [&](const convert::TableRow& r) { return r.find == find; });
    // Taken before anything is appended, since push_back may invalidate the iterator. When no row
    // was found, k equals the old size, which is the index of the row about to be added.
    const std::size_t k = static_cast<std::size_t>(row - table.rows.begin());
    if (row == table.rows.end()) {
        table.rows.push_back({find, {}});
        table.codes.emplace_back();
    }
    table.codes[k] = code;
    table.rows[k].code = codeTextOf(code, *table.layout);
}

CodeTable tableFromBytes(const std::string& bytes, const std::string& path, const SegmentLayout& layout, bool cp1251,
                         bool anode)
{
    CodeTable table = tableOfLoadedText(withCrLfLines(cp1251 ? bytes : fromUtf8Strictly(bytes, path)), layout, anode);
    // Has to come before the inversion below, whose mask with all() would silently drop the bits
    // that do not fit.
    requireFit(table, path);
    if (anode) {
        // Makes sure that each row with a find text has a code, which the loop below dereferences
        // unchecked.
        requireCodes(table);
        // The code text goes with the code, for the formats that copy it.
        for (std::size_t k = 0; k < table.rows.size(); ++k) {
            if (table.rows[k].find.empty())
                continue;
            // With an all() of 0xFF, 0x3F becomes 0xC0 and its code text "$C0,".
            const Code inverted = layout.all() & ~*table.codes[k];
            table.codes[k] = inverted;
            table.rows[k].code = codeTextOf(inverted, layout);
        }
    }
    return table;
}

} // namespace codes
