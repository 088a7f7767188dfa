/*
 * Fills the decoder's image by working out, for each of the 2048 addresses, all four digit codes
 * of the value its bits encode and keeping the one its digit bits select.
 */
#include "cli/formats/DecimalRom.h"

namespace codes {

namespace {

// The four digits of one value, ones first.
std::array<std::uint32_t, 4> shown(int value, const DecimalGlyphs& glyphs, bool blankZeros)
{
    const bool negative = value < 0;
    int magnitude = negative ? -value : value;
    std::array<std::uint32_t, 4> digits{};
    // Stays 0 for the value 0, so a single zero still shows when leading zeros are blank.
    int lastShown = 0; // the leftmost place a digit of the value shows in
    for (int place = 0; place < 3; ++place, magnitude /= 10) {
        digits[static_cast<std::size_t>(place)] = glyphs.digits[static_cast<std::size_t>(magnitude % 10)];
        if (magnitude > 0)
            lastShown = place;
    }
    digits[3] = glyphs.blank;
    if (!blankZeros) {
        if (negative)
            digits[3] = glyphs.minus;
        return digits;
    }
    for (int place = lastShown + 1; place < 3; ++place)
        digits[static_cast<std::size_t>(place)] = glyphs.blank;
    // For -5 this is place 1, for -128 place 3, the one left free by the three digits.
    if (negative)
        digits[static_cast<std::size_t>(lastShown + 1)] = glyphs.minus;
    return digits;
}

} // namespace

CodeListing decimalDisplayRom(const DecimalGlyphs& glyphs, int width, bool blankZeros)
{
    CodeListing rom;
    rom.width = width;
    rom.blank = glyphs.blank;
    rom.codes.resize(2048);
    for (unsigned address = 0; address < 2048; ++address) {
        const unsigned byte = address & 0xFF;
        const bool twosComplement = address & 0x400;
        // Byte 0xFB reads as 251, or as -5 when bit 10 is set.
        const int value = twosComplement && byte >= 0x80 ? static_cast<int>(byte) - 256 : static_cast<int>(byte);
        rom.codes[address].code = shown(value, glyphs, blankZeros)[(address >> 8) & 3];
    }
    return rom;
}

} // namespace codes
