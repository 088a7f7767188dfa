#pragma once

#include "cli/wiring/Labels.h"
#include "cli/wiring/TableReader.h"
#include "cli/wiring/Tokens.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The reader's labels as it finds them, and the last look at them once the
// table's entries are known.
namespace codes::wiring {

// While the entries are read, a label that is a number is held as this
// plus the number: whether it stands for a hexadecimal digit depends on
// all the numbers the table labels with.
constexpr int numberLabelBase = 0x10000;

// The label a table's own words give an entry, unless it has one.
void sayCharacter(TableEntry& entry, SaidCharacter said, LabelSource source);
void sayNumber(TableEntry& entry, std::uint64_t number, LabelSource source);

// Labels each entry without one, or with a number only, from the comment
// beside it (one comment after or before each code of a line, or one
// comment after a line's codes naming a character for each), makes the
// numbers labels (0-15 throughout: the hexadecimal digits; 32-126
// throughout: the ASCII characters of those codes; else nothing),
// and takes back a letter a name gives a code of one segment (SEG_A names
// a segment), which a comment may then label.
// lineStarts: the offset of each line of text.
void finishLabels(std::vector<TableEntry>& entries, const std::vector<Comment>& comments, std::string_view text,
                  const std::vector<std::size_t>& lineStarts);

} // namespace codes::wiring
