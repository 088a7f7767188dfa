#include "cli/formats/FontListing.h"
#include "cli/formats/Format.h"
#include "cli/formats/ListingFormats.h"

namespace codes {

// The decimal display decoder's EEPROM as raw bytes, its digits the
// table's codes as written.
std::string decimalDisplayImage(const TableInForce& table, const FormatContext& context)
{
    return writeRom(decimalDisplayRom(decimalGlyphs(table), table.order().width(), context.blankZeros));
}

} // namespace codes
