#include "cli/Format.h"

namespace codes {

// The table of the Linux kernel's 7-segment drivers (map_seg7): one byte
// per ASCII code, bit 0 = a ... bit 6 = g, bit 7 clear; 0 without a row.
std::string mapSeg7Image(const CodeTable& table)
{
    requireCodes(table);
    const auto rowOf = table.rowOfByte();
    std::string map(128, '\0');
    for (std::size_t c = 0; c < map.size(); ++c)
        if (rowOf[c] >= 0)
            map[c] = static_cast<char>(*table.codes[static_cast<std::size_t>(rowOf[c])] & 0x7F);
    return map;
}

} // namespace codes
