/*
 * Checks the ROM image that decimalDisplayRom builds to show a byte in decimal. The glyphs get
 * marker codes that map back to characters, so a display read from the ROM compares as plain text.
 * A second test checks the size of the image in bytes.
 */
#include "cli/formats/DecimalRom.h"
#include "cli/formats/ListingFormats.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Codes that tell the shown characters apart: '0'-'9', '-' and blank.
codes::DecimalGlyphs glyphs()
{
    codes::DecimalGlyphs glyphs;
    for (std::uint32_t digit = 0; digit < 10; ++digit)
        glyphs.digits[digit] = 0x100 + digit;
    glyphs.minus = 0x200;
    glyphs.blank = 0x300;
    return glyphs;
}

char characterOf(std::uint32_t code)
{
    if (code == 0x200)
        return '-';
    if (code == 0x300)
        return ' ';
    // A code that is no glyph's reads as '?', which no expected text contains.
    return code >= 0x100 && code < 0x10A ? static_cast<char>('0' + code - 0x100) : '?';
}

struct DisplayCase {
    bool twosComplement;
    unsigned value; // the byte on address bits 0-7
    bool blankZeros;
    std::string shown; // sign, hundreds, tens, ones
};

// clang-format off
const DisplayCase displayCases[] = {
    {false, 5, false, " 005"},    {false, 5, true, "   5"},     {false, 0, false, " 000"},
    {false, 0, true, "   0"},     {false, 200, true, " 200"},   {false, 0xFB, false, " 251"},
    {false, 255, true, " 255"},   {true, 5, true, "   5"},      {true, 0x7F, false, " 127"},
    {true, 0xFB, false, "-005"},  {true, 0xFB, true, "  -5"},   {true, 0xF4, true, " -12"},
    {true, 0xF4, false, "-012"},  {true, 0x9C, true, "-100"},   {true, 0x80, true, "-128"},
    {true, 0xFF, true, "  -1"},   {true, 0, true, "   0"},
};
// clang-format on

TEST(DecimalRom, EachAddressHoldsItsDigitOfTheValue)
{
    for (const bool blankZeros : {false, true}) {
        const codes::CodeListing rom = codes::decimalDisplayRom(glyphs(), 16, blankZeros);
        ASSERT_EQ(rom.codes.size(), 2048u);
        for (const DisplayCase& c : displayCases) {
            // A ROM is built for one setting of blankZeros; the other cases wait for the other
            // pass.
            if (c.blankZeros != blankZeros)
                continue;
            std::string shown;
            // Digits run from 3, the sign, down to 0, the ones. Bit 10 of the address selects
            // two's complement and bits 8-9 the digit: the sign of 0xFB lies at 0x400 | 0x300 |
            // 0xFB = 0x7FB.
            for (unsigned digit = 4; digit-- > 0;)
                shown += characterOf(rom.codes[(c.twosComplement ? 0x400u : 0u) | digit << 8 | c.value].code);
            EXPECT_EQ(shown, c.shown) << (c.twosComplement ? "two's complement " : "unsigned ") << c.value;
        }
    }
}

TEST(DecimalRom, TheImageHasOneCodePerAddressAtEveryWidth)
{
    // For example, 2048 codes of 16 bits make 4096 bytes.
    for (const int width : {8, 16, 32})
        EXPECT_EQ(codes::writeRom(codes::decimalDisplayRom(glyphs(), width, false)).size(), 2048u * width / 8);
}

} // namespace
