// In-process figure for brindlemax-codes (the second line beside the
// whole-process benchmark, bench/codes_process_bench): the streaming
// converter on 100 MB of UTF-8 text already in memory, written to a sink
// that drops it, in the default and the c formats.

#include "cli/io/FileSystem.h"
#include "cli/io/MemoryStreams.h"
#include "cli/options/Options.h"
#include "cli/stream/Conversion.h"
#include "runtime/Utf8.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr std::size_t textSize = 100u << 20;

// Latin letters, digits, blanks and Cyrillic letters (two bytes each), all
// with rows.
const std::string& text()
{
    static const std::string utf8 = [] {
        const std::u32string pool =
            U"0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz АБВГДЕЁЖЗИЙКЛМНОПабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
        std::mt19937 random(3);
        std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
        std::u32string points;
        std::string out;
        out.reserve(textSize + 4);
        while (out.size() < textSize) {
            points.assign(1, pool[pick(random)]);
            out += rt::encodeUtf8(points);
        }
        return out;
    }();
    return utf8;
}

class CountingSink : public codes::Sink {
public:
    void write(std::string_view bytes) override { written += bytes.size(); }
    std::size_t written = 0;
};

void streamInMemory(benchmark::State& state, std::string_view format)
{
    codes::Options options;
    options.format = codes::findFormat(format);
    std::size_t written = 0;
    text(); // made before the clock starts
    for (auto _ : state) {
        codes::MemorySource source(text());
        CountingSink sink;
        const codes::Status status =
            codes::convertStream(options, codes::diskFiles(), source, sink, [](std::string_view) {});
        if (status != codes::Status::done) {
            state.SkipWithError("conversion failed");
            return;
        }
        written = sink.written;
    }
    state.counters["output_bytes"] = static_cast<double>(written);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text().size()));
}

BENCHMARK_CAPTURE(streamInMemory, code_format, "code")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(streamInMemory, c_format, "c")->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
