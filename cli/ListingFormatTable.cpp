#include "cli/ListingFormats.h"

#include <algorithm>
#include <array>

namespace codes {

namespace {

constexpr std::array formats{
    ListingFormat{"arduino", writeArduino, 32, false},
    ListingFormat{"python", writePython, 32, false},
    ListingFormat{"rust", writeRust, 32, false},
    ListingFormat{"verilog", writeVerilog, 32, false},
    ListingFormat{"vhdl", writeVhdl, 32, false},
    ListingFormat{"memh", writeMemh, 32, false},
    ListingFormat{"avr", writeAvr, 32, false},
    ListingFormat{"pic", writePic, 8, false},
    ListingFormat{"8051", write8051, 32, false},
    ListingFormat{"z80", writeZ80, 32, false},
    ListingFormat{"rom", writeRom, 32, true},
    ListingFormat{"ihex", writeIntelHex, 32, false},
};

} // namespace

std::span<const ListingFormat> listingFormats() { return formats; }

const ListingFormat* findListingFormat(std::string_view name)
{
    const auto found = std::find_if(formats.begin(), formats.end(), [&](const ListingFormat& f) { return f.name == name; });
    return found == formats.end() ? nullptr : &*found;
}

} // namespace codes
