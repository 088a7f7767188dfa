#pragma once

#include "cli/CodeTable.h"
#include "cli/NameRules.h"
#include "cli/OutputBuffer.h"
#include "cli/Segments.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace codes {

struct CodeListing;

// What a format needs to know to write: the width of the codes (8, 16 or
// 32 bits), the array's identifier, the codes in a frame as written.
struct FormatContext {
    int width = 8;
    std::string name = "segments";
    std::size_t frameWidth = 0;
    // For drawings: what the written codes light, and where they are seen.
    const SegmentLayout* layout = &segmentLayouts().front();
    const BitOrder* order = nullptr;
    bool anode = false;
    std::size_t columns = 80;
    bool unicode = true;
};

// The codes drawn as digits, one after another; a frame's end starts a new
// row of digits.
class Drawing {
public:
    virtual ~Drawing() = default;
    virtual void code(Code written) = 0;
    virtual void endRow() = 0;
    virtual void finish() = 0;
};

// How the codes of a text, or its frames, are laid out around the codes'
// own texts.
struct Layout {
    // Between two codes of a line.
    std::string separator;
    // With perLine, at most that many codes to a line: all codes on one
    // line between oneLineOpen and oneLineClose when they fit there, or
    // else between open and close, lines parted by lineBreak.
    std::size_t perLine = 0;
    std::string oneLineOpen, oneLineClose;
    std::string open, lineBreak, close;
    // Output without a code is not valid (a C array).
    bool needsCodes = false;
    // Frames: one line each.
    std::string framesOpen, frameOpen, frameClose, betweenFrames = "\n", framesClose;
};

// One output format: the text of a code at the context's width, and the
// layout around it.
class FormatWriter {
public:
    virtual ~FormatWriter() = default;
    virtual std::string text(Code code) const = 0;
    virtual Layout layout() const
    {
        Layout plain;
        plain.separator = " ";
        return plain;
    }
    // Characters without a row are copied into the output rather than
    // reported and left out.
    virtual bool copiesUnknown() const { return false; }
    // For a format that draws the codes rather than writing them: the
    // drawing, writing into out. nullptr for the others.
    virtual std::unique_ptr<Drawing> drawing(OutputBuffer&) const { return nullptr; }
};

struct FormatRow {
    std::string_view name;
    // For --help: what it writes, lines parted by "\n".
    std::string_view help;
    // Writes the codes of a text; nullptr for an image of the table.
    std::unique_ptr<FormatWriter> (*writer)(const FormatContext&) = nullptr;
    // The built-in or given table as binary bytes, for 7 (or 14) segments;
    // it reads no text. Throws TableError.
    std::string (*image)(const CodeTable&) = nullptr;
    int imageSegments = 0;
    // It draws the codes (its writer makes a Drawing).
    bool draws = false;
    // A toolchain format: writes all the codes at once, each with its
    // character (of the text, or of --font's range); nullptr for others.
    std::string (*listing)(const CodeListing&) = nullptr;
    // The language NAME is written in.
    NameLanguage nameLanguage = NameLanguage::C;
    // The widest code it holds.
    int widestCode = 32;
    // It writes binary bytes, and so refuses a terminal.
    bool binary = false;
    // It writes the decimal display decoder's EEPROM, made from the table.
    bool decimalDisplay = false;
};

std::span<const FormatRow> formats();
// nullptr when no format has the name.
const FormatRow* findFormat(std::string_view name);
const FormatRow& defaultFormat();

// Upper-case hexadecimal digits of a code, as many as the width needs.
std::string hexDigits(Code code, int width);

} // namespace codes
