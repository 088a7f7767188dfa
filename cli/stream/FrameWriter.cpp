#include "cli/stream/FrameWriter.h"

#include <algorithm>

namespace codes {

void FrameWriter::code(Code code)
{
    lineStarted_ = true;
    if (frame_.size() < shape_.digits)
        frame_.push_back(code);
    else
        ++cut_;
}

void FrameWriter::character(const Piece& piece, PositionCounter& position)
{
    if (piece.utf8 == "\n") {
        if (lineEndedEarly_)
            lineEndedEarly_ = false;
        else
            endFrame();
        return;
    }
    lineStarted_ = true;
    if (piece.utf8 != "\r")
        reporter_.leftOut(piece, position);
}

void FrameWriter::lineBreakFollows(std::string_view breaks)
{
    // The line ends here whatever follows: the LF comes next, or nothing
    // (a final line break that is dropped).
    if (breaks.find('\n') != std::string_view::npos && !lineEndedEarly_) {
        endFrame();
        lineEndedEarly_ = true;
    }
}

// Byte k of a group carries the segment that bit k carries in a code; its
// bit d is digit d of the group.
void FrameWriter::transposed()
{
    for (std::size_t group = 0; group < shape_.digits; group += 8) {
        for (std::size_t k = 0; k < 8; ++k) {
            const int segment = k < order_.segmentOfBit.size() ? order_.segmentOfBit[k] : -1;
            Code byte = 0;
            for (std::size_t d = 0; d < 8 && group + d < shape_.digits; ++d)
                if (segment >= 0 && (frame_[group + d] >> segment & 1))
                    byte |= Code{1} << d;
            written_.push_back(byte);
        }
    }
}

void FrameWriter::endFrame()
{
    if (cut_)
        reporter_.cut("line " + std::to_string(line_) + " has " + std::to_string(shape_.digits + cut_)
                      + " digits, more than " + std::to_string(shape_.digits) + ": the rest is left out");
    frame_.resize(shape_.digits, blank_);
    if (shape_.reverseDigits)
        std::reverse(frame_.begin(), frame_.end());
    if (!shape_.digitOrder.empty()) {
        std::vector<Code> chip(frame_.size());
        for (std::size_t digit = 0; digit < frame_.size(); ++digit)
            chip[shape_.digitOrder[digit]] = frame_[digit];
        frame_.swap(chip);
    }
    written_.clear();
    if (shape_.transpose)
        transposed();
    else
        for (const Code code : frame_)
            written_.push_back(order_.apply(code));

    if (drawing_) {
        for (const Code code : written_)
            drawing_->code(code);
        drawing_->endRow();
    } else {
        out_.put(framesWritten_ ? punctuation_.betweenFrames : punctuation_.framesOpen);
        out_.put(punctuation_.frameOpen);
        for (std::size_t i = 0; i < written_.size(); ++i)
            texts_.write(out_, written_[i], i ? Place::separated : Place::alone);
        out_.put(punctuation_.frameClose);
    }
    ++framesWritten_;

    frame_.clear();
    cut_ = 0;
    lineStarted_ = false;
    ++line_;
}

bool FrameWriter::finish()
{
    // A last line without a line break is a frame when it holds anything.
    if (lineStarted_)
        endFrame();
    if (drawing_) {
        drawing_->finish();
        return true;
    }
    if (framesWritten_ == 0)
        return !punctuation_.needsCodes;
    out_.put(punctuation_.framesClose);
    return true;
}

} // namespace codes
