/*
 * Wraps one shared list of hexadecimal elements in the declaration syntax of C, Python or Rust.
 * The comma left after the last element is valid in all three.
 */
#include "cli/formats/ListingFormats.h"

#include "cli/formats/Format.h"

namespace codes {

namespace {

// One element per line, each followed by a comma and its character.
std::string elements(const CodeListing& listing, const Language& language)
{
    std::string text;
    for (const ListedCode& entry : listing.codes) {
        const std::string label = characterLabel(entry.character);
        // The comma comes before the comment, which runs to the end of the line and would
        // otherwise swallow it.
        text += "    0x" + hexDigits(entry.code, listing.width) + ","
            + (label.empty() ? "" : std::string(language.commentAfterCode) + label) + "\n";
    }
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
        + "[] PROGMEM = {\n" + elements(listing, languages::c) + "};\n";
}

std::string writePython(const CodeListing& listing)
{
    // A bytes object holds values up to 255, so wider codes need a list.
    if (listing.width == 8)
        return listing.name + " = bytes([\n" + elements(listing, languages::python) + "])\n";
    return listing.name + " = [\n" + elements(listing, languages::python) + "]\n";
}

std::string writeRust(const CodeListing& listing)
{
    // Rust wants the length in the type: ten 8-bit codes give [u8; 10].
    return "pub const " + listing.name + ": [u" + bits(listing.width) + "; " + std::to_string(listing.codes.size())
        + "] = [\n" + elements(listing, languages::rust) + "];\n";
}

} // namespace codes
