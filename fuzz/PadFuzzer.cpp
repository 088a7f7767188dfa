// The padder. The first two bytes are the wanted length (a signed 16-bit
// number, high byte first); the rest is the text and the fill, split at the
// first NUL byte (no NUL: an empty fill).
//
// Checked: the result is max(length, text length) long, starts with the
// whole text, and after it repeats the fill (a blank for an empty fill) from
// its first byte, cut wherever the length ends.
#include "convert/StrPad.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const auto length = static_cast<std::int16_t>(static_cast<std::uint16_t>(data[0] << 8 | data[1]));
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t nul = rest.find('\0');
    const std::string text(rest.substr(0, nul));
    const std::string_view fill = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);

    const std::string padded = convert::padRight(text, length, fill);

    const std::size_t wanted = length > 0 ? static_cast<std::size_t>(length) : 0;
    if (padded.size() != std::max(wanted, text.size()))
        std::abort();
    if (padded.compare(0, text.size(), text) != 0)
        std::abort();
    // The added tail starts with the fill and has the fill's length as a
    // period: the tail without its first period equals the tail without its
    // last one.
    const std::string_view unit = fill.empty() ? std::string_view(" ") : fill;
    const std::string_view tail = std::string_view(padded).substr(text.size());
    if (tail.substr(0, unit.size()) != unit.substr(0, tail.size()))
        std::abort();
    if (tail.size() > unit.size() && tail.substr(unit.size()) != tail.substr(0, tail.size() - unit.size()))
        std::abort();
    return 0;
}
