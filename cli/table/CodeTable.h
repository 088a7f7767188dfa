#pragma once

#include "cli/io/FileSystem.h"
#include "cli/segments/Segments.h"
#include "convert/CharacterTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace codes {

// A table that cannot be used: the one line to show.
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The rows the converter looks characters up in (find texts and code texts
// in Windows-1251), with the segment code of each row whose code text is one
// ("$3F,", or but for the window's own layout also "$XXXX," and
// "$XXXXXXXX,"), read
// once when the table is made, its bits in the layout's order.
struct CodeTable {
    std::vector<convert::TableRow> rows;
    std::vector<std::optional<Code>> codes;
    const SegmentLayout* layout = &segmentLayouts().front();
    // Whether codes are for common-anode indicators (a lit segment is a
    // clear bit).
    bool anode = false;

    // For each byte, the first row whose find text is that byte alone, or -1.
    std::array<std::int32_t, 256> rowOfByte() const;
    // Every find text is one byte (or empty, which never matches), so each
    // character is looked up on its own.
    bool singleByteRows() const;
};

// The built-in table of the layout for the polarity: the window's own for
// its own layout, else one row per glyph.
CodeTable builtInTable(const SegmentLayout& layout, bool anode);

// The bytes of a file the command line names, read from files; what names
// it in errors ("table"). Throws TableError when it cannot be read.
std::string fileBytes(const FileSystem& files, const std::string& path, std::string_view what);

// A table text in the window's format, read from a file as UTF-8 (or as
// Windows-1251), its lines ended by LF or CR LF. The rows are those the
// window would parse from the same text; with anode every code is inverted.
// Throws TableError when the file cannot be read, holds a character outside
// Windows-1251, a code wider than the layout's segments, or (when anode) a
// row whose code text is not a code.
CodeTable tableFromFile(const FileSystem& files, const std::string& path, const SegmentLayout& layout, bool cp1251,
                        bool anode);
// The same for the file's bytes; path only names it in errors.
CodeTable tableFromBytes(const std::string& bytes, const std::string& path, const SegmentLayout& layout, bool cp1251,
                         bool anode);

// The code of a code text: "$", hexadecimal digits of either case, ","; two
// digits for the window's own layout, two, four or eight for the others.
std::optional<Code> readCode(std::string_view text, const SegmentLayout& layout);

// The table as a table file in the window's format, UTF-8, one row to a
// line, that tableFromBytes reads back to the same rows and codes: a find
// or code text that trimming would cut is kept by backslashes, and the
// codes of a common-anode table are written for common cathode, as --anode
// reads them. A row without a find text never matches and is left out, and
// so is one whose find text holds a "~", which ends a find text wherever it
// stands: those find texts go into leftOut when it is given.
std::string tableFileText(const CodeTable& table, std::string* leftOut = nullptr);

// Gives the character (a Windows-1251 byte) alone the code, in its first
// row that finds it alone or, when none does, in a row added at the end.
void setCode(CodeTable& table, unsigned char character, Code code);

// Throws TableError naming the first row with a find text whose code text
// is not a code: needed wherever codes are worked with as numbers.
void requireCodes(const CodeTable& table);

} // namespace codes
