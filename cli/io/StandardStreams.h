#pragma once

#include "cli/io/Streams.h"

namespace codes {

// Standard input and output as the converter's source and sink: plain
// unbuffered reads and writes, so that a block goes out as soon as it is
// converted and a line typed into a pipe comes out without waiting for the
// end of the input.
class StandardInput : public Source {
public:
    std::size_t read(char* buffer, std::size_t size) override;
};

class StandardOutput : public Sink {
public:
    // A closed pipe shows as a failed write, not as a signal.
    StandardOutput();
    void write(std::string_view bytes) override;
    bool isTerminal() const override;
};

} // namespace codes
