#pragma once

#include <cstddef>

namespace codes {

// --frames: each line of input is one frame of exactly digits codes.
struct FrameShape {
    std::size_t digits = 0;
    bool reverseDigits = false;
    bool transpose = false;
};

} // namespace codes
