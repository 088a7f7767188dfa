#pragma once

#include "cli/CodeListing.h"
#include "cli/CodeTable.h"
#include "cli/CodesOptions.h"
#include "cli/DecimalRom.h"

namespace codes {

// A table's code with its segments moved by --rotate and --mirror.
Code movedSegments(const Options& options, Code code);
// The same as written, in the bit order in force.
Code shownCode(const Options& options, Code code);
// Whether the digits of a text run back to front: turned or mirrored, but
// not both (turning and mirroring keeps their order).
bool reversesDigits(const Options& options);

// What --font writes: the code of each character code over the range (the
// table's first row for that character alone), and no segment lit for one
// without a row. Throws TableError when a row's code text is not a code.
CodeListing fontListing(const Options& options, const CodeTable& table);

// The codes of "0" to "9", "-" and no segment lit, as written. Throws
// TableError when the table has no row for one of them.
DecimalGlyphs decimalGlyphs(const Options& options, const CodeTable& table);

} // namespace codes
