#include "runtime/Convertor.h"

namespace rt {

std::uint32_t leadingHexValue(std::string_view text)
{
    std::uint32_t value = 0;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else
            break;
        value = value * 16u + digit;
    }
    return value;
}

std::uint32_t leadingBinaryValue(std::string_view text)
{
    std::uint32_t value = 0;
    for (char c : text) {
        if (c != '0' && c != '1')
            break;
        value = value * 2u + static_cast<unsigned>(c - '0');
    }
    return value;
}

std::string hexText(std::uint32_t value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), digits[value & 0xFu]);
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
