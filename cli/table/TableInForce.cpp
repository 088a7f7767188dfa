/*
 * Prepares the table a run writes with: loads it, lays a board's own codes and then the chosen
 * glyphs over it, and derives the lookups from the result. Code texts that are not codes are noted
 * at construction but reported only when a caller needs numbers.
 */
#include "cli/table/TableInForce.h"

#include "cli/io/Printable.h"
#include "cli/segments/SegmentMoves.h"

#include <algorithm>

namespace codes {

namespace {

CodeTable loaded(const TableChoice& choice, const FileSystem& files, const OwnCodes* own, const TableLoader* load)
{
    CodeTable table = !choice.file ? builtInTable(*choice.layout, choice.anode)
        : load ? (*load)(fileBytes(files, *choice.file, "table"), printable(*choice.file), *choice.layout,
                         choice.cp1251, choice.anode)
               : tableFromFile(files, *choice.file, *choice.layout, choice.cp1251, choice.anode);
    // Own codes and glyphs name lit segments, while an anode table stores a lit segment as a clear
    // bit, so they are complemented for it.
    const auto lit = [&table](Code segments) { return table.anode ? table.layout->all() & ~segments : segments; };
    if (own)
        for (const auto& [character, segments] : own->codes)
            setCode(table, character, lit(segments));
    // Glyphs come after the own codes because setCode overwrites: the last code set for a
    // character stands.
    for (const GlyphCode& glyph : choice.glyphs)
        setCode(table, glyph.character, lit(glyph.segments));
    return table;
}

} // namespace

TableInForce::TableInForce(const TableChoice& choice, const FileSystem& files, const OwnCodes* own,
                           const TableLoader* load)
    : table_(loaded(choice, files, own, load)), rowOfByte_(table_.rowOfByte()), order_(choice.order),
      natural_(choice.order == BitOrder::natural(*table_.layout)), rotate_(choice.rotate), mirror_(choice.mirror),
      own_(own), unlearned_(own ? own->unlearned & ~table_.layout->point() : 0),
      pointless_(std::find(order_.segmentOfBit.begin(), order_.segmentOfBit.end(),
                           static_cast<int>(table_.layout->names.size()) - 1)
                 == order_.segmentOfBit.end())
{
    // The message is kept, not thrown, so a table can still be used where its codes are not needed
    // as numbers.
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

// Only reached with a nonzero unlearned_, which requires own_ to be set, so own_ can be
// dereferenced here.
void TableInForce::refuseUnlearned(Code segments) const
{
    throw TableError("a code needs " + table_.layout->namesOf(segments & unlearned_) + ", which "
                     + printable(own_->tableName)
                     + " never lights: learn the wiring from a table with letters (a font from 32, say)");
}

Code TableInForce::moved(Code code) const
{
    // The codes:: prefix is needed: a bare moved would find this member, not the free function.
    if (rotate_)
        code = codes::moved(code, *table_.layout, Move::Rotate180);
    if (mirror_)
        code = codes::moved(code, *table_.layout, Move::Mirror);
    return code;
}

} // namespace codes
