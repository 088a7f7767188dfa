#pragma once

#include "cli/CodeTable.h"
#include "cli/CodesOptions.h"
#include "cli/OutputBuffer.h"
#include "cli/UnknownReporter.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace codes {

// The output of one character, ready for one fixed-size copy: the first
// size bytes of text count. A size of 0 means the character needs the
// writer's own attention.
struct FastEntry {
    char text[15];
    std::uint8_t size;
};
static_assert(sizeof(FastEntry) == 16);

// Writes characters and the codes of rows in the format the options ask
// for: the code text, a C array, hex, bin or dec, with the bit order, the
// merged decimal points and the report of characters left out; or, in
// frames, one line of input as one frame of a fixed number of digits.
class CodeWriter {
public:
    // Throws TableError when the options work with codes as numbers and a
    // row's code text is not one.
    CodeWriter(const Options& options, const CodeTable& table, OutputBuffer& out, UnknownReporter& reporter);

    // What each Windows-1251 byte writes in the present state, when that
    // state does not change by writing it; nullptr when no character may
    // skip character(). Changes only in calls to this writer.
    const FastEntry* fast() const { return fast_; }

    // Where the pieces handed in next are counted from, for reports.
    void countFrom(PositionCounter& position) { position_ = &position; }
    // Whether reports need the position of pieces at all.
    bool reports() const { return format_ != Format::Code || options_.frames; }

    // A character looked up alone: its Windows-1251 byte, or -1 for one the
    // code page does not have (or a malformed byte).
    void character(int cp1251, const Piece& piece)
    {
        const std::int32_t row = cp1251 < 0 ? -1 : rowOfByte_[static_cast<std::size_t>(cp1251)];
        if (row >= 0)
            code(static_cast<std::size_t>(row), piece);
        else
            kept(piece);
    }
    // A piece of text that a row replaced.
    void code(std::size_t row, const Piece& piece);
    // A character no row replaced.
    void kept(const Piece& piece);
    // The text continues with CR or LF (breaks, one or two characters), or
    // ends there.
    void lineBreakFollows(std::string_view breaks);
    // Ends the output. False when nothing valid can be written: a C array
    // needs at least one code.
    bool finish();

    // Whether output goes out as the rows' code texts, with no code worked
    // with as a number.
    bool verbatim() const { return verbatim_; }

private:
    bool mergesAsPoint(const Piece& piece);
    void flushPending();
    void writeCode(std::uint8_t code);
    void arrayElement(std::uint8_t code);
    void copy(const FastEntry& entry);
    void updateFast();
    void frameCharacter(const Piece& piece);
    void endFrame();
    void writeFrame(const std::vector<std::uint8_t>& bytes);

    const Options& options_;
    const CodeTable& table_;
    OutputBuffer& out_;
    UnknownReporter& reporter_;
    PositionCounter* position_ = nullptr;
    Format format_;
    bool verbatim_;
    std::array<std::int32_t, 256> rowOfByte_;
    std::vector<std::string> codeTextUtf8_;
    // Each code after the bit order as written: alone, after the
    // separator, and (in C) on a new line.
    std::array<FastEntry, 256> shown_{};
    std::array<FastEntry, 256> separated_{};
    std::array<FastEntry, 256> onNewLine_{};
    std::array<std::uint8_t, 256> ordered_{};
    // Per byte: its output once no separator question is left.
    std::array<FastEntry, 256> fastTable_{};
    const FastEntry* fast_ = nullptr;

    std::optional<std::uint8_t> pending_;
    bool pendingHasPoint_ = false;
    std::size_t written_ = 0;
    std::array<std::uint8_t, 16> firstLine_{};
    std::size_t codesOnLine_ = 0;

    // Frames: the codes of the line so far, the digits cut from it, its
    // number, whether it has any character yet, and whether its LF was
    // taken in advance (lineBreakFollows).
    std::vector<std::uint8_t> frame_;
    std::size_t cut_ = 0;
    std::size_t frameLine_ = 1;
    bool lineStarted_ = false;
    bool lineEndedEarly_ = false;
    std::size_t framesWritten_ = 0;
    std::vector<std::uint8_t> frameOut_;
};

} // namespace codes
