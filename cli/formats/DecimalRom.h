#pragma once

#include "cli/formats/CodeListing.h"

#include <array>
#include <cstdint>

namespace codes {

// The codes a decimal display shows.
struct DecimalGlyphs {
    std::array<std::uint32_t, 10> digits{};
    std::uint32_t minus = 0;
    std::uint32_t blank = 0;
};

// The EEPROM of the 8-bit decimal display decoder: 2048 codes, one per
// address, whose bits 0-7 carry the value, bits 8-9 the digit (0 ones,
// 1 tens, 2 hundreds, 3 the sign) and bit 10 whether the value is read as
// two's complement. With blankZeros leading zeros are blank and a minus
// sign stands just left of the first digit; without, zeros show and the
// minus sign takes the sign digit.
CodeListing decimalDisplayRom(const DecimalGlyphs& glyphs, int width, bool blankZeros);

} // namespace codes
