#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace codes {

// Reading the input or writing the output failed: the one line to show.
struct StreamError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where input comes from: standard input, or a string in tests.
class Source {
public:
    virtual ~Source() = default;
    // Up to size bytes into buffer, at least one unless the input has
    // ended (then 0). Throws StreamError when the input cannot be read.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

// Where output goes: standard output, or a string in tests. Throws
// StreamError when the bytes cannot be written.
class Sink {
public:
    virtual ~Sink() = default;
    virtual void write(std::string_view bytes) = 0;
    // Whether a person reads the output: binary output is not for them.
    virtual bool isTerminal() const { return false; }
};

} // namespace codes
