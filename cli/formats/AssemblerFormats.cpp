#include "cli/formats/ListingFormats.h"

#include "cli/formats/Format.h"

#include <cassert>

namespace codes {

namespace {

// How one assembler lays out a table of codes.
struct Dialect {
    std::string_view labelEnd; // after NAME on the label line
    std::string_view byteDirective;
    std::string_view wordDirective;
    // A 32-bit code goes as two words, the high word first when true.
    bool highWordFirst;
    // Codes of 8 bits on one line: avra pads every line's bytes to whole
    // program words, so its lines carry pairs.
    std::size_t bytesPerLine;
};

std::string hex(std::uint32_t value, int width)
{
    return "0x" + hexDigits(value, width);
}

std::string operands(std::uint32_t code, int width, bool highWordFirst)
{
    if (width < 32)
        return hex(code, width);
    const std::string high = hex(code >> 16, 16);
    const std::string low = hex(code & 0xFFFF, 16);
    return highWordFirst ? high + ", " + low : low + ", " + high;
}

std::string table(const CodeListing& listing, const Dialect& dialect)
{
    std::string text = listing.name + std::string(dialect.labelEnd) + "\n";
    const std::size_t perLine = listing.width == 8 ? dialect.bytesPerLine : 1;
    const std::string_view directive = listing.width == 8 ? dialect.byteDirective : dialect.wordDirective;
    for (std::size_t first = 0; first < listing.codes.size(); first += perLine) {
        std::string values;
        std::string labels;
        for (std::size_t i = first; i < first + perLine && i < listing.codes.size(); ++i) {
            const ListedCode& entry = listing.codes[i];
            values += (i == first ? "" : ", ") + operands(entry.code, listing.width, dialect.highWordFirst);
            const std::string label = characterLabel(entry.character);
            if (!label.empty())
                labels += " " + label;
        }
        text += "    " + std::string(directive) + " " + values
            + (labels.empty() ? "" : std::string(languages::assembler.commentAfterCode) + labels) + "\n";
    }
    return text;
}

} // namespace

std::string writeAvr(const CodeListing& listing)
{
    return table(listing, {":", ".db", ".dw", false, 2});
}

std::string write8051(const CodeListing& listing)
{
    return table(listing, {":", ".db", ".dw", true, 1});
}

std::string writeZ80(const CodeListing& listing)
{
    return table(listing, {":", "DEFB", "DEFW", false, 1});
}

std::string writePic(const CodeListing& listing)
{
    assert(listing.width == 8);
    return table(listing, {"", "retlw", "retlw", false, 1});
}

} // namespace codes
