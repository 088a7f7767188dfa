/*
 * Loads the table the options ask for and answers lookups from it, keeping the moves and the bit
 * order to apply to its codes.
 */
#include "cli/TableInForce.h"

#include "cli/CodesOptions.h"
#include "cli/SegmentMoves.h"

namespace codes {

namespace {

CodeTable loaded(const Options& options)
{
    return options.tableFile ? tableFromFile(*options.tableFile, options.layout(), options.tableCp1251, options.anode)
                             : builtInTable(options.layout(), options.anode);
}

} // namespace

// table_ is declared first, so the initializers after it may read it.
TableInForce::TableInForce(const Options& options)
    : table_(loaded(options)), rowOfByte_(table_.rowOfByte()), order_(options.order),
      natural_(options.order == BitOrder::natural(*table_.layout)), rotate_(options.rotate), mirror_(options.mirror)
{
    try {
        // The failure is kept, not passed on, so such a table can still be loaded; requireCodes
        // throws it once numbers are needed. The qualifier reaches the free function, which the
        // member of the same name hides.
        codes::requireCodes(table_);
    } catch (const TableError& error) {
        notCodes_ = error.what();
    }
}

void TableInForce::requireCodes() const
{
    if (notCodes_)
        throw TableError(*notCodes_);
}

std::optional<Code> TableInForce::codeOfByte(unsigned char byte) const
{
    requireCodes();
    const std::int32_t row = rowOfByte_[byte];
    return row >= 0 ? table_.codes[static_cast<std::size_t>(row)] : std::nullopt;
}

Code TableInForce::moved(Code code) const
{
    if (rotate_)
        code = codes::moved(code, *table_.layout, Move::Rotate180);
    if (mirror_)
        code = codes::moved(code, *table_.layout, Move::Mirror);
    return code;
}

} // namespace codes
