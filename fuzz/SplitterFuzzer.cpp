// The code splitter, built as the window builds it: hosted in a container
// element of a scheme, its sixteen outer outputs recorded, its outer data
// input 0 linked to the anode mask. The first byte chooses the mask (odd:
// 255, even: 0); the rest is the code text.
//
// Checked, against a reading of the text done here: an empty text sends
// nothing; otherwise outputs 1 to 16 fire once each, in order, each after
// one read of the mask, each an integer equal to the leading hexadecimal
// digits of the characters at 2 + 4k and 3 + 4k (1-based, as far as the text
// reaches) exclusive-or the mask.
#include "preview/CodeSplitter.h"
#include "runtime/CodeText.h"

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int noOutput = -1; // a read of the mask in the log

struct Entry {
    int output;
    rt::TData value;
};

// The window's side of the splitter: one recording input per outer output.
class Recorder : public rt::Element {
public:
    Recorder()
    {
        for (int k = 0; k < preview::CodeSplitter::picks; ++k)
            cells.emplace_back([this, k](rt::TData value) { log.push_back({k, std::move(value)}); });
    }

    std::deque<rt::EventInput> cells;
    std::vector<Entry> log;
};

// What cell k must show: the pick read as hexadecimal up to its first
// non-digit, exclusive-or the mask.
std::int32_t expectedCell(std::string_view text, int k, std::int32_t mask)
{
    std::int32_t value = 0;
    for (std::size_t at = 1 + 4 * static_cast<std::size_t>(k);
         at < text.size() && at < 3 + 4 * static_cast<std::size_t>(k); ++at) {
        const int digit = rt::digitValue(text[at], 16);
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value ^ mask;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::int32_t mask = (data[0] & 1) ? 255 : 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    rt::Runtime runtime;
    rt::Scheme scheme{runtime};
    auto& host = rt::makeHost<preview::CodeSplitter>(scheme);
    auto& recorder = scheme.make<Recorder>();
    const rt::DataOutput maskSource{[&] {
        recorder.log.push_back({noOutput, rt::TData(mask)});
        return std::optional<rt::TData>(rt::TData(mask));
    }};
    host.install<preview::CodeSplitter>();
    for (int k = 0; k < preview::CodeSplitter::picks; ++k)
        scheme.link(host.out(k), recorder.cells[k]);
    scheme.link(host.dataIn(0), maskSource);
    runtime.delivery.on = true;

    host.in(0)(rt::TData(text));

    const std::vector<Entry>& log = recorder.log;
    if (text.empty()) {
        if (!log.empty())
            std::abort();
        return 0;
    }
    if (log.size() != 2 * static_cast<std::size_t>(preview::CodeSplitter::picks))
        std::abort();
    for (int k = 0; k < preview::CodeSplitter::picks; ++k) {
        const Entry& read = log[2 * k];
        const Entry& cell = log[2 * k + 1];
        if (read.output != noOutput || cell.output != k)
            std::abort();
        if (cell.value.kind() != rt::TData::Kind::Int || cell.value.toInt() != expectedCell(text, k, mask))
            std::abort();
    }
    return 0;
}
