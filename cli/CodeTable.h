#pragma once

#include "convert/CharacterTable.h"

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

// The rows the converter looks characters up in, with the segment code of
// each row where its code text is one ("$3F,").
struct CodeTable {
    std::vector<convert::TableRow> rows;
    // Whether codes are for common-anode indicators (a lit segment is a
    // clear bit).
    bool anode = false;

    // The code of a row's code text "$" + two hexadecimal digits + ",".
    static std::optional<std::uint8_t> codeOf(const std::string& codeText);
};

// The window's own table for the polarity.
CodeTable builtInTable(bool anode);

// A table text in the window's format, read from a file as UTF-8 (or as
// Windows-1251), its lines ended by LF or CR LF. The rows are those the
// window would parse from the same text; with anode every code is inverted.
// Throws TableError when the file cannot be read, holds a character outside
// Windows-1251, or (when anode) a row whose code text is not a code.
CodeTable tableFromFile(const std::string& path, bool cp1251, bool anode);

// Throws TableError naming the first row with a find text whose code text
// is not a code: needed wherever codes are worked with as numbers.
void requireCodes(const CodeTable& table);

} // namespace codes
