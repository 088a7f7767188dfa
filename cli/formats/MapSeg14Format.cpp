#include "cli/formats/Format.h"
#include "cli/table/TableInForce.h"

namespace codes {

// The table of the Linux kernel's 14-segment line displays (map_seg14): a
// big-endian 16-bit entry per ASCII code, bits 0 to 13 = A ... M, the point
// and bit 15 clear; 0 without a row.
std::string mapSeg14Image(const TableInForce& table, const FormatContext&)
{
    std::string map(256, '\0');
    for (std::size_t c = 0; c < 128; ++c) {
        const auto found = table.codeOfByte(static_cast<unsigned char>(c));
        if (!found)
            continue;
        const Code code = *found & 0x3FFF;
        map[2 * c] = static_cast<char>(code >> 8);
        map[2 * c + 1] = static_cast<char>(code & 0xFF);
    }
    return map;
}

} // namespace codes
