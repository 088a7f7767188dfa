/*
 * Without a line length, codes go out as they come. With one, the first perLine codes wait in
 * firstLine_, because one code more decides between the multi-line and the one-line punctuation;
 * finish() then closes the first form or writes the second whole.
 */
#include "cli/stream/StreamWriter.h"

namespace codes {

void StreamWriter::write(Code code)
{
    const std::size_t perLine = punctuation_.perLine;
    if (perLine == 0) {
        texts_.write(out_, code, written_++ ? Place::separated : Place::alone);
        return;
    }
    if (written_ < perLine) {
        firstLine_.push_back(code);
        ++written_;
        return;
    }
    // Reached once: with perLine 8, the ninth code opens the block, writes the eight held codes
    // and then itself starts the second line.
    if (written_ == perLine) {
        out_.put(punctuation_.open);
        for (std::size_t i = 0; i < firstLine_.size(); ++i)
            texts_.write(out_, firstLine_[i], i ? Place::separated : Place::alone);
        codesOnLine_ = perLine;
    }
    ++written_;
    if (codesOnLine_ == perLine) {
        texts_.write(out_, code, Place::onNewLine);
        codesOnLine_ = 1;
    } else {
        texts_.write(out_, code, Place::separated);
        ++codesOnLine_;
    }
}

bool StreamWriter::finish()
{
    if (written_ == 0)
        return !punctuation_.needsCodes;
    if (punctuation_.perLine == 0)
        return true;
    if (written_ > punctuation_.perLine) {
        out_.put(punctuation_.close);
        return true;
    }
    out_.put(punctuation_.oneLineOpen);
    for (std::size_t i = 0; i < firstLine_.size(); ++i)
        texts_.write(out_, firstLine_[i], i ? Place::separated : Place::alone);
    out_.put(punctuation_.oneLineClose);
    return true;
}

} // namespace codes
