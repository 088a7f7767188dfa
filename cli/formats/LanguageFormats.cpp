#include "cli/formats/ListingFormats.h"

#include "cli/formats/Format.h"

namespace codes {

namespace {

std::string comment(std::string_view marker, int character)
{
    const std::string label = characterLabel(character);
    return label.empty() ? std::string() : " " + std::string(marker) + " " + label;
}

// One element per line, each followed by a comma and its character.
std::string elements(const CodeListing& listing, std::string_view commentMarker)
{
    std::string text;
    for (const ListedCode& entry : listing.codes)
        text += "    0x" + hexDigits(entry.code, listing.width) + "," + comment(commentMarker, entry.character) + "\n";
    return text;
}

std::string bits(int width)
{
    return std::to_string(width);
}

} // namespace

std::string writeArduino(const CodeListing& listing)
{
    return "#include <avr/pgmspace.h>\n#include <stdint.h>\n\nconst uint" + bits(listing.width) + "_t " + listing.name
        + "[] PROGMEM = {\n" + elements(listing, "//") + "};\n";
}

std::string writePython(const CodeListing& listing)
{
    if (listing.width == 8)
        return listing.name + " = bytes([\n" + elements(listing, " #") + "])\n";
    return listing.name + " = [\n" + elements(listing, " #") + "]\n";
}

std::string writeRust(const CodeListing& listing)
{
    return "pub const " + listing.name + ": [u" + bits(listing.width) + "; " + std::to_string(listing.codes.size())
        + "] = [\n" + elements(listing, "//") + "];\n";
}

} // namespace codes
