#pragma once

#include "cli/stream/CodeTexts.h"

#include <vector>

namespace codes {

// Codes (as written) laid out as one stream: separated, and with a line
// length, first gathered until it is known whether they fit on one line.
class StreamWriter {
public:
    StreamWriter(const Punctuation& punctuation, const CodeTexts& texts, OutputBuffer& out)
        : punctuation_(punctuation), texts_(texts), out_(out)
    {
    }

    void write(Code code);
    // False when nothing valid can be written: the punctuation needs a code.
    bool finish();
    std::size_t written() const { return written_; }

private:
    const Punctuation& punctuation_;
    const CodeTexts& texts_;
    OutputBuffer& out_;
    std::size_t written_ = 0;
    std::vector<Code> firstLine_;
    std::size_t codesOnLine_ = 0;
};

} // namespace codes
