#pragma once

#include <cstddef>
#include <vector>

namespace codes {

// --frames: each line of input is one frame of exactly digits codes.
struct FrameShape {
    std::size_t digits = 0;
    bool reverseDigits = false;
    bool transpose = false;
    // --digit-order: for each digit of a frame as the text reads, the digit
    // of the chip that lights it; empty when they are the same.
    std::vector<std::size_t> digitOrder;
};

} // namespace codes
