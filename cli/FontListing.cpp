/*
 * Makes the codes that go out from the codes of the table. A row's code has its segments moved
 * first and is then put in the bit order, while the blank is built from the table's polarity and
 * only ordered. Both builders find rows through rowOfByte() and differ on a missing one: a font
 * shows a blank, the decimal glyphs throw.
 */
#include "cli/FontListing.h"

#include "cli/SegmentMoves.h"

namespace codes {

namespace {

// On a common anode a set bit is a dark segment, so there the blank has all segments set, not
// none.
Code blankCode(const Options& options, const CodeTable& table)
{
    return options.order.apply(table.anode ? table.layout->all() : 0);
}

} // namespace

Code movedSegments(const Options& options, Code code)
{
    // With both options the mirror works on the code already turned.
    if (options.rotate)
        code = moved(code, options.layout(), Move::Rotate180);
    if (options.mirror)
        code = moved(code, options.layout(), Move::Mirror);
    return code;
}

// The order comes last because moved() works on the layout's own segment bits, which apply()
// rearranges.
Code shownCode(const Options& options, Code code) { return options.order.apply(movedSegments(options, code)); }

bool reversesDigits(const Options& options) { return options.rotate != options.mirror; }

// options.font is dereferenced unchecked, so the caller must have set it.
CodeListing fontListing(const Options& options, const CodeTable& table)
{
    // This comes before the loop because the loop dereferences the code of each row it uses.
    requireCodes(table);
    const auto rowOfByte = table.rowOfByte();
    CodeListing listing{options.name, options.order.width(), {}, blankCode(options, table)};
    // Both ends are included.
    for (int character = options.font->first; character <= options.font->last; ++character) {
        const std::int32_t row = rowOfByte[static_cast<std::size_t>(character)];
        // A character without a row still takes its place, so the index is the character minus
        // first: in a font from 32, "A" (65) is entry 33.
        listing.codes.push_back(
            {row >= 0 ? shownCode(options, *table.codes[static_cast<std::size_t>(row)]) : listing.blank, character});
    }
    return listing;
}

DecimalGlyphs decimalGlyphs(const Options& options, const CodeTable& table)
{
    requireCodes(table);
    const auto rowOfByte = table.rowOfByte();
    const auto codeOf = [&](char character) {
        // The cast keeps a negative char from becoming a huge index.
        const std::int32_t row = rowOfByte[static_cast<unsigned char>(character)];
        if (row < 0)
            throw TableError(std::string("the table has no row for \"") + character
                             + "\", which --format rom-decimal shows");
        return shownCode(options, *table.codes[static_cast<std::size_t>(row)]);
    };
    DecimalGlyphs glyphs;
    for (int digit = 0; digit < 10; ++digit)
        glyphs.digits[static_cast<std::size_t>(digit)] = codeOf(static_cast<char>('0' + digit));
    glyphs.minus = codeOf('-');
    glyphs.blank = blankCode(options, table);
    return glyphs;
}

} // namespace codes
