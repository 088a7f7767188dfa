/*
 * Holds the one table of output formats, which name lookup, the default choice and the help
 * listings all read. A row's kind tells which of its four function pointers is set: writer for
 * Streamed and Picture, listing for Listing, image for DeviceImage, module for Module; the other
 * three stay null and must not be called. What a row accepts comes from the constexpr values
 * below, which state only the departures from the defaults of Accepts. A new format therefore
 * needs a row here and its function declared ahead of the table, either below or in an included
 * header.
 */
#include "cli/formats/Format.h"
#include "cli/formats/ListingFormats.h"
#include "cli/formats/ModuleFormats.h"

#include "runtime/CodeText.h"

#include <algorithm>

namespace codes {

// These functions are declared here rather than through a header, so the declarations have to be
// kept in step with the definitions by hand; a different parameter list would show only when
// linking. They stand outside the unnamed namespace because inside it they would name separate
// functions local to this file.
std::unique_ptr<FormatWriter> codeTextWriter(const FormatContext&);
std::unique_ptr<FormatWriter> cArrayWriter(const FormatContext&);
std::unique_ptr<FormatWriter> hexWriter(const FormatContext&);
std::unique_ptr<FormatWriter> binWriter(const FormatContext&);
std::unique_ptr<FormatWriter> decWriter(const FormatContext&);
std::unique_ptr<FormatWriter> showWriter(const FormatContext&);
std::unique_ptr<FormatWriter> svgWriter(const FormatContext&);
// The images come back in a std::string used as a byte buffer. Zero bytes are ordinary content, as
// in map-seg14 for a character without a row, so the length must be taken from size() and not from
// a terminator.
std::string mapSeg7Image(const TableInForce&, const FormatContext&);
std::string mapSeg14Image(const TableInForce&, const FormatContext&);
std::string decimalDisplayImage(const TableInForce&, const FormatContext&);

namespace {

// The kernel's tables: its own bit order and segment moves, and no text.
constexpr Accepts kernelTable(int segments)
{
    // The initializers must follow the member order of Accepts. The image has a layout the kernel
    // fixes, so a bit order of the user's choosing would make it unreadable there, and text
    // options have no text to act on. The segment count comes from the row: 7 for map-seg7 and 14
    // for map-seg14, which ties each table to its own kind of indicator. The null language says
    // that no NAME appears in the output.
    return {.text = false,
            .noTextReason = "it reads no text",
            .font = false,
            .frames = false,
            .moves = false,
            .order = false,
            .textOptions = false,
            .segments = segments,
            .nameLanguage = nullptr};
}

// Serves the Listing rows. The language is the one NAME has to be valid in, and is null for memh,
// rom and ihex, whose output holds no name. Without a second argument codes of up to 32 bits are
// accepted; pic passes 8, because a retlw instruction returns a single byte.
constexpr Accepts toolchain(const Language* language, int widestCode = 32)
{
    // A listing is one flat run of codes with nowhere to mark a frame's end, hence no frames. Text
    // stays accepted, so the codes may come from a text as well as from --font.
    return {.frames = false, .widestCode = widestCode, .nameLanguage = language};
}

// Shared by show and svg. Text, --font, --frames, the moves and the bit order keep their defaults
// and are accepted; a Drawing takes each code it is handed as one digit.
constexpr Accepts pictures{.transpose = false};

// The run-time modules read their text on the device, a frame at a time.
constexpr Accepts runtimeModule(const Language* language)
{
    // Text is refused because the generated program receives it later, while --font stays accepted
    // because it chooses the characters the module carries. Text options and moves also keep their
    // defaults, since the module is made from them. The language matters for NAME, which c-module
    // puts in front of its functions: the default name gives segments_encode.
    return {.text = false,
            .noTextReason = "it writes a module that reads its text on the device",
            .frames = false,
            .nameLanguage = language};
}

// clang-format off
const FormatRow table[] = {
    {"code", FormatKind::Streamed, "the code text (default)", {"12", "$06,$5B,"}, {}, false, codeTextWriter},
    {"c", FormatKind::Streamed,
     "a C array, const unsigned char segments[] = { ... }; of unsigned short for 16-bit codes, unsigned long for 32",
     {"--format c --merge-dots 3.14", "const unsigned char segments[] = { 0xCF, 0x06, 0x66 };"}, {}, false,
     cArrayWriter},
    {"hex", FormatKind::Streamed,
     "upper-case hexadecimal digits, two per 8-bit code, four per 16-bit, eight per 32-bit, separated by spaces",
     {"--format hex --order HABCDEFG HELLO", "37 4F 0E 0E 7E"}, {}, false, hexWriter},
    {"bin", FormatKind::Streamed, "\"0b\" and a digit per bit of each code", {"--format bin 1", "0b00000110"}, {},
     false, binWriter},
    {"dec", FormatKind::Streamed, "decimal", {"--format dec 12", "6 91"}, {}, false, decWriter},
    {"show", FormatKind::Picture,
     "the codes drawn as digits of lit and unlit segments, in box characters (ASCII where the locale is not "
     "UTF-8), as many to a row as the terminal is wide, a --font range sixteen to a row (also --show)",
     {"--segments 16 --show HELLO"}, pictures, false, showWriter},
    {"svg", FormatKind::Picture,
     "the same as an SVG picture, lit segments red, unlit ones faint, one row of digits (one per frame with "
     "--frames; a --font range sixteen to a row, each digit over its character); written once the input has ended",
     {"--segments 14 --format svg HELLO > hello.svg"}, pictures, false, svgWriter},
    {.name = "map-seg7", .kind = FormatKind::DeviceImage,
     .help = "the 128-byte table the Linux kernel's 7-segment drivers read from their map_seg7 file (one byte per "
             "ASCII code, bit 0 = a ... bit 6 = g, 0 for a character without a row), made from the table alone",
     .example = {"--format map-seg7 > /sys/.../map_seg7"}, .accepts = kernelTable(7), .binary = true,
     .image = mapSeg7Image},
    {.name = "map-seg14", .kind = FormatKind::DeviceImage,
     .help = "the 256-byte table the Linux kernel's 14-segment line displays read from their map_seg14 file (128 "
             "big-endian 16-bit entries, one per ASCII code, in the kernel's order, 0 for a character without a "
             "row; with --segments 14), made from the table alone",
     .example = {"--segments 14 --format map-seg14 > /sys/.../map_seg14"}, .accepts = kernelTable(14),
     .binary = true, .image = mapSeg14Image},
    {.name = "arduino", .kind = FormatKind::Listing,
     .help = "C for avr-gcc: const uint8_t NAME[] PROGMEM = { ... }; (uint16_t, uint32_t for wider codes)",
     .example = {"--font --format arduino --name font > font.h"}, .accepts = toolchain(&languages::c),
     .listing = writeArduino},
    {.name = "python", .kind = FormatKind::Listing, .help = "NAME = bytes([...]) (a list for wider codes)",
     .example = {"--font 48-57 --format python --name DIGITS > digits.py"},
     .accepts = toolchain(&languages::python), .listing = writePython},
    {.name = "rust", .kind = FormatKind::Listing, .help = "pub const NAME: [u8; N] = [...]; (u16, u32 for wider)",
     .example = {"--font --format rust --name FONT > font.rs"}, .accepts = toolchain(&languages::rust),
     .listing = writeRust},
    {.name = "verilog", .kind = FormatKind::Listing,
     .help = "module NAME: 8-bit input char_code, output code, a case over the characters, no segment lit for any "
             "other",
     .example = {"--font --format verilog --name decoder > decoder.v"},
     .accepts = toolchain(&languages::verilog), .listing = writeVerilog},
    {.name = "vhdl", .kind = FormatKind::Listing, .help = "the same as an entity NAME and its architecture",
     .example = {"--font --format vhdl --name decoder > decoder.vhd"}, .accepts = toolchain(&languages::vhdl),
     .listing = writeVhdl},
    {.name = "memh", .kind = FormatKind::Listing, .help = "one hexadecimal code per line, for $readmemh",
     .example = {"--font 0-255 --format memh > font.memh"}, .accepts = toolchain(nullptr),
     .listing = writeMemh},
    {.name = "avr", .kind = FormatKind::Listing,
     .help = "avra: NAME: and .db lines (.dw for wider codes, the low word first)",
     .example = {"--font --format avr --name font > font.inc"}, .accepts = toolchain(&languages::assembler),
     .listing = writeAvr},
    {.name = "pic", .kind = FormatKind::Listing,
     .help = "gpasm: NAME and retlw lines for a computed goto (8-bit codes only)",
     .example = {"--font 48-57 --format pic --name digits > digits.inc"},
     .accepts = toolchain(&languages::assembler, 8), .listing = writePic},
    {.name = "8051", .kind = FormatKind::Listing,
     .help = "as31: NAME: and .db lines (.dw for wider codes, the high byte first)",
     .example = {"--font --format 8051 --name font > font.asm"}, .accepts = toolchain(&languages::assembler),
     .listing = write8051},
    {.name = "z80", .kind = FormatKind::Listing,
     .help = "z80asm: NAME: and DEFB lines (DEFW for wider codes, the low byte first)",
     .example = {"--font --format z80 --name font > font.asm"}, .accepts = toolchain(&languages::assembler),
     .listing = writeZ80},
    {.name = "rom", .kind = FormatKind::Listing, .help = "the codes as raw bytes, wider codes low byte first",
     .example = {"--font 0-255 --format rom > font.bin"}, .accepts = toolchain(nullptr), .binary = true,
     .listing = writeRom},
    {.name = "ihex", .kind = FormatKind::Listing, .help = "the same bytes as Intel HEX from address 0",
     .example = {"--font 0-255 --format ihex > font.hex"}, .accepts = toolchain(nullptr),
     .listing = writeIntelHex},
    {.name = "rom-decimal", .kind = FormatKind::DeviceImage,
     .help = "the 2048-byte EEPROM of the decimal display decoder of 8-bit breadboard computers: address bits 0-7 "
             "the value, 8-9 the digit (0 ones ... 3 the sign), bit 10 two's complement; the codes of 0-9 and "
             "\"-\" from the table",
     .example = {"--format rom-decimal --blank-zeros > decoder.bin"},
     .accepts = {.text = false, .noTextReason = "it writes every value's digits", .font = false, .frames = false,
                 .blankZeros = true, .nameLanguage = nullptr},
     .binary = true, .image = decimalDisplayImage},
    {.name = "c-module", .kind = FormatKind::Module,
     .help = "a C header (C99, also C++ and an Arduino sketch's include) that turns UTF-8 text into the codes on the "
             "device: size_t NAME_encode(const char *utf8, NAME_code *codes, size_t digits) writes a frame of digits "
             "codes in the board's digit order and returns how many characters it could not show, NAME_scroll(utf8, "
             "step, codes, digits) a marquee's frame, returning the count of frames; NAME_code is uint8_t (uint16_t, "
             "uint32_t for wider codes). Its font is --chars or --font's range (by default printable ASCII, "
             "Cyrillic and the degree sign), sorted by code point in flash (PROGMEM on AVR); a character it lacks "
             "shows --fallback's code (or blank); --merge-dots, --merge-colons, --digit-order, --rotate and "
             "--mirror as in frames. No heap, no static state",
     .example = {"--merge-dots --format c-module > segments.h"},
     .accepts = runtimeModule(&languages::c), .module = writeCModule},
    {.name = "micropython-module", .kind = FormatKind::Module,
     .help = "the same as one Python file for MicroPython and CPython 3: encode(text, codes) and scroll(text, step, "
             "codes), text a str or its UTF-8 bytes, codes a bytearray (8-bit codes) or a list, one item per digit",
     .example = {"--merge-dots --format micropython-module > segments.py"},
     .accepts = runtimeModule(&languages::python), .module = writePythonModule},
    {.name = "rust-module", .kind = FormatKind::Module,
     .help = "the same as a Rust module of core alone (#![no_std], no allocation): pub fn encode(text: &str, codes: "
             "&mut [Code]) -> usize, pub fn scroll(text: &str, step: usize, codes: &mut [Code]) -> usize, Code u8 "
             "(u16, u32 for wider codes)",
     .example = {"--merge-dots --format rust-module > segments.rs"},
     .accepts = runtimeModule(&languages::rust), .module = writeRustModule},
};
// clang-format on

} // namespace

std::span<const FormatRow> formats()
{
    // The span views the static array, so it stays valid for the whole run; its order is the order
    // in which the help lists the formats.
    return table;
}

const FormatRow* findFormat(std::string_view name)
{
    // Whole names are compared, case included: "rom" finds the raw bytes and not rom-decimal,
    // while "HEX" or an empty name finds nothing. The names in the table are distinct; a duplicate
    // added further down would never be reached.
    const auto row =
        std::find_if(std::begin(table), std::end(table), [&](const FormatRow& f) { return f.name == name; });
    // The end pointer is one past the last row and must not be dereferenced, so it is turned into
    // a null pointer that callers have to test. A found row belongs to the static array and must
    // not be deleted.
    return row == std::end(table) ? nullptr : row;
}

const FormatRow& defaultFormat()
{
    // The default is settled by position: the first row is code, whose help text also says so.
    // Putting another row in front would change the default and leave that text wrong.
    return table[0];
}

} // namespace codes
