#include "cli/Format.h"
#include "cli/ListingFormats.h"

#include "runtime/CodeText.h"

#include <algorithm>

namespace codes {

std::unique_ptr<FormatWriter> codeTextWriter(const FormatContext&);
std::unique_ptr<FormatWriter> cArrayWriter(const FormatContext&);
std::unique_ptr<FormatWriter> hexWriter(const FormatContext&);
std::unique_ptr<FormatWriter> binWriter(const FormatContext&);
std::unique_ptr<FormatWriter> decWriter(const FormatContext&);
std::unique_ptr<FormatWriter> showWriter(const FormatContext&);
std::unique_ptr<FormatWriter> svgWriter(const FormatContext&);
std::string mapSeg7Image(const CodeTable&);
std::string mapSeg14Image(const CodeTable&);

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
    {"show",
     "the codes drawn as digits of lit and unlit\n"
     "segments, in box characters (ASCII where the locale is\n"
     "not UTF-8), as many to a row as the terminal is wide\n"
     "(also --show)",
     showWriter, nullptr, 0, true},
    {"svg",
     "the same as an SVG picture, lit segments red, unlit\n"
     "ones faint, one row of digits (one per frame with\n"
     "--frames); written once the input has ended",
     svgWriter, nullptr, 0, true},
    {"map-seg7",
     "the 128-byte table the Linux kernel's 7-segment\n"
     "drivers read from their map_seg7 file (one byte per\n"
     "ASCII code, bit 0 = a ... bit 6 = g, 0 for a character\n"
     "without a row), made from the table alone",
     nullptr, mapSeg7Image, 7},
    {"map-seg14",
     "the 256-byte table the Linux kernel's\n"
     "14-segment line displays read from their map_seg14\n"
     "file (128 big-endian 16-bit entries, one per ASCII\n"
     "code, in the kernel's order, 0 for a character without\n"
     "a row; with --segments 14), made from the table alone",
     nullptr, mapSeg14Image, 14},
    // The toolchain formats write all codes at once; their writer only
    // carries the codes of a text to them.
    {.name = "arduino", .help = "C for avr-gcc: const uint8_t NAME[] PROGMEM =\n"
                                "{ ... }; (uint16_t, uint32_t for wider codes)",
     .writer = hexWriter, .listing = writeArduino},
    {.name = "python", .help = "NAME = bytes([...]) (a list for wider codes)", .writer = hexWriter,
     .listing = writePython, .nameLanguage = NameLanguage::Python},
    {.name = "rust", .help = "pub const NAME: [u8; N] = [...]; (u16, u32\nfor wider)", .writer = hexWriter,
     .listing = writeRust, .nameLanguage = NameLanguage::Rust},
    {.name = "verilog", .help = "module NAME: 8-bit input char_code, output\n"
                                "code, a case over the characters, no segment lit\n"
                                "for any other",
     .writer = hexWriter, .listing = writeVerilog, .nameLanguage = NameLanguage::Verilog},
    {.name = "vhdl", .help = "the same as an entity NAME and its architecture", .writer = hexWriter,
     .listing = writeVhdl, .nameLanguage = NameLanguage::Vhdl},
    {.name = "memh", .help = "one hexadecimal code per line, for $readmemh", .writer = hexWriter,
     .listing = writeMemh, .nameLanguage = NameLanguage::None},
    {.name = "avr", .help = "avra: NAME: and .db lines (.dw for wider codes,\nthe low word first)",
     .writer = hexWriter, .listing = writeAvr, .nameLanguage = NameLanguage::Assembler},
    {.name = "pic", .help = "gpasm: NAME and retlw lines for a computed goto\n(8-bit codes only)",
     .writer = hexWriter, .listing = writePic, .nameLanguage = NameLanguage::Assembler, .widestCode = 8},
    {.name = "8051", .help = "as31: NAME: and .db lines (.dw for wider codes, the\nhigh byte first)",
     .writer = hexWriter, .listing = write8051, .nameLanguage = NameLanguage::Assembler},
    {.name = "z80", .help = "z80asm: NAME: and DEFB lines (DEFW for wider\ncodes, the low byte first)",
     .writer = hexWriter, .listing = writeZ80, .nameLanguage = NameLanguage::Assembler},
    {.name = "rom", .help = "the codes as raw bytes, wider codes low byte first", .writer = hexWriter,
     .listing = writeRom, .nameLanguage = NameLanguage::None, .binary = true},
    {.name = "ihex", .help = "the same bytes as Intel HEX from address 0", .writer = hexWriter,
     .listing = writeIntelHex, .nameLanguage = NameLanguage::None},
    {.name = "rom-decimal",
     .help = "the 2048-byte EEPROM of the decimal\n"
             "display decoder of 8-bit breadboard computers:\n"
             "address bits 0-7 the value, 8-9 the digit (0 ones\n"
             "... 3 the sign), bit 10 two's complement; the codes\n"
             "of 0-9 and \"-\" from the table",
     .writer = hexWriter, .listing = writeRom, .nameLanguage = NameLanguage::None, .binary = true,
     .decimalDisplay = true},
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
