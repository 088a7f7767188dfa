#pragma once

#include "cli/CodeTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace codes {

struct Options;
namespace wiring {
struct LearnedWiring;
}

// The table as the options put it in force, prepared once for every way of
// writing: loaded (the file's or the built-in one) with its polarity, its
// lookups made, and the codes as written (segments moved by --rotate and
// --mirror, then in the bit order).
class TableInForce {
public:
    // Throws TableError when the table cannot be loaded. With a wiring
    // learned from a board's table, that table's codes stand for its own
    // characters; learned outlives this.
    explicit TableInForce(const Options& options, const wiring::LearnedWiring* learned = nullptr);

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
    // with a wiring learned from a table, those the table lights.
    bool writable(Code code) const { return !unlearned_ || (lit(moved(code)) & unlearned_) == 0; }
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
    const wiring::LearnedWiring* learned_;
    Code unlearned_;
};

} // namespace codes
