/*
 * Takes codes from the table in force for other writers: a listing over a range of characters, and
 * the glyphs the decimal ROM is built from. A character without a row becomes blank in the first
 * but an error in the second.
 */
#include "cli/formats/FontListing.h"

namespace codes {

CodeListing fontListing(const TableInForce& table, const std::string& name, int first, int last)
{
    CodeListing listing{name, table.order().width(), {}, table.blank()};
    // Both ends are included: 48 to 57 gives ten entries.
    for (int character = first; character <= last; ++character) {
        const auto code = table.codeOfByte(static_cast<unsigned char>(character));
        // A missing character keeps its entry, so an entry's position stays its character minus
        // first.
        listing.codes.push_back({code ? table.shown(*code) : listing.blank, character});
    }
    return listing;
}

DecimalGlyphs decimalGlyphs(const TableInForce& table)
{
    const auto codeOf = [&](char character) {
        const auto code = table.codeOfByte(static_cast<unsigned char>(character));
        if (!code)
            throw TableError(std::string("the table has no row for \"") + character
                             + "\", which --format rom-decimal shows");
        return table.shown(*code);
    };
    DecimalGlyphs glyphs;
    for (int digit = 0; digit < 10; ++digit)
        glyphs.digits[static_cast<std::size_t>(digit)] = codeOf(static_cast<char>('0' + digit));
    glyphs.minus = codeOf('-');
    glyphs.blank = table.blank();
    return glyphs;
}

} // namespace codes
