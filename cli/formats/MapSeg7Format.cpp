#include "cli/formats/Format.h"
#include "cli/table/TableInForce.h"

namespace codes {

// The table of the Linux kernel's 7-segment drivers (map_seg7): one byte
// per ASCII code, bit 0 = a ... bit 6 = g, bit 7 clear; 0 without a row.
std::string mapSeg7Image(const TableInForce& table, const FormatContext&)
{
    std::string map(128, '\0');
    for (std::size_t c = 0; c < map.size(); ++c)
        if (const auto code = table.codeOfByte(static_cast<unsigned char>(c)))
            map[c] = static_cast<char>(*code & 0x7F);
    return map;
}

} // namespace codes
