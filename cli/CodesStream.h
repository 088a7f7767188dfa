#pragma once

#include "cli/CodesOptions.h"
#include "cli/OutputBuffer.h"
#include "cli/UnknownReporter.h"

#include <cstddef>
#include <stdexcept>
#include <string>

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

// Exit statuses.
enum Status : int {
    done = 0,
    leftOut = 1,   // characters were left out, lines cut, or no codes for a C array
    unusable = 2,  // a bad command line or table; nothing on standard output
    ioFailed = 3,  // reading standard input or writing standard output failed
};

inline constexpr std::size_t defaultBlockSize = 64 * 1024;

// Converts the options' words, or else the input read from source in
// blocks of at most blockSize bytes, and writes the result and a newline
// to sink block by block. Reports (without "brindlemax-codes: " and the
// newline) go to report. Returns the exit status.
int convertStream(const Options& options, Source& source, Sink& sink, const ReportLine& report,
                  std::size_t blockSize = defaultBlockSize);

} // namespace codes
