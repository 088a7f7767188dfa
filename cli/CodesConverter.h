#pragma once

#include "cli/CodeTable.h"
#include "cli/CodesOptions.h"

#include <functional>
#include <string_view>

namespace codes {

// Where converted text goes, in pieces.
using Writer = std::function<void(std::string_view)>;

// Converts UTF-8 text as the options say. Characters are looked up as
// Windows-1251 by the window's replacement rule; one outside that code page
// has no row and, like malformed bytes, parts the text as a replaced
// character would.
class Converter {
public:
    // Throws TableError when the options work with codes as numbers and a
    // row's code text is not one.
    Converter(const Options& options, CodeTable table);

    // Writes the converted text (no final newline) through write, and one
    // line per character left out (no newline) through report. Returns how
    // many characters were left out: only formats other than code leave
    // characters out.
    std::size_t convert(std::string_view utf8, const Writer& write, const Writer& report) const;

private:
    class Run;

    Options options_;
    CodeTable table_;
    // The code text of each row as UTF-8 and, where it is a code, the code
    // after the polarity (the table's own) and before the bit order.
    std::vector<std::string> codeTextUtf8_;
    std::vector<std::uint8_t> codes_;
    // Whether output goes out as the rows' code texts, with no code worked
    // with as a number.
    bool verbatim_;
};

} // namespace codes
