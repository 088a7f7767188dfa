#pragma once

#include "cli/formats/CodeListing.h"
#include "cli/formats/DecimalRom.h"
#include "cli/table/TableInForce.h"

namespace codes {

// What --font writes: the code of each character code from first to last
// (the table's first row for that character alone) as written, and no
// segment lit for one without a row. Throws TableError when a row's code
// text is not a code.
CodeListing fontListing(const TableInForce& table, const std::string& name, int first, int last);

// The codes of "0" to "9", "-" and no segment lit, as written. Throws
// TableError when the table has no row for one of them.
DecimalGlyphs decimalGlyphs(const TableInForce& table);

} // namespace codes
