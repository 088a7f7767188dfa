#include "cli/Format.h"

#include "runtime/CodeText.h"

#include <algorithm>

namespace codes {

std::unique_ptr<FormatWriter> codeTextWriter(const FormatContext&);
std::unique_ptr<FormatWriter> cArrayWriter(const FormatContext&);
std::unique_ptr<FormatWriter> hexWriter(const FormatContext&);
std::unique_ptr<FormatWriter> binWriter(const FormatContext&);
std::unique_ptr<FormatWriter> decWriter(const FormatContext&);
std::string mapSeg7Image(const CodeTable&);

namespace {

const FormatRow table[] = {
    {"code", "the code text (default)", codeTextWriter},
    {"c", "a C array, const unsigned char segments[] = { ... }; of\n"
          "unsigned short for 16-bit codes, unsigned long for 32",
     cArrayWriter},
    {"hex", "upper-case hexadecimal digits, two per 8-bit code,\nfour per 16-bit, eight per 32-bit, separated by spaces",
     hexWriter},
    {"bin", "\"0b\" and a digit per bit of each code", binWriter},
    {"dec", "decimal", decWriter},
    {"map-seg7",
     "the 128-byte table the Linux kernel's 7-segment\n"
     "drivers read from their map_seg7 file (one byte per\n"
     "ASCII code, bit 0 = a ... bit 6 = g, 0 for a character\n"
     "without a row), made from the table alone",
     nullptr, mapSeg7Image, 7},
};

} // namespace

std::span<const FormatRow> formats() { return table; }

const FormatRow* findFormat(std::string_view name)
{
    const auto row = std::find_if(std::begin(table), std::end(table), [&](const FormatRow& f) { return f.name == name; });
    return row == std::end(table) ? nullptr : row;
}

const FormatRow& defaultFormat() { return table[0]; }

std::string hexDigits(Code code, int width)
{
    std::string digits(static_cast<std::size_t>(width / 4), '0');
    for (std::size_t i = digits.size(); i-- > 0; code >>= 4)
        digits[i] = rt::upperHexDigits[code & 0xF];
    return digits;
}

} // namespace codes
