// The hexadecimal and binary readers and writers of the converter: every
// written number reads back, and reading matches a plain reference.
#include "runtime/CodeText.h"
#include "runtime/Convertor.h"

#include <cstdlib>

namespace {

std::uint32_t referenceRead(std::string_view text, unsigned base)
{
    std::uint32_t value = 0;
    for (char c : text) {
        const int digit = rt::digitValue(c, base);
        // Ends the number, so "1G2" in base 16 gives 1 and a text with no leading digit gives 0.
        if (digit < 0)
            break;
        // Unsigned arithmetic wraps, keeping the low 32 bits: "123456789" in base 16 ends as
        // 0x23456789.
        value = value * base + static_cast<unsigned>(digit);
    }
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (rt::leadingHexValue(text) != referenceRead(text, 16) || rt::leadingBinaryValue(text) != referenceRead(text, 2))
        std::abort();
    std::uint32_t number = 0;
    // The first byte ends up highest: bytes 1 and 2 give 1 * 256 + 2 = 258, and empty input gives
    // 0.
    for (std::size_t i = 0; i < size && i < 4; ++i)
        number = number << 8 | data[i];
    if (rt::leadingHexValue(rt::hexText(number)) != number || rt::leadingBinaryValue(rt::binaryText(number)) != number)
        std::abort();
    using Mode = rt::THIConvertor::Mode;
    // No result is compared, so arbitrary text fails here only by a crash, a sanitizer report or
    // an escaping exception.
    for (Mode mode :
         {Mode::CharToCode, Mode::CodeToChar, Mode::HexToInt, Mode::IntToHex, Mode::BinToInt, Mode::IntToBin})
        (void)rt::THIConvertor::convert(mode, rt::TData(std::string(text)));
    return 0;
}
