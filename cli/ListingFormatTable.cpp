/*
 * Ties the name of each listing format to the function that writes it and to the language its
 * identifier belongs to. Callers either walk the whole table or look up one row by name.
 */
#include "cli/ListingFormats.h"

#include <algorithm>
#include <array>

namespace codes {

namespace {

// Rows are filled by position, so their values must follow the member order of ListingFormat. The
// array's size comes from the rows, so a new one needs no count changed.
constexpr std::array listingTable{
    ListingFormat{"arduino", writeArduino, 32, false, NameLanguage::C},
    ListingFormat{"python", writePython, 32, false, NameLanguage::Python},
    ListingFormat{"rust", writeRust, 32, false, NameLanguage::Rust},
    ListingFormat{"verilog", writeVerilog, 32, false, NameLanguage::Verilog},
    ListingFormat{"vhdl", writeVhdl, 32, false, NameLanguage::Vhdl},
    ListingFormat{"memh", writeMemh, 32, false, NameLanguage::None},
    ListingFormat{"avr", writeAvr, 32, false, NameLanguage::Assembler},
    ListingFormat{"pic", writePic, 8, false, NameLanguage::Assembler},
    ListingFormat{"8051", write8051, 32, false, NameLanguage::Assembler},
    ListingFormat{"z80", writeZ80, 32, false, NameLanguage::Assembler},
    ListingFormat{"rom", writeRom, 32, true, NameLanguage::None},
    ListingFormat{"ihex", writeIntelHex, 32, false, NameLanguage::None},
};

} // namespace

std::span<const ListingFormat> listingFormats() { return listingTable; }

const ListingFormat* findListingFormat(std::string_view name)
{
    // The match is exact, and the pointer returned refers to the static table, so it stays valid
    // and must not be freed.
    const auto found = std::find_if(listingTable.begin(), listingTable.end(), [&](const ListingFormat& f) { return f.name == name; });
    return found == listingTable.end() ? nullptr : &*found;
}

} // namespace codes
