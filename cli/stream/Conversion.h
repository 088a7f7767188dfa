#pragma once

#include "cli/options/Options.h"
#include "cli/io/FileSystem.h"
#include "cli/io/Streams.h"
#include "cli/stream/UnknownReporter.h"
#include "cli/table/TableInForce.h"
#include "cli/wiring/WiringLearner.h"

#include <cstddef>

namespace codes {

// Exit statuses.
enum class Status : int {
    done = 0,
    leftOut = 1,  // characters were left out, lines cut, or no codes for a C array
    unusable = 2, // a bad command line or table; nothing on standard output
    ioFailed = 3, // reading standard input or writing standard output failed
};

inline constexpr std::size_t defaultBlockSize = 64 * 1024;

// Converts the options' words, or else the input read from source in
// blocks of at most blockSize bytes, and writes the result and a newline
// to sink block by block. The files the options name are read from files.
// Reports (without "brindlemax-codes: " and the newline) go to report.
// With learned, the wiring --wiring-from's file gives, learned from it
// already (wiringRequest's request of the same options and files): that
// file is not read again. With load, a --table file's table is loaded by
// it.
Status convertStream(const Options& options, const FileSystem& files, Source& source, Sink& sink,
                     const ReportLine& report, std::size_t blockSize = defaultBlockSize,
                     const wiring::LearnedWiring* learned = nullptr, const TableLoader* load = nullptr);

} // namespace codes
