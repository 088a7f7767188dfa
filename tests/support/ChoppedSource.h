#pragma once

#include "cli/stream/Conversion.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace testing_support {

// Hands out the text in reads of the sizes given in turn (the last one
// repeated), none longer than asked for: the block edges of a pipe or a
// terminal, put where a test wants them.
class ChoppedSource : public codes::Source {
public:
    ChoppedSource(std::string text, std::vector<std::size_t> sizes) : text_(std::move(text)), sizes_(std::move(sizes))
    {
    }
    std::size_t read(char* buffer, std::size_t size) override
    {
        const std::size_t chop = sizes_[std::min(reads_++, sizes_.size() - 1)];
        const std::size_t n = std::min({size, chop, text_.size() - at_});
        std::memcpy(buffer, text_.data() + at_, n);
        at_ += n;
        return n;
    }

private:
    std::string text_;
    std::vector<std::size_t> sizes_;
    std::size_t at_ = 0;
    std::size_t reads_ = 0;
};

} // namespace testing_support
