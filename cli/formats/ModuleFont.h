#pragma once

#include "cli/segments/Segments.h"
#include "cli/table/TableInForce.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace codes {

// What a run-time module is asked to carry and do, as the options say.
struct ModuleRequest {
    std::string name = "segments";
    // The characters, Windows-1251 bytes, each once. With exact (--chars)
    // each must have a code; otherwise (a range, the default) those without
    // a row are left out.
    std::string characters;
    bool exact = false;
    // The character whose code stands for one the font lacks; none for a
    // blank digit.
    std::optional<unsigned char> fallback;
    bool mergeDots = false;
    bool mergeColons = false;
    // The digits of a frame run back to front (turned or mirrored).
    bool reversed = false;
    // For each digit of a frame as the text reads, the chip's digit; empty
    // for the same.
    std::vector<std::size_t> digitOrder;
};

// One character a module carries, with its code as written.
struct ModuleGlyph {
    char32_t character = 0;
    Code code = 0;
};

// What a module's writer writes: every code as written (bit order, moves
// and polarity applied), the font sorted by character.
struct ModuleFont {
    std::string name;
    int width = 8;
    int segments = 7;
    std::string wiring;
    bool anode = false;
    std::vector<ModuleGlyph> glyphs;
    Code blank = 0;
    Code fallback = 0;
    // The bits of the point as written: set to light it, or with anode
    // cleared.
    Code point = 0;
    bool mergeDots = false;
    bool mergeColons = false;
    bool reversed = false;
    std::vector<std::size_t> digitOrder;

    // The code with its point lit.
    Code withPoint(Code code) const { return anode ? code & ~point : code | point; }
    // What a written module combines a code with to light its point: with
    // anode, ANDed (every bit of the width but the point's), else ORed.
    Code pointMask() const { return anode ? ~point & (width == 32 ? ~Code{0} : (Code{1} << width) - 1) : point; }
};

// The characters a module carries unless told: printable ASCII, the
// Cyrillic letters of Windows-1251 and the degree sign, as Windows-1251.
std::string defaultModuleCharacters();

// The font and the codes the request asks for, from the table in force.
// Throws TableError when a character of --chars or the fallback has no
// code, when no character has one, or when a code cannot be written in the
// wiring in force.
ModuleFont moduleFont(const TableInForce& table, const ModuleRequest& request);

// What a module's leading comment says of the font and the wiring, in
// paragraphs: the wiring, the characters, the fallback, the points and the
// digits' order.
std::vector<std::string> moduleNotes(const ModuleFont& font);
// Paragraphs as comment lines: each wrapped to the width after the prefix
// ("// "), an empty comment line between two.
std::string commentLines(const std::vector<std::string>& paragraphs, std::string_view prefix, std::size_t width = 78);

// Upper-case hexadecimal digits of the code, as a C, Python or Rust literal
// of the width: "0x3F".
std::string codeLiteral(Code code, int width);

// The one marker of a character the font lacks or of a malformed UTF-8
// sequence, as the modules' decoders return it: no font holds it (the
// tables' characters are at most U+2122).
inline constexpr char32_t notInFont = 0xFFFF;

} // namespace codes
