/*
 * Stands in for real streams with strings and counts the calls: the source hands out pieces of its
 * text, the sink gathers what it is given.
 */
#include "cli/io/MemoryStreams.h"

#include <algorithm>
#include <cstring>

namespace codes {

MemorySource::MemorySource(std::string_view text, std::vector<std::size_t> sizes)
    : text_(text), sizes_(std::move(sizes))
{
}

std::size_t MemorySource::read(char* buffer, std::size_t size)
{
    // Sizes {3, 1} allow 3 bytes, then 1, then 1 again.
    const std::size_t chop = sizes_.empty() ? size : sizes_[std::min(reads_, sizes_.size() - 1)];
    ++reads_;
    const std::size_t n = std::min({size, chop, text_.size() - at_});
    std::memcpy(buffer, text_.data() + at_, n);
    at_ += n;
    return n;
}

void MemorySink::write(std::string_view bytes)
{
    text_ += bytes;
    ++writes_;
    if (bytes.empty())
        ++emptyWrites_;
}

} // namespace codes
