#pragma once

#include "runtime/Operand.h"
#include "runtime/Scheme.h"

namespace rt {

// THIConvertor in the modes the program uses, numbered as the element pack
// numbers them. Numbers are read as 32-bit integers; text is Windows-1251.
class THIConvertor : public Element {
public:
    enum class Mode {
        CharToCode = 3, // code (0..255) of the first character; "" gives 0
        CodeToChar = 4, // one character of the low 8 bits (code 0 is the NUL character)
        HexToInt = 5,   // leading hex digits, ASCII letters either case; none gives 0
        IntToHex = 6,   // upper case, no leading zeros, unsigned 32-bit
        BinToInt = 7,   // leading 0/1 digits; none gives 0
        IntToBin = 8,   // no leading zeros, unsigned 32-bit
    };

    explicit THIConvertor(Mode mode) : mode_(mode) {}

    const EventInput doConvert{
        [this](TData trigger) { onResult.fire(convert(mode_, readOperand(data, std::nullopt, trigger))); }};
    EventOutput onResult;
    DataInput data;

    static TData convert(Mode mode, const TData& value);

private:
    Mode mode_;
};

// The mode's readers and writers of hexadecimal and binary text; the digits
// themselves are read by digitValue (runtime/CodeText.h).
std::uint32_t leadingHexValue(std::string_view text);
std::uint32_t leadingBinaryValue(std::string_view text);
std::string hexText(std::uint32_t value);
std::string binaryText(std::uint32_t value);

} // namespace rt
