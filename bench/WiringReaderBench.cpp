// The reader of a board's own table (--wiring-from) on a pasted megabyte of
// source in memory, in the notations whose reading scans the most: a C
// array with a comment after each code, a Verilog case decoder, segment
// names defined and combined, and random bytes, ms per megabyte.

#include "cli/wiring/TableReader.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

constexpr std::size_t textSize = 1u << 20;

// Lines made by line(i) until the text holds a megabyte.
template <typename Line>
std::string megabyte(std::string text, Line line)
{
    for (std::size_t i = 0; text.size() < textSize; ++i)
        text += line(i);
    return text;
}

std::string hex2(std::size_t value)
{
    static const char digits[] = "0123456789ABCDEF";
    return {digits[value >> 4 & 15], digits[value & 15]};
}

const std::string& commentedArray()
{
    static const std::string text = megabyte("const uint8_t font[] = {\n", [](std::size_t i) {
        return "    0x" + hex2(i * 37 % 256) + ", // " + std::string(1, static_cast<char>('0' + i % 10)) + "\n";
    });
    return text;
}

const std::string& verilogDecoder()
{
    static const std::string text = megabyte("always @(*) case (d)\n", [](std::size_t i) {
        return "  8'h" + hex2(i % 256) + ": seg = 7'b" + std::string(7, i % 2 ? '1' : '0') + ";\n";
    });
    return text;
}

const std::string& segmentNames()
{
    static const std::string text =
        megabyte("#define SEG_A 0x01\n#define SEG_B 0x02\n#define SEG_C (1 << 2)\n#define SEG_D 0x08\n"
                 "static const uint8_t SEG_E = 0x10, SEG_F = 0x20, SEG_G = 0x40;\nconst uint8_t font[] = {\n",
                 [](std::size_t i) {
                     static const char* const forms[] = {"SEG_A | SEG_B | SEG_C", "(SEG_B|SEG_C)", "~(SEG_G) & 0x7F",
                                                         "SEG_A + SEG_D + SEG_G"};
                     return std::string("    ") + forms[i % 4] + ", /* "
                         + std::string(1, static_cast<char>('A' + i % 26)) + " */\n";
                 });
    return text;
}

const std::string& randomBytes()
{
    static const std::string text = [] {
        std::string bytes(textSize, '\0');
        std::uint32_t state = 12345;
        for (char& c : bytes) {
            state = state * 1664525u + 1013904223u;
            c = static_cast<char>(state >> 24);
        }
        return bytes;
    }();
    return text;
}

void reading(benchmark::State& state, const std::string& (*text)())
{
    const std::string& source = text(); // made before the clock starts
    std::size_t entries = 0;
    for (auto _ : state) {
        const codes::wiring::TableReading read = codes::wiring::readTable(source);
        entries = read.entries.size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["entries"] = static_cast<double>(entries);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(source.size()));
}

} // namespace

BENCHMARK_CAPTURE(reading, commented_array, commentedArray)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(reading, verilog_decoder, verilogDecoder)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(reading, segment_names, segmentNames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(reading, random_bytes, randomBytes)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
