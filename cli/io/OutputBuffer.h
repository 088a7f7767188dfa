#pragma once

#include "cli/io/Streams.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace codes {

// The one buffer every writer writes into. Fast writers ask for room and
// write through a raw pointer; everything else goes through put().
//
// With line-break tokens on, every "<#13#10>" in the output becomes CR LF
// on its way out, as the window does to its whole result; a token cut by a
// flush is held back until the next one.
class OutputBuffer {
public:
    explicit OutputBuffer(Sink& sink);

    void replaceLineBreakTokens(bool on) { lineBreakTokens_ = on; }

    // A pointer with at least n bytes of room behind it; commit() says how
    // far it was written.
    char* reserve(std::size_t n)
    {
        if (capacity_ - used_ < n)
            makeRoom(n);
        return buffer_.get() + used_;
    }
    void commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }

    void put(std::string_view bytes);
    void put(char c) { *reserve(1) = c, ++used_; }

    // Sends what is buffered (less a possible token's start).
    void flush();
    // Sends everything: no more output will follow.
    void finish();

private:
    void makeRoom(std::size_t n);
    void send(bool final);

    Sink& sink_;
    bool lineBreakTokens_ = false;
    // Grows to what the largest request needs, and stays.
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t used_ = 0;
};

} // namespace codes
