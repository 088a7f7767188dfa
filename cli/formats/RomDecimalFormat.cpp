#include "cli/CodesOptions.h"
#include "cli/FontListing.h"
#include "cli/Format.h"
#include "cli/ListingFormats.h"

namespace codes {

// The decimal display decoder's EEPROM as raw bytes, its digits the
// table's codes as written.
std::string decimalDisplayImage(const TableInForce& table, const Options& options)
{
    return writeRom(decimalDisplayRom(decimalGlyphs(table), table.order().width(), options.blankZeros));
}

} // namespace codes
