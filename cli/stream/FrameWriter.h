#pragma once

#include "cli/options/FrameShape.h"
#include "cli/stream/CodeTexts.h"
#include "cli/segments/Segments.h"
#include "cli/stream/UnknownReporter.h"

#include <string_view>
#include <vector>

namespace codes {

// Each line of input as one frame of a fixed number of digits: a shorter
// line filled with blank codes, a longer one cut (and reported); one line
// of output per frame.
class FrameWriter {
public:
    FrameWriter(const FrameShape& shape, const BitOrder& order, Code blank, const Punctuation& punctuation,
                const CodeTexts& texts, OutputBuffer& out, UnknownReporter& reporter, Drawing* drawing)
        : shape_(shape), order_(order), blank_(blank), punctuation_(punctuation), texts_(texts), out_(out),
          reporter_(reporter), drawing_(drawing)
    {
    }

    // Codes in a frame as written: with transpose, eight bytes per group of
    // up to eight digits.
    static std::size_t width(const FrameShape& shape)
    {
        return shape.transpose ? (shape.digits + 7) / 8 * 8 : shape.digits;
    }

    // A table's code, for the next digit of the line.
    void code(Code code);
    // A character without a code: LF ends the line, CR is part of its end,
    // anything else is reported and left out.
    void character(const Piece& piece, PositionCounter& position);
    // The text continues with CR or LF, or ends there.
    void lineBreakFollows(std::string_view breaks);
    // False when nothing valid can be written.
    bool finish();

private:
    void endFrame();
    void transposed();

    const FrameShape& shape_;
    const BitOrder& order_;
    Code blank_;
    const Punctuation& punctuation_;
    const CodeTexts& texts_;
    OutputBuffer& out_;
    UnknownReporter& reporter_;
    // Frames drawn rather than written, one row of digits each.
    Drawing* drawing_;

    // The codes of the line so far, the digits cut from it, its number,
    // whether it has any character yet, and whether its LF was taken in
    // advance (lineBreakFollows).
    std::vector<Code> frame_;
    std::size_t cut_ = 0;
    std::size_t line_ = 1;
    bool lineStarted_ = false;
    bool lineEndedEarly_ = false;
    std::size_t framesWritten_ = 0;
    std::vector<Code> written_;
};

} // namespace codes
