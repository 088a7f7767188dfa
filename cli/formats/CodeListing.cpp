/*
 * Turns a listing's entries into labels for comments and into raw bytes in the byte order asked
 * for.
 */
#include "cli/formats/CodeListing.h"

#include "cli/formats/Format.h"

#include "runtime/Cp1251.h"

namespace codes {

std::string characterLabel(int cp1251)
{
    if (cp1251 < 0)
        return {};
    // Control characters, DEL and the code page's one unassigned byte.
    if (cp1251 < 0x20 || cp1251 == 0x7F || cp1251 == 0x98)
        return "0x" + hexDigits(static_cast<std::uint32_t>(cp1251), 8);
    // Bytes from 0x80 up become more than one byte of UTF-8.
    return "'" + rt::utf8FromCp1251(std::string(1, static_cast<char>(cp1251))) + "'";
}

std::vector<std::uint8_t> codeBytes(const CodeListing& listing, ByteOrder order)
{
    const int size = listing.width / 8;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(listing.codes.size() * static_cast<std::size_t>(size));
    for (const ListedCode& entry : listing.codes)
        for (int i = 0; i < size; ++i) {
            // Picks the byte by significance, 0 being the lowest: 0x1234 at width 16 goes out as
            // 34 12 in little-endian order and as 12 34 in big-endian.
            const int byte = order == ByteOrder::LittleEndian ? i : size - 1 - i;
            bytes.push_back(static_cast<std::uint8_t>(entry.code >> (8 * byte)));
        }
    return bytes;
}

} // namespace codes
