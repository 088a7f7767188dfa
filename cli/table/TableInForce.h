#pragma once

#include "cli/table/CodeTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace codes {

// A character (its Windows-1251 byte) that lights the segments given, in
// the layout's natural bits, instead of what the table gives it.
struct GlyphCode {
    unsigned char character;
    Code segments;
    friend bool operator==(const GlyphCode&, const GlyphCode&) = default;
};

// Which table a run writes with, and how its codes are written.
struct TableChoice {
    const SegmentLayout* layout = &segmentLayouts().front();
    // A --table file, read as UTF-8 or as Windows-1251; none for the
    // built-in table.
    std::optional<std::string> file;
    bool cp1251 = false;
    bool anode = false;
    BitOrder order = BitOrder::natural(segmentLayouts().front());
    bool rotate = false;
    bool mirror = false;
    // Set after the table's own rows (and a board's own codes), in order:
    // the last for a character wins. The segments are those lit, whatever
    // the polarity, on the digit as it stands before --rotate and --mirror.
    std::vector<GlyphCode> glyphs = {};
};

// What a board's own table gives its characters, in the layout's natural
// bits (the last entry of a character wins), and the segments it never
// lights, which a code in its wiring may not need.
struct OwnCodes {
    std::string tableName;
    std::vector<std::pair<unsigned char, Code>> codes;
    Code unlearned = 0;
};

// Loads a --table file's table from its bytes as tableFromBytes does (the
// page's program keeps the last one loaded for the next run of the same
// file).
using TableLoader = std::function<CodeTable(const std::string& bytes, const std::string& path,
                                            const SegmentLayout& layout, bool cp1251, bool anode)>;

// The table as the options put it in force, prepared once for every way of
// writing: loaded (the file's or the built-in one) with its polarity and
// its glyphs set, its
// lookups made, and the codes as written (segments moved by --rotate and
// --mirror, then in the bit order).
class TableInForce {
public:
    // A --table file is read from files. Throws TableError when the table
    // cannot be loaded. With the codes of a board's own table, they stand
    // for its characters; own outlives this. With load, the file's table is
    // loaded by it.
    TableInForce(const TableChoice& choice, const FileSystem& files, const OwnCodes* own = nullptr,
                 const TableLoader* load = nullptr);

    const CodeTable& table() const { return table_; }
    const SegmentLayout& layout() const { return *table_.layout; }
    // For each byte, the first row whose find text is that byte alone, or -1.
    const std::array<std::int32_t, 256>& rowOfByte() const { return rowOfByte_; }
    // Throws TableError naming the first row whose code text is not a code:
    // needed wherever codes are worked with as numbers.
    void requireCodes() const;
    // The table's code for the byte alone; none without a row. Throws as
    // requireCodes does.
    std::optional<Code> codeOfByte(unsigned char byte) const;

    const BitOrder& order() const { return order_; }
    bool naturalOrder() const { return natural_; }
    // A code with its segments moved by --rotate and --mirror.
    Code moved(Code code) const;
    // Whether the code, moved, lights only segments the bit order carries:
    // with a wiring learned from a table, those the table lights. The point
    // is not held against it: see losesPoint.
    bool writable(Code code) const { return !unlearned_ || (lit(moved(code)) & unlearned_) == 0; }
    // Whether no bit of the order carries the point (learned or given).
    bool pointless() const { return pointless_; }
    // Whether the code lights the point, which the order then writes
    // without: the caller names the character.
    bool losesPoint(Code code) const { return pointless_ && (lit(moved(code)) & table_.layout->point()) != 0; }
    // Throws TableError for a code that is not writable.
    void requireWritable(Code code) const
    {
        if (!writable(code))
            refuseUnlearned(lit(moved(code)));
    }
    // The same as written, in the bit order in force. Throws as
    // requireWritable does.
    Code shown(Code code) const
    {
        requireWritable(code);
        return order_.apply(moved(code));
    }
    // No segment lit, as written.
    Code blank() const { return order_.apply(table_.anode ? table_.layout->all() : 0); }

private:
    Code lit(Code code) const { return table_.anode ? ~code : code; }
    [[noreturn]] void refuseUnlearned(Code segments) const;

    CodeTable table_;
    std::array<std::int32_t, 256> rowOfByte_;
    std::optional<std::string> notCodes_;
    BitOrder order_;
    bool natural_;
    bool rotate_;
    bool mirror_;
    const OwnCodes* own_;
    // The segments a learned wiring has no bit for, but the point.
    Code unlearned_;
    bool pointless_;
};

} // namespace codes
