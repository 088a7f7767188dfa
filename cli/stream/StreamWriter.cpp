#include "cli/stream/StreamWriter.h"

namespace codes {

void StreamWriter::write(Code code)
{
    const std::size_t perLine = layout_.perLine;
    if (perLine == 0) {
        texts_.write(out_, code, written_++ ? Place::separated : Place::alone);
        return;
    }
    if (written_ < perLine) {
        firstLine_.push_back(code);
        ++written_;
        return;
    }
    if (written_ == perLine) {
        out_.put(layout_.open);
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
        return !layout_.needsCodes;
    if (layout_.perLine == 0)
        return true;
    if (written_ > layout_.perLine) {
        out_.put(layout_.close);
        return true;
    }
    out_.put(layout_.oneLineOpen);
    for (std::size_t i = 0; i < firstLine_.size(); ++i)
        texts_.write(out_, firstLine_[i], i ? Place::separated : Place::alone);
    out_.put(layout_.oneLineClose);
    return true;
}

} // namespace codes
