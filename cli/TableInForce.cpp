/*
 * Settles which code table is in use and how its codes are moved. The constructor loads the table,
 * lays learned codes over it and builds the byte lookup once; the other methods only read that
 * state. When the table's codes fail the check, construction still succeeds and the error is held
 * back until requireCodes() is called.
 */
#include "cli/TableInForce.h"

#include "cli/CodesOptions.h"
#include "cli/SegmentMoves.h"
#include "cli/wiring/WiringReport.h"

namespace codes {

namespace {

CodeTable loaded(const Options& options, const wiring::LearnedWiring* learned)
{
    CodeTable table = options.tableFile
        ? tableFromFile(*options.tableFile, options.layout(), options.tableCp1251, options.anode)
        : builtInTable(options.layout(), options.anode);
    // Learned codes have a 1 for each lit segment; an anode table lights with 0, so they are
    // complemented within the layout's bits.
    if (learned)
        for (const auto& [character, segments] : learned->ownCodes())
            setCode(table, character, table.anode ? table.layout->all() & ~segments : segments);
    return table;
}

} // namespace

// table_ must stay declared before rowOfByte_ and natural_, which are built from it.
TableInForce::TableInForce(const Options& options, const wiring::LearnedWiring* learned)
    : table_(loaded(options, learned)), rowOfByte_(table_.rowOfByte()), order_(options.order),
      natural_(options.order == BitOrder::natural(*table_.layout)), rotate_(options.rotate), mirror_(options.mirror),
      learned_(learned), unlearned_(learned ? learned->unlearned : 0)
{
    try {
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

void TableInForce::refuseUnlearned(Code segments) const
{
    // learned_ is not null here: writable() fails only when unlearned_ is nonzero, which takes a
    // learned wiring.
    throw TableError(wiring::unlearnedRefusal(*learned_, segments));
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
