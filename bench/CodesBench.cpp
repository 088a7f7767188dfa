// brindlemax-codes converting 100 MB of UTF-8 text in the default and the c
// formats, beside a plain C table-lookup loop that writes the same output.

#include "cli/CodeTable.h"
#include "cli/CodesConverter.h"
#include "runtime/Cp1251.h"
#include "runtime/Utf8.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>

namespace {

constexpr std::size_t textSize = 100u << 20;

// Latin letters, digits, blanks and Cyrillic letters (two bytes each), all
// with rows, so the plain loop needs no rule for characters left alone.
const std::string& text()
{
    static const std::string utf8 = [] {
        const std::u32string pool = U"0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz АБВГДЕЁЖЗИЙКЛМНОПабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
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

std::FILE* devNull()
{
    static std::FILE* file = std::fopen("/dev/null", "wb");
    return file;
}

// The plain loop: one table entry per character, written by fixed-size
// copies into a block that goes out when full.
class PlainLoop {
public:
    explicit PlainLoop(bool cFormat) : cFormat_(cFormat)
    {
        const codes::CodeTable table = codes::builtInTable(false);
        for (std::size_t k = table.rows.size(); k-- > 0;) {
            const unsigned char byte = static_cast<unsigned char>(table.rows[k].find[0]);
            std::snprintf(entry_[byte], sizeof entry_[byte], cFormat ? "0x%s" : "$%s,",
                          table.rows[k].code.substr(1, 2).c_str());
        }
        for (int byte = 128; byte < 256; ++byte) {
            const char32_t point = rt::unicodeOfCp1251(static_cast<unsigned char>(byte));
            if (point < 0x800)
                twoByte_[point] = static_cast<unsigned char>(byte);
        }
    }

    void run(const std::string& input, std::FILE* out)
    {
        static char block[(1 << 20) + 64];
        std::size_t used = 0;
        std::size_t count = 0;
        auto put = [&](const char* bytes, std::size_t size) {
            std::memcpy(block + used, bytes, size);
            used += size;
            if (used >= (1 << 20)) {
                std::fwrite(block, 1, used, out);
                used = 0;
            }
        };
        if (cFormat_)
            put("const unsigned char segments[] = {\n    ", 39);
        const auto* p = reinterpret_cast<const unsigned char*>(input.data());
        const auto* end = p + input.size();
        while (p < end) {
            unsigned char byte = *p;
            if (byte < 0x80) {
                ++p;
            } else {
                byte = twoByte_[((byte & 0x1F) << 6) | (p[1] & 0x3F)];
                p += 2;
            }
            if (cFormat_ && count++)
                put(count % 16 == 1 ? ",\n    " : ", ", count % 16 == 1 ? 6 : 2);
            put(entry_[byte], 4);
        }
        if (cFormat_)
            put("\n};", 3);
        std::fwrite(block, 1, used, out);
    }

private:
    bool cFormat_;
    char entry_[256][8] = {};
    unsigned char twoByte_[0x800] = {};
};

codes::Converter converter(codes::Format format)
{
    codes::Options options;
    options.format = format;
    return codes::Converter(options, codes::builtInTable(false));
}

// Both ways must write the same bytes; checked once on the first megabyte.
bool sameOutput(codes::Format format)
{
    std::string sample = text().substr(0, 1 << 20);
    while (static_cast<unsigned char>(sample.back()) >= 0xC0)
        sample.pop_back(); // no lead byte without its second byte
    std::string ours;
    converter(format).convert(sample, [&](std::string_view piece) { ours += piece; }, [](std::string_view) {});
    std::FILE* memory = std::tmpfile();
    PlainLoop(format == codes::Format::C).run(sample, memory);
    std::string plain(static_cast<std::size_t>(std::ftell(memory)), '\0');
    std::rewind(memory);
    const std::size_t read = std::fread(plain.data(), 1, plain.size(), memory);
    std::fclose(memory);
    return read == plain.size() && ours == plain;
}

void codesConverter(benchmark::State& state, codes::Format format)
{
    if (!sameOutput(format)) {
        state.SkipWithError("outputs differ");
        return;
    }
    const codes::Converter ours = converter(format);
    const codes::Writer write = [](std::string_view piece) { std::fwrite(piece.data(), 1, piece.size(), devNull()); };
    for (auto _ : state)
        ours.convert(text(), write, [](std::string_view) {});
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text().size()));
}

void plainLoop(benchmark::State& state, codes::Format format)
{
    PlainLoop loop(format == codes::Format::C);
    for (auto _ : state)
        loop.run(text(), devNull());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text().size()));
}

BENCHMARK_CAPTURE(codesConverter, code_format, codes::Format::Code)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(plainLoop, code_format, codes::Format::Code)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(codesConverter, c_format, codes::Format::C)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(plainLoop, c_format, codes::Format::C)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
