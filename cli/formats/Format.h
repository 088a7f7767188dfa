#pragma once

#include "cli/table/CodeTable.h"
#include "cli/languages/Languages.h"
#include "cli/io/OutputBuffer.h"
#include "cli/segments/Segments.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace codes {

struct CodeListing;
struct ModuleFont;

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
    // rom-decimal: leading zeros blank, the minus sign beside the number.
    bool blankZeros = false;
};

// The codes drawn as digits, one after another; a frame's end starts a new
// row of digits.
class Drawing {
public:
    virtual ~Drawing() = default;
    virtual void code(Code written) = 0;
    // A code with the character it stands for (--font's glyph sheet),
    // written under the digit where the drawing has room for it.
    virtual void labelled(Code written, std::string_view) { code(written); }
    virtual void endRow() = 0;
    virtual void finish() = 0;
};

// What a format writes around the codes' own texts, for the codes of a
// text or for its frames.
struct Punctuation {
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
// punctuation around it.
class FormatWriter {
public:
    virtual ~FormatWriter() = default;
    virtual std::string text(Code code) const = 0;
    virtual Punctuation punctuation() const
    {
        Punctuation plain;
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

class TableInForce;

// The four ways a format comes to its output.
enum class FormatKind {
    // Codes written as the text is read, block by block.
    Streamed,
    // Every code gathered first, each with its character (of the text, or
    // of --font's range), then written at once for a toolchain.
    Listing,
    // The codes drawn as digits (its writer makes a Drawing).
    Picture,
    // The memory of a device, made from the table alone: it reads no text.
    DeviceImage,
    // A program for the device that turns text into codes there, made from
    // the table and the options: it reads no text either.
    Module,
};

// What a format takes beside its kind; the command line is refused when it
// asks for something else (cli/OptionConflicts.cpp).
struct Accepts {
    // A text, on the command line or standard input; when not, why not.
    bool text = true;
    std::string_view noTextReason = {};
    // --font, --frames, --transpose.
    bool font = true;
    bool frames = true;
    bool transpose = true;
    // --rotate and --mirror.
    bool moves = true;
    // --order and --profile.
    bool order = true;
    // --merge-dots, --merge-colons and --encoding.
    bool textOptions = true;
    // --blank-zeros.
    bool blankZeros = false;
    // The one segment count it is for; 0 for any.
    int segments = 0;
    // The widest code it holds.
    int widestCode = 32;
    // The language NAME is written in; none for a format that writes no name.
    const Language* nameLanguage = &languages::c;
};

// A command line's arguments that show a format or an option at work, and
// what it prints (empty where it writes to a file).
struct CommandExample {
    std::string_view arguments;
    std::string_view prints = {};
};

struct FormatRow {
    std::string_view name;
    FormatKind kind = FormatKind::Streamed;
    // For --help: what it writes, one paragraph.
    std::string_view help;
    CommandExample example;
    Accepts accepts = {};
    // It writes binary bytes, and so refuses a terminal.
    bool binary = false;
    // Streamed and Picture: writes the codes of a text (or of --font's range).
    std::unique_ptr<FormatWriter> (*writer)(const FormatContext&) = nullptr;
    // Listing: writes all the codes at once.
    std::string (*listing)(const CodeListing&) = nullptr;
    // DeviceImage: the device's bytes. Throws TableError.
    std::string (*image)(const TableInForce&, const FormatContext&) = nullptr;
    // Module: the module's source.
    std::string (*module)(const ModuleFont&) = nullptr;
};

std::span<const FormatRow> formats();
// nullptr when no format has the name.
const FormatRow* findFormat(std::string_view name);
const FormatRow& defaultFormat();

} // namespace codes
