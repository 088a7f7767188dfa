// brindlemax-codes' standard input cut into blocks. The first byte picks an
// option set, the second how many cuts follow, each next byte the size of
// one read (1 to 256; the last repeats); the rest is the input.
//
// Checked: the output, the reports and the exit status are those of the
// same input read in one piece.
#include "cli/io/FileSystem.h"
#include "cli/io/MemoryStreams.h"
#include "cli/options/Options.h"
#include "cli/stream/Conversion.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Result {
    int status;
    std::string out;
    std::string reports;
};

Result run(const codes::Options& options, std::string_view text, std::vector<std::size_t> sizes, std::size_t blockSize)
{
    const codes::MemoryFileSystem noFiles;
    codes::MemorySource source(text, std::move(sizes));
    codes::MemorySink sink;
    Result result;
    result.status = static_cast<int>(codes::convertStream(
        options, noFiles, source, sink, [&](std::string_view line) { result.reports.append(line).append("\n"); },
        blockSize));
    result.out = sink.text();
    return result;
}

const std::vector<codes::Options>& optionSets()
{
    static const std::vector<codes::Options> sets = [] {
        // clang-format off
        const std::vector<std::vector<std::string>> arguments = {
            {},
            {"--format", "c", "--merge-dots"},
            {"--frames", "--digits", "4", "--transpose"},
            {"--anode", "--encoding", "cp1251"},
            {"--segments", "14", "--profile", "ht16k33", "--merge-dots", "--format", "hex"},
            {"--segments", "16", "--anode", "--frames", "--digits", "3", "--reverse-digits", "--format", "c"},
            {"--segments", "14", "--order", "-,DP,M,L,K,J,I,H,G2,G1,F,E,D,C,B,A", "--format", "bin"},
            {"--segments", "16", "--show", "--merge-colons"},
            {"--segments", "14", "--format", "svg", "--frames", "--digits", "2"},
        };
        // clang-format on
        std::vector<codes::Options> options;
        for (const auto& a : arguments)
            options.push_back(std::get<codes::Options>(codes::parseArguments(a)));
        return options;
    }();
    return sets;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const codes::Options& options = optionSets()[data[0] % optionSets().size()];
    const std::size_t cuts = std::min<std::size_t>(data[1] % 17, size - 2);
    std::vector<std::size_t> sizes;
    for (std::size_t i = 0; i < cuts; ++i)
        sizes.push_back(static_cast<std::size_t>(data[2 + i]) + 1);
    if (sizes.empty())
        sizes.push_back(1);
    const std::string_view text(reinterpret_cast<const char*>(data) + 2 + cuts, size - 2 - cuts);

    const Result whole = run(options, text, {text.size() + 1}, text.size() + 1);
    const Result cut = run(options, text, sizes, 256);
    if (cut.status != whole.status || cut.out != whole.out || cut.reports != whole.reports)
        std::abort();
    return 0;
}
