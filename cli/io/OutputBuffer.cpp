#include "cli/io/OutputBuffer.h"

#include <algorithm>
#include <cstring>

namespace codes {

namespace {

constexpr std::string_view lineBreakToken = "<#13#10>";
constexpr std::size_t initialSize = 1 << 12;
// Once it has to grow, the buffer holds at least a block's output, so that
// output goes out in a few large writes rather than many small ones.
constexpr std::size_t grownSize = 1 << 19;

} // namespace

OutputBuffer::OutputBuffer(Sink& sink)
    : sink_(sink), buffer_(std::unique_ptr<char[]>(new char[initialSize])), capacity_(initialSize)
{
}

void OutputBuffer::put(std::string_view bytes)
{
    std::memcpy(reserve(bytes.size()), bytes.data(), bytes.size());
    used_ += bytes.size();
}

void OutputBuffer::makeRoom(std::size_t n)
{
    send(false);
    if (capacity_ - used_ < n) {
        const std::size_t capacity = std::max({used_ + n, 2 * capacity_, grownSize});
        std::unique_ptr<char[]> grown(new char[capacity]);
        std::memcpy(grown.get(), buffer_.get(), used_);
        buffer_ = std::move(grown);
        capacity_ = capacity;
    }
}

void OutputBuffer::flush()
{
    send(false);
}

void OutputBuffer::finish()
{
    send(true);
}

void OutputBuffer::send(bool final)
{
    const std::string_view text(buffer_.get(), used_);
    if (!lineBreakTokens_) {
        if (!text.empty())
            sink_.write(text);
        used_ = 0;
        return;
    }
    // The token's first character appears nowhere else in it, so matches
    // never overlap and the first "<" of each starts a new search.
    std::size_t from = 0;
    std::size_t kept = text.size();
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::string_view rest = text.substr(at, lineBreakToken.size());
        if (rest == lineBreakToken) {
            if (at > from)
                sink_.write(text.substr(from, at - from));
            sink_.write("\r\n");
            from = at + lineBreakToken.size();
            at = from - 1;
        } else if (!final && rest.size() < lineBreakToken.size() && lineBreakToken.starts_with(rest)) {
            kept = at;
            break;
        }
    }
    if (kept > from)
        sink_.write(text.substr(from, kept - from));
    const std::size_t held = text.size() - std::max(kept, from);
    std::memmove(buffer_.get(), buffer_.get() + used_ - held, held);
    used_ = held;
}

} // namespace codes
