/*
 * Writes a code listing as a memory image, either as raw bytes or as Intel HEX text. Both take
 * their bytes from codeBytes in little-endian order, so the two formats describe the same
 * contents.
 */
#include "cli/formats/ListingFormats.h"

#include "cli/formats/Format.h"

#include <algorithm>

namespace codes {

std::string writeRom(const CodeListing& listing)
{
    const std::vector<std::uint8_t> bytes = codeBytes(listing, ByteOrder::LittleEndian);
    return std::string(bytes.begin(), bytes.end());
}

namespace {

// One record: its length, 16-bit address, type, data and checksum.
std::string record(std::uint16_t address, std::uint8_t type, const std::uint8_t* data, std::size_t size)
{
    std::string text = ":";
    unsigned sum = 0;
    const auto add = [&](std::uint8_t byte) {
        text += hexDigits(byte, 8);
        sum += byte;
    };
    add(static_cast<std::uint8_t>(size));
    add(static_cast<std::uint8_t>(address >> 8));
    add(static_cast<std::uint8_t>(address));
    add(type);
    for (std::size_t i = 0; i < size; ++i)
        add(data[i]);
    // The checksum is the negated sum modulo 256, so a record's bytes add up to 0. The end record
    // 00 00 00 01 gets FF.
    add(static_cast<std::uint8_t>(-sum));
    return text + "\n";
}

} // namespace

std::string writeIntelHex(const CodeListing& listing)
{
    constexpr std::size_t recordSize = 16;
    const std::vector<std::uint8_t> bytes = codeBytes(listing, ByteOrder::LittleEndian);
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += recordSize) {
        // Past 64 KiB the upper half of the address goes in a record of its own.
        if (at > 0 && at % 0x10000 == 0) {
            // At 0x10000 the data is 00 01, giving ":020000040001F9".
            const std::uint8_t upper[2] = {static_cast<std::uint8_t>(at >> 24), static_cast<std::uint8_t>(at >> 16)};
            text += record(0, 0x04, upper, 2);
        }
        // The cast keeps the low 16 bits. As 16 divides 64 KiB, no record crosses that limit.
        text +=
            record(static_cast<std::uint16_t>(at), 0x00, bytes.data() + at, std::min(recordSize, bytes.size() - at));
    }
    // An empty listing gives the end record alone.
    return text + record(0, 0x01, nullptr, 0);
}

} // namespace codes
