/*
 * Converts between characters, codes and hexadecimal or binary text. convert picks the case by
 * mode; both readers share leadingValue, which stops at the first character that is not a digit,
 * and both writers peel digits off the low end of an unsigned number.
 */
#include "runtime/Convertor.h"

#include "runtime/CodeText.h"

namespace rt {

namespace {

// The leading digits of the base, wrapping modulo 2^32; none gives 0.
std::uint32_t leadingValue(std::string_view text, unsigned base)
{
    std::uint32_t value = 0;
    for (char c : text) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            break;
        // Unsigned arithmetic drops the high bits: "1FFFFFFFF" ends as 0xFFFFFFFF, which HexToInt
        // returns as -1.
        value = value * base + static_cast<unsigned>(digit);
    }
    return value;
}

} // namespace

std::uint32_t leadingHexValue(std::string_view text)
{
    return leadingValue(text, 16);
}

std::uint32_t leadingBinaryValue(std::string_view text)
{
    return leadingValue(text, 2);
}

std::string hexText(std::uint32_t value)
{
    std::string text;
    // The body runs once even for 0, which gives "0" rather than an empty text; 0x3F adds F, then
    // puts 3 before it.
    do {
        text.insert(text.begin(), upperHexDigits[value & 0xFu]);
        value >>= 4;
    } while (value != 0);
    return text;
}

std::string binaryText(std::uint32_t value)
{
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + (value & 1u)));
        value >>= 1;
    } while (value != 0);
    return text;
}

TData THIConvertor::convert(Mode mode, const TData& value)
{
    switch (mode) {
    case Mode::CharToCode: {
        const std::string text = value.toStr();
        // The unsigned char step keeps codes from 0x80 up positive where char is signed.
        return TData(text.empty() ? 0 : static_cast<std::int32_t>(static_cast<unsigned char>(text[0])));
    }
    case Mode::CodeToChar:
        return TData(std::string(1, static_cast<char>(value.toInt() & 0xFF)));
    case Mode::HexToInt:
        return TData(static_cast<std::int32_t>(leadingHexValue(value.toStr())));
    case Mode::IntToHex:
        return TData(hexText(static_cast<std::uint32_t>(value.toInt())));
    case Mode::BinToInt:
        return TData(static_cast<std::int32_t>(leadingBinaryValue(value.toStr())));
    case Mode::IntToBin:
        return TData(binaryText(static_cast<std::uint32_t>(value.toInt())));
    }
    return {};
}

} // namespace rt
